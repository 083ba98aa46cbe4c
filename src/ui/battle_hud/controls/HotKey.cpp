/*
 * Polls a key in each frame and turns it into `Pressed` and `Released`; whether the control can be
 * reached is asked only at the moment of the press.
 */
#include "ui/battle_hud/controls/HotKey.h"

#include "platform/input/Input.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widgets.h"

namespace Quorvane {

void HotKey::OnFrame() {
    const Input& input = GetEngine().Get<Input>();
    if (!input.IsKeyHeld(key)) {
        Release();
        return;
    }
    if (!input.WasKeyPressed(key) || !CanReachControl()) return;
    _isDown = true;
    Pressed.Raise();
}

bool HotKey::CanReachControl() const {
    if (!control->IsActiveAndEnabled() || !control->IsInteractable()) return false;
    return GetEngine().Get<Widgets>().Reaches(control->GetNode(), control->GetRect().ScreenRect().Center());
}

void HotKey::Release() {
    // The flag is cleared before the event goes out, so a refused press gives no `Released`.
    if (std::exchange(_isDown, false)) Released.Raise();
}

}  // namespace Quorvane
