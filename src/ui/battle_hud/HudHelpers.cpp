/*
 * Finds the player's ship through the service registry, giving null when no holder is registered,
 * and projects world points with the scene camera.
 */
#include "ui/battle_hud/HudHelpers.h"

#include "battle/PlayersHolder.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "presentation/cameras/SceneCamera.h"

namespace Quorvane {

Ship* OwnShip() {
    const PlayersHolder* players = CoreServices::Find<PlayersHolder>();
    return players ? players->SelfShip() : nullptr;
}

Vec3 ProjectToScreen(Vec3 world) {
    return Boot::SceneCamera().WorldToScreen(world);
}

}  // namespace Quorvane
