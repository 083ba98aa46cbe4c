/*
 * Keeps the reload times of a ship's guns and, for each kind of ammunition, a queue of the shots
 * in the air. A shot that finds a loaded gun queues its expiry, and a later hit of the same kind
 * must take one from that queue.
 */
#include "battle_rules/server/entities/GunsEntity.h"

#include "battle_rules/contracts/Saturate.h"

namespace Moravel::Plugin {

using namespace Contracts;

BroadsidesEntity::BroadsidesEntity(const ShipEntity& ship) : _reload(Saturate(std::floor(ship.Main.Reload * 1000))) {
    for (std::size_t side = 0; side < _readyTimes.size(); ++side) {
        _readyTimes[side].resize(std::max(0, ship.FiringSectors.At(static_cast<Enums::Broadside>(side)).CannonCount));
    }
}

bool BroadsidesEntity::Shoot(Enums::Broadside broadside, int now) {
    std::vector<int>& cannons = _readyTimes.at(static_cast<std::size_t>(broadside));
    // The comparison is strict: with a reload of 2500, a cannon fired at 10000 holds 12500 and
    // fires again from 12501.
    const auto loaded = std::ranges::find_if(cannons, [now](int readyTime) { return readyTime < now; });
    if (loaded == cannons.end()) return false;
    *loaded = SaturatingAdd(now, _reload);
    return true;
}

GunsEntity::GunsEntity(const ShipEntity& ship) : _broadsides(ship), _supportReload(ship.Support.Reload) {}

bool GunsEntity::Shoot(Enums::Broadside broadside, CannonballType ammo, int now, int expiry) {
    // Support shots share one timer for the whole ship, so `broadside` plays no part in them.
    const bool fired = ammo == CannonballType::Support ? ShootSupport(now) : _broadsides.Shoot(broadside, now);
    if (fired) _expiries[ammo].push_back(expiry);
    return fired;
}

bool GunsEntity::CanHit(CannonballType ammo, int now) {
    const auto found = _expiries.find(ammo);
    if (found == _expiries.end()) return false;
    // Shots leave in the order they were fired. Expired ones are dropped on the way to the first
    // that still counts, so even a refused hit empties the queue of dead shots.
    for (std::deque<int>& shots = found->second; !shots.empty();) {
        const int expiry = shots.front();
        shots.pop_front();
        if (expiry > now) return true;
    }
    return false;
}

bool GunsEntity::ShootSupport(int now) {
    // Unlike a broadside cannon, this gun is ready at the very millisecond stored.
    if (_supportReadyTime > now) return false;
    _supportReadyTime = Saturate(_supportReload * 1000.0 + now);
    return true;
}

}  // namespace Moravel::Plugin
