#pragma once

#include "core/components/BaseObj.h"
#include "core/util/StringFast.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// The button of one consumable: its stock, or the countdown until it can be used again. Its owner wires the press.
class UIAbility : public BaseObj {
public:
    // Set by the layout.
    Ref<Image> fill;
    Ref<Platform::Button> button;
    Ref<Text> text;
    Ref<Image> back, icon;
    Ref<Image> backEmpty, iconEmpty;
    Ref<Image> backCooldown;
    float punchDuration = 0.5f;

    Platform::Button& Button() const { return *button; }
    virtual void SetAmount(int val);
    /// Also empties the ring.
    void SetButton(bool enabled);
    /// `endTime` is in the room server's milliseconds.
    void SetCooldown(int endTime);
    /// Leaves the button pressable, and the text as it is until the next `SetAmount`.
    void ResetCooldown();

private:
    Routine Cooldown(int endTime);
    void Punch();

    int _amount = 0;
    StringFast _str{32};
    RoutineHandle _cooldown;
};

/// The port's variant: it can always be pressed, to buy more, and shows an empty stock in red.
class UIAbilityMain : public UIAbility {
public:
    Color redColor{1, 0, 0};

    void SetAmount(int val) override;
};

/// Makes the ability's own node a round button of that size.
void LayAbility(UIAbility& ability, Sprite icon, float size = 96);

template <class Ability = UIAbility>
Ability& AddAbility(Node& parent, Sprite icon, float size = 96) {
    Ability& ability = parent.AddChild(icon.name + "Ability").Add<Ability>();
    LayAbility(ability, std::move(icon), size);
    return ability;
}

}  // namespace Quorvane
