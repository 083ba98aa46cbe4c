/*
 * Holds the participants of a battle under their ids, with the entities in one map and their
 * starting places in another. Adding and removing go through both, so the two keep the same ids.
 * The number of places taken picks the next spawn slot.
 */
#include "battle_rules/server/entities/ServerWorld.h"

#include <fmt/format.h>

#include <stdexcept>

#include "battle_rules/contracts/Saturate.h"

namespace Moravel::Plugin {
namespace {

// Distance on both axes between the makeshift points used once the map's own run out.
constexpr int SpareSpawnStep = 100;

Position ToPosition(double x, double y) {
    return {static_cast<std::int16_t>(Saturate(x)), static_cast<std::int16_t>(Saturate(y))};
}

}  // namespace

std::optional<Position> MapEntity::GetPosition(int playerId) const {
    const auto found = _positions.find(playerId);
    if (found == _positions.end()) return std::nullopt;
    return found->second.GetPosition();
}

ServerWorld::ServerWorld(IRoom& room, CollisionDto collision, MapData map, std::vector<ConsumableResource> consumables,
                         std::vector<Cannonball> cannonballs, const IClock& clock)
    : Room(room),
      Collision(collision),
      Consumables(std::move(consumables)),
      Cannonballs(std::move(cannonballs)),
      _clock(clock),
      _mapData(std::move(map)) {}

std::shared_ptr<PlayerEntity> ServerWorld::GetPlayer(int playerId) const {
    const auto found = _players.find(playerId);
    return found == _players.end() ? nullptr : found->second;
}

std::shared_ptr<PlayerEntity> ServerWorld::RequirePlayer(int playerId) const {
    auto player = GetPlayer(playerId);
    if (!player) throw std::out_of_range(fmt::format("No participant has the id {}", playerId));
    return player;
}

// Points into `Cannonballs`, which is const, so the result stays valid as long as the world does.
const Cannonball* ServerWorld::FindCannonball(CannonballType type) const {
    const auto found = std::ranges::find(Cannonballs, type, &Cannonball::Type);
    return found == Cannonballs.end() ? nullptr : &*found;
}

void ServerWorld::SpawnPlayer(int playerId, std::shared_ptr<PlayerEntity> player) {
    // Must come before `AddPlayer`, which raises the count: both the index and the point have to
    // come from the same slot.
    player->Index = Map.PlayerCount();
    AddPlayer(playerId, std::move(player), GetNextPoint());
}

Position ServerWorld::GetNextPoint() const {
    const int slot = Map.PlayerCount();
    // With five spawn points, slots 0 to 4 use them and slot 7 lands at (700, 700).
    if (slot >= std::ssize(_mapData.SpawnPoints)) return ToPosition(slot * SpareSpawnStep, slot * SpareSpawnStep);
    return ToPosition(_mapData.SpawnPoints[slot].X, _mapData.SpawnPoints[slot].Y);
}

void ServerWorld::AddPlayer(int playerId, std::shared_ptr<PlayerEntity> player, Position pos) {
    // A taken id throws before the map is touched, so the first participant keeps both its entity
    // and its place.
    if (!_players.emplace(playerId, std::move(player)).second) {
        throw std::invalid_argument(fmt::format("A participant with the id {} exists already", playerId));
    }
    Map.AddPlayer(playerId, pos);
}

// An unknown id is ignored. The entity itself lives on while someone still holds its pointer.
void ServerWorld::RemovePlayer(int playerId) {
    _players.erase(playerId);
    Map.RemovePlayer(playerId);
}

}  // namespace Moravel::Plugin
