/*
 * Passes triggers on to the animators: the flashes answer a static event shared by all instances
 * and heard from OnStart until OnDestroy, while the two phases drive only the instance's own rays.
 */
#include "ui/shop/BackFxChestAnim.h"

namespace Quorvane {

Event<>& BackFxChestAnim::FlashStartAnimEvent() {
    static Event<> event;
    return event;
}

void BackFxChestAnim::OnStart() {
    FlashID = "Flash";
    FlashStartAnimEvent().Add(this, &BackFxChestAnim::FlashStart);
}

void BackFxChestAnim::OnDestroy() {
    FlashStartAnimEvent().Remove(this, &BackFxChestAnim::FlashStart);
}

void BackFxChestAnim::FlashStart() {
    for (const auto& flash : {flash1, flash2}) {
        if (flash) flash->SetTrigger(FlashID);
    }
}

void BackFxChestAnim::StartFase1() {
    // The rays can be hidden during the delay, so that is checked when it ends.
    After(Delay, [this] {
        if (Back && Back->GetNode().IsActiveInTree()) Back->SetTrigger("fase1");
    });
}

void BackFxChestAnim::StartFase2() {
    if (Back) Back->SetTrigger("fase2");
}

}  // namespace Quorvane
