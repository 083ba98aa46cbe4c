/*
 * A click runs one routine that freezes the listed buttons, waits `freezeTime` seconds and thaws
 * them. `_frozen` tells `OnDisable` whether a thaw is still owed.
 */
#include "ui/framework/widgets/FreezingButton.h"

#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"

namespace Quorvane {

void FreezingButton::OnStart() {
    constexpr auto key = UIEnums::FreezingButton_OnButtonClick;
    // Ids are tried upwards from 1 until one has no control under this key: with 1 and 2 taken,
    // this button binds as 3.
    int id = 1;
    while (UIServices::UIManager().FindControl(key, id)) ++id;
    const auto restart = [this] {
        // Without the stop, the wait of an earlier click would thaw the buttons too soon.
        _freeze.Stop();
        _freeze = StartRoutine(WaitForFreezeTime());
    };
    UIServices::UIManager().Bind(GetNode().Get<Tapper>(), key, restart, id);
}

// The wait ends with the node, and would leave the buttons frozen for good.
void FreezingButton::OnDisable() {
    if (_frozen) SetFrozen(false);
}

Routine FreezingButton::WaitForFreezeTime() {
    SetFrozen(true);
    co_await Wait::Seconds(freezeTime);
    SetFrozen(false);
}

void FreezingButton::SetFrozen(bool frozen) {
    _frozen = frozen;
    for (const auto& button : buttonsToFreeze) {
        if (!button) continue;
        button->SetInteractable(!frozen);
        if (auto* face = button->GetNode().Get<Graphic>()) face->SetAlpha(frozen ? dimmedAlphaValue : normalAlphaValue);
    }
}

}  // namespace Quorvane
