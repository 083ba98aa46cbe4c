/*
 * Passes the screen-wide calls on to the `IMatchHud` service, looked up afresh each time, so
 * callers need no ship's HUD but the service must be registered.
 */
#include "battle/ships/ShipHud.h"

#include "battle/MatchHud.h"
#include "core/CoreServices.h"

namespace Quorvane {

void ShipHud::AddCooldown(Broadside side, float seconds) {
    CoreServices::Require<IMatchHud>().AddCooldown(side, seconds);
}

void ShipHud::SetBombs(int count) {
    CoreServices::Require<IMatchHud>().SetBombs(count);
}

void ShipHud::ResetSpeedControl() {
    CoreServices::Require<IMatchHud>().ResetSpeedControl();
}

void ShipHud::HideFirstMoveHint() {
    CoreServices::Require<IMatchHud>().HideFirstMoveHint();
}

}  // namespace Quorvane
