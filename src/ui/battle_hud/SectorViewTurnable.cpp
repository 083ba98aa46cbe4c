/*
 * Turns the mesh pivot to face along the given direction and logs its local yaw, read once before
 * and once after the turn.
 */
#include "ui/battle_hud/SectorViewTurnable.h"

namespace Quorvane {

void SectorViewTurnable::LookAtPoint(Vec3 target) {
    const float before = meshesPivot->LocalEulerAngles().y;
    meshesPivot->SetRotation(Math::LookRotation(target));
    Log::Info("LookAtPoint: ({:.1f}, {:.1f}, {:.1f}); view curAng = {}, desired = {}", target.x, target.y, target.z,
              before, meshesPivot->LocalEulerAngles().y);
}

}  // namespace Quorvane
