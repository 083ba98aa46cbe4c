#pragma once

#include <vector>

#include "base/Event.h"
#include "platform/widgets/Selectable.h"

namespace Platform {

class Text;
class ToggleGroup;

/// A control that a click switches on or off.
class Toggle : public Selectable {
public:
    /// Raised on every change, whoever makes it.
    Event<bool> ValueChanged;
    /// Active only while it is on, and only while it is off. Both are optional.
    Ref<Node> onContent;
    Ref<Node> offContent;
    Ref<Text> label;

    bool IsOn() const { return _isOn; }
    /// Switches the rest of the group off first. The last one on in a group stays on unless the group allows otherwise.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnEnable() override { ShowContent(); }

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void Store(bool on, bool notify);
    void ShowContent();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Widget {
public:
    bool allowSwitchOff = false;

    /// The toggle that is on, or null.
    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    void SetAllTogglesOff() { SwitchOffAllBut(nullptr, true); }

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept, bool notify);

    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Platform
