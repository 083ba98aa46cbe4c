/*
 * Sorts a participant's sounds by side and plays events on the scene camera's node.
 */
#include "battle/ships/ShipSounds.h"

#include "battle/Player.h"
#include "core/boot/Boot.h"
#include "platform/audio/AudioEngine.h"
#include "presentation/cameras/SceneCamera.h"

namespace Quorvane::ShipSounds {

std::string_view SideOf(const Player* player) {
    if (player && player->IsSelf()) return "Player";
    // The null test comes first, so IsEnemyToSelf is never called without a player.
    return !player || player->IsEnemyToSelf() ? "Enemy" : "Friend";
}

void PostOnCamera(std::string_view event) {
    Host().Get<AudioEngine>().PostEvent(event, Boot::SceneCamera().GetNode());
}

}  // namespace Quorvane::ShipSounds
