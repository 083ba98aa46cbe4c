#pragma once

#include <map>
#include <optional>

#include "base/Clock.h"
#include "battle_rules/contracts/Position.h"
#include "battle_rules/server/entities/PlayerEntity.h"

namespace Moravel::Plugin {

class IRoom;

/// Where each participant was placed. Ships move on the clients, so these positions never change.
class MapEntity {
public:
    void AddPlayer(int playerId, Position pos) { _positions.emplace(playerId, ShipPosition(pos)); }
    void RemovePlayer(int playerId) { _positions.erase(playerId); }
    std::optional<Position> GetPosition(int playerId) const;
    int PlayerCount() const { return static_cast<int>(_positions.size()); }

private:
    std::map<int, ShipPosition> _positions;
};

/// The participants of one battle and the templates that their actions need. The rules keep one, and each client
/// keeps another to check its own actions against.
class ServerWorld {
public:
    IRoom& Room;
    MapEntity Map;
    const CollisionDto Collision;
    const std::vector<ConsumableResource> Consumables;  // Indexed by ConsumeType.
    const std::vector<Cannonball> Cannonballs;

    ServerWorld(IRoom& room, CollisionDto collision, MapData map, std::vector<ConsumableResource> consumables,
                std::vector<Cannonball> cannonballs, const IClock& clock);

    /// The battle clock: milliseconds, in 31 bits.
    int Now() const { return static_cast<int>(_clock.Milliseconds() & 0x7FFFFFFF); }

    /// Null for an unknown id. Hold on to the pointer across a dispatcher call, which may remove the participant.
    std::shared_ptr<PlayerEntity> GetPlayer(int playerId) const;
    /// Throws for an unknown id.
    std::shared_ptr<PlayerEntity> RequirePlayer(int playerId) const;
    /// Null when the battle has no such shot.
    const Cannonball* FindCannonball(CannonballType type) const;

    /// Gives the participant the next spawn slot and its point.
    void SpawnPlayer(int playerId, std::shared_ptr<PlayerEntity> player);
    Position GetNextPoint() const;
    /// Throws when the id is taken.
    void AddPlayer(int playerId, std::shared_ptr<PlayerEntity> player, Position pos);
    void RemovePlayer(int playerId);

private:
    const IClock& _clock;
    MapData _mapData;
    std::map<int, std::shared_ptr<PlayerEntity>> _players;
};

}  // namespace Moravel::Plugin
