#pragma once

#include "core/components/BaseUI.h"
#include "core/localization/LocLang.h"
#include "platform/widgets/Toggle.h"

namespace Quorvane {

/// Makes the toggle of its node stand for a language.
class UILangFlag : public BaseUI {
public:
    // Set by the layout. The contents, both optional, are shown while it is on and while it is off.
    LocLang language = LocLang::unknown;
    Ref<Node> togglableContent;
    Ref<Node> untogglableContent;

    LocLang Language() const { return language; }
    bool IsOn() const { return GetToggle().IsOn(); }
    void SetIsOn(bool on) { GetToggle().SetIsOn(on); }
    /// Also brings the look up to date when the toggle does not change.
    void SetOn(bool on);
    void UpdateState(bool on);

protected:
    void OnCreate() override { GetToggle().ValueChanged.Add(this, &UILangFlag::UpdateState); }

private:
    Toggle& GetToggle() const { return GetNode().Require<Toggle>(); }
};

}  // namespace Quorvane
