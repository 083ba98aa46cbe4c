/*
 * Keeps the list of human actors in step with their entities in the world, from the loading of
 * their battle data to the upload of the result. An entry fetches the data, spawns the entity and
 * lists the actor; a leave undoes both and stores the result. The actor holds ships and spawns
 * while the entity holds team and life, so several methods need both. A player whose entity a bot
 * has taken over can still be on the list.
 */
#include "battle_rules/server/managers/PlayerManager.h"

#include <algorithm>

#include "battle_rules/server/EnumerableExtensions.h"

namespace Moravel::Plugin {
namespace {

/// Ships of equal rank keep their order.
std::vector<ShipEntity> HighestRankFirst(const std::vector<ShipEntity>& ships) {
    std::vector<ShipEntity> sorted;
    for (const ShipEntity& ship : ships) {
        // Finds the first ship of lower rank, so an equal one goes in behind its peers. Ranks 3,
        // 5, 3 grow as [3], [5, 3], [5, 3, 3].
        sorted.insert(std::ranges::upper_bound(sorted, ship.Rank, std::greater{}, &ShipEntity::Rank), ship);
    }
    return sorted;
}

}  // namespace

PlayerManager::PlayerManager(IRoom& room, IMoravelClient& backend, ServerWorld& world, IEventDispatcher& events,
                             IPluginLogger& logger)
    : _room(room), _backend(backend), _world(world), _events(events), _logger(logger) {}

// The actor joins the list only after its data has loaded and its entity is spawned, so a throw on
// the way leaves no half-entered player in it.
void PlayerManager::Enter(int actorNr, ByteView data) {
    const std::optional<ActorInfo> info = _room.GetActor(actorNr, data);
    if (!info) return;
    const auto actor = std::make_shared<Actor>(*info);
    const BattleInput input = FetchInput(*actor);

    if (input.Ships.empty()) throw std::invalid_argument(fmt::format("Player {} brings no ship", actorNr));
    actor->SetShips(HighestRankFirst(EnumerableExtensions::DistinctBy(input.Ships, &ShipEntity::Id)));
    actor->SetAvailableSpawns(input.AvailableSpawns);
    _logger.LogMessage(fmt::format("_backend.StartBattle, {}", actorNr));

    _world.SpawnPlayer(
        actorNr, std::make_shared<ActorEntity>(actor->Ships().front(), input.Ammo, input.Consumables, input.Buffs));
    _actors.push_back(actor);
    _room.ReportInfo(fmt::format("Enter player {}:{}", actorNr, actor->Nickname));
}

BattleInput PlayerManager::FetchInput(const Actor& actor) {
    try {
        return _backend.StartBattle(_room.GetRoomNumber(), actor.BearerToken);
    } catch (const std::exception& error) {
        _logger.LogMessage(fmt::format("Http start battle failed {}", error.what()));
        _room.BroadcastErrorInfoEvent("Error in loading data for " + actor.Nickname);
        _room.RemoveActor(actor.ActorNr, "Cant load data for player " + actor.Nickname);
        // Passed on so that Enter stops here, before it spawns or lists anyone.
        throw;
    }
}

// When a bot holds the id, GetHuman gives null: the actor still comes off the list, but the bot
// stays in the world and no result is stored. The entity is fetched before RemovePlayer, because
// the upload still reads it.
std::shared_ptr<ActorEntity> PlayerManager::Leave(int playerId) {
    _events.Leave(static_cast<std::uint8_t>(playerId));
    const auto actor = RemoveActor(playerId);
    const auto player = GetHuman(playerId);
    if (!actor || !player) return nullptr;
    _world.RemovePlayer(playerId);
    SaveBattleResults(*actor, *player);
    return player;
}

std::shared_ptr<ActorEntity> PlayerManager::LeaveInfo(int actorNr) {
    return Contain(actorNr) ? Leave(actorNr) : nullptr;
}

void PlayerManager::SaveBattleResults(int playerId) {
    const auto actor = TryGetActor(playerId);
    const auto player = GetHuman(playerId);
    if (actor && player) SaveBattleResults(*actor, *player);
}

void PlayerManager::SaveBattleResults(Actor& actor, const ActorEntity& player) {
    // The flag is set before the upload. A result stored when the last ship sank is therefore not
    // sent again by Leave.
    if (std::exchange(actor.BattleResultWasApplied, true)) return;
    _backend.ApplyBattle(actor, player, _room.Properties().Get<int>("mode").value_or(0));
}

void PlayerManager::Board(Actor& actor, int shipId) {
    const auto player = _world.RequirePlayer(actor.ActorNr);
    actor.SetCurrentShip(shipId);
    player->SetShip(actor.CurrentShip());
    player->IsAlive = true;
}

void PlayerManager::SendChoice(const Actor& actor, int leftTime) {
    // Clamped before the cast: 300 goes out as 255, where a bare cast would give 44.
    const auto spawnsLeft = static_cast<std::uint8_t>(std::clamp(actor.AvailableSpawns(), 0, 255));
    _events.ChooseShip(actor.ActorNr, actor.ShipsIdsAsBytes(), spawnsLeft, static_cast<std::uint8_t>(leftTime));
}

std::shared_ptr<Actor> PlayerManager::TryGetActor(int playerId) const {
    const auto found = std::ranges::find(_actors, playerId, &Actor::ActorNr);
    return found == _actors.end() ? nullptr : *found;
}

std::shared_ptr<Actor> PlayerManager::RemoveActor(int playerId) {
    auto actor = TryGetActor(playerId);
    std::erase(_actors, actor);
    return actor;
}

std::shared_ptr<PlayerEntity> PlayerManager::Get(int playerId) const {
    return Contain(playerId) ? _world.GetPlayer(playerId) : nullptr;
}

std::shared_ptr<ActorEntity> PlayerManager::GetHuman(int playerId) const {
    // The cast gives null for an id without an entity, and also for one that a bot holds.
    return std::dynamic_pointer_cast<ActorEntity>(_world.GetPlayer(playerId));
}

void PlayerManager::ForEach(const std::function<void(int, Actor&)>& action) const {
    // Walks a copy, because the action may call Leave and so erase from the list. The copied
    // pointers also keep each actor alive during its visit.
    for (const auto& actor : std::vector(_actors)) {
        if (Contain(actor->ActorNr)) action(actor->ActorNr, *actor);
    }
}

void PlayerManager::ForEach(const std::function<void(int, PlayerEntity&)>& action) const {
    ForEach([&](int id, Actor&) {
        if (const auto player = _world.GetPlayer(id)) action(id, *player);
    });
}

bool PlayerManager::HasAnyAvailableSpawnInTeam(Team team) const {
    return std::ranges::any_of(_actors, [&](const auto& actor) {
        const auto player = GetHuman(actor->ActorNr);
        return player && player->Team == team && actor->AvailableSpawns() > 0;
    });
}

std::shared_ptr<PlayerEntity> PlayerManager::GetPlayerForBotsSettings() const {
    const auto lowest = std::ranges::min_element(_actors, {}, &Actor::ActorNr);
    return lowest == _actors.end() ? nullptr : _world.GetPlayer((*lowest)->ActorNr);
}

}  // namespace Moravel::Plugin
