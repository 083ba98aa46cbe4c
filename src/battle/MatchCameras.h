#pragma once

#include <optional>

#include "core/Game.h"

namespace Quorvane {

class Ship;

/// Everything that the match asks of the cameras.
namespace MatchCameras {

/// Where the player is looking, and at whom; the target may be null.
struct Aim {
    Vec3 direction;
    Ship* target = nullptr;
};

/// Empty without a battle camera.
std::optional<Aim> CurrentAim();
void ShakeForHit(bool heavy);
/// Leaves the battle camera for one that circles the player's wreck.
void WatchWreck(Ship& ship);
/// Switches the battle camera and the spectator's off.
void Release();
/// Puts the scene camera where it stands behind the result screens.
void Park();

}  // namespace MatchCameras
}  // namespace Quorvane
