/*
 * Small behaviours for single nodes, each driven by a frame, an event or a direct call.
 */
#include "ui/framework/widgets/SmallWidgets.h"

#include "ui/shop/BackFxChestAnim.h"

namespace Quorvane {

void CancelButtonHandler::OnBack(FlagEventArgs& press) {
    // A hidden button leaves the press unflagged.
    if (!GetNode().IsActiveInTree()) return;
    press.flag = true;
    GetNode().Require<Button>().Clicked.Raise();
}

void InfinityRotation::OnFrame() {
    // Normalized in every frame, or rounding errors would pile up in the rotation.
    GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * Math::Euler(speedByDirection)));
}

void arrowScript::ChangeArrowState(int state) {
    if (state == 1) arrowImage->SetColor(normal);
    if (state == 2) arrowImage->SetColor(halfActive);
    if (state == 3) arrowImage->SetColor(active);
}

void gotoscale::ClearObj() {
    for (const auto& node : clearList) {
        if (node) node->Destroy();
    }
}

void casinoItem::OnFrame() {
    constexpr Vec2 stride{-100, 0};
    // With `speed` 2 and `speedUP` 10 an item moves 2000 units to the left per second.
    GetRect().SetAnchoredPosition(GetRect().AnchoredPosition() + stride * (speed * speedUP * DeltaTime()));
}

void callAnimEvebnt::CallAnimEvent() {
    BackFxChestAnim::FlashStartAnimEventCall();
}

}  // namespace Quorvane
