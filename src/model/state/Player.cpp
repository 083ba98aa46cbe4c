/*
 * Answers whether premium time is still running, where an end time equal to now counts as over,
 * and looks up a ship by its id.
 */
#include "model/state/Player.h"

#include "model/PlayerData.h"

namespace Moravel::Models::State {

bool Premium::IsActive(const PlayerData& player) const {
    return EndTime > player.Now();
}

const StateShip* Player::FindShip(int shipId) const {
    const auto found = Ships.find(shipId);
    // Points into Ships, so it is valid only while that entry exists.
    return found == Ships.end() ? nullptr : &found->second;
}

}  // namespace Moravel::Models::State
