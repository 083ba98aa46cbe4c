/*
 * Keeps the ships that a human can still choose and the one being sailed. `SetShips` fills the
 * choice, `SetCurrentShip` moves one ship out of it, and `SetAvailableSpawns` counts what is held
 * at that moment, so it belongs after the ships are set.
 */
#include "battle_rules/server/managers/Actor.h"

#include <algorithm>
#include <stdexcept>

namespace Moravel::Plugin {

Actor::Actor(const ActorInfo& info)
    : ActorNr(info.ActorNr), Nickname(info.NickName), UserId(info.UserId), BearerToken(info.BattleToken) {
    if (!info.Properties) return;
    ProfileToken = info.Properties->Get<std::string>("Profile").value_or("");
    MapId = info.Common.Get<int>("map").value_or(0);
    MultiSpawn = info.Common.Get<bool>("MultiSpawn").value_or(false);
}

std::vector<int> Actor::ShipsIds() const {
    std::vector<int> ids;
    for (const auto& ship : _ships) ids.push_back(ship->Id);
    return ids;
}

Bytes Actor::ShipsIdsAsBytes() const {
    const std::vector<int> ids = ShipsIds();
    // Narrowing loses nothing, because `SetShips` admits no id outside 0 to 255.
    return {ids.begin(), ids.end()};
}

void Actor::SetShips(const std::vector<ShipEntity>& ships) {
    _ships.clear();
    for (const ShipEntity& ship : ships) {
        if (!std::in_range<std::uint8_t>(ship.Id)) {
            throw std::out_of_range(fmt::format("The ship id {} does not fit a byte", ship.Id));
        }
        // Each ship is copied, so harm done to it in battle does not reach the caller's list.
        _ships.push_back(std::make_shared<ShipEntity>(ship));
    }
}

void Actor::SetCurrentShip(int shipId) {
    const auto found = std::ranges::find(_ships, shipId, &ShipEntity::Id);
    if (found == _ships.end()) throw std::out_of_range(fmt::format("Player {} holds no ship {}", ActorNr, shipId));
    // Taken before the erase, which makes `found` invalid.
    _currentShip = *found;
    _ships.erase(found);
}

void Actor::SetAvailableSpawns(int count) {
    _availableSpawns = std::min(count, static_cast<int>(_ships.size()));
}

void Actor::RemoveShip(const ShipEntity& ship) {
    // The id is copied first because `ship` may be one of the held ships, destroyed while the list
    // is being erased.
    std::erase_if(_ships, [id = ship.Id](const auto& held) { return held->Id == id; });
}

}  // namespace Moravel::Plugin
