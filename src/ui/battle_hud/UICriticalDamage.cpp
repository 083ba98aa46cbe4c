#include "ui/battle_hud/UICriticalDamage.h"

namespace Quorvane {

void UICriticalDamage::PlayShow() {
    FadeOutDirector->Stop();
    if (!FadeInDirector->IsPlaying()) canvasGroup->alpha = 0;
    FadeInDirector->Play();
    LoopDirector->Play();
}

void UICriticalDamage::PlayHide() {
    FadeInDirector->Stop();
    // The ship asks again with each change of her health, which must not bring a faded overlay back.
    if (canvasGroup->alpha > 0) FadeOutDirector->Play();
}

void UICriticalDamage::OnHide() {
    for (const auto& timeline : {FadeInDirector, FadeOutDirector, LoopDirector}) timeline->Stop();
}

}  // namespace Quorvane
