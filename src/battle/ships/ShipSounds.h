#pragma once

#include <string_view>

#include "battle/ships/ShipTypes.h"

namespace Quorvane::ShipSounds {

/// The value of "Switch_Player" for a participant's sounds: "Player", "Friend" or "Enemy". Nobody counts as an enemy.
std::string_view SideOf(const Player* player);

/// For what only the local player hears, wherever the ship is.
void PostOnCamera(std::string_view event);

}  // namespace Quorvane::ShipSounds
