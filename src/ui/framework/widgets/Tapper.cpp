#include "ui/framework/widgets/Tapper.h"

namespace Quorvane {

void Tapper::SetRect(float x, float y, float width, float height) {
    GetRect().SetAnchoredPosition({x, y});
    SetSize(width, height);
}

void Tapper::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    Button::OnPointerDown(event);
    _isDown = true;
    OnDown.Raise(*this);
}

// Frozen while held, it stays held: the release that counts is a later one, once it can be used again.
void Tapper::OnPointerUp(const PointerEvent& event) {
    if (!IsInteractable()) return;
    Button::OnPointerUp(event);
    if (std::exchange(_isDown, false)) OnUp.Raise(*this);
}

void Tapper::OnPointerClick(const PointerEvent& event) {
    if (!CanAct()) return;
    Button::OnPointerClick(event);
    OnClick.Raise(*this);
}

void Tapper::SetScaleAlong(int axis, float scale) {
    Vec3 all = GetNode().LocalScale();
    all[axis] = scale;
    GetNode().SetLocalScale(all);
}

}  // namespace Quorvane
