/*
 * Replays the hit arc's animation and turns it to the given angle.
 */
#include "ui/battle_hud/UIDamageDirection.h"

namespace Quorvane {

void UIDamageDirection::Damage(float angle) {
    if (!IsActiveAndEnabled()) return;
    anim->Stop();
    anim->Play();
    pivot->SetAngle(angle);
}

}  // namespace Quorvane
