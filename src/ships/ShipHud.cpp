/*
 * Passes a ship's reload times, bomb count, speed control reset and first move hint on to the
 * match HUD, looked up on each call.
 */
#include "ships/ShipHud.h"

#include "battle/MatchHud.h"
#include "core/App.h"

namespace Quorvane {

void ShipHud::AddCooldown(Broadside side, float seconds) {
    App::Require<IMatchHud>().AddCooldown(side, seconds);
}

void ShipHud::SetBombs(int count) {
    App::Require<IMatchHud>().SetBombs(count);
}

void ShipHud::ResetSpeedControl() {
    App::Require<IMatchHud>().ResetSpeedControl();
}

void ShipHud::HideFirstMoveHint() {
    App::Require<IMatchHud>().HideFirstMoveHint();
}

}  // namespace Quorvane
