/*
 * Runs one battle on the client: decoded events that change the mirror world come here from the
 * handlers, and are then passed on to the dispatcher. Start must come before the first spawn
 * event, as it sets the local id and the stocks that the player's ships share. Other ships that
 * the mirror does not know yet are recorded as they spawn, and OnStart puts them into it. Finish
 * closes the battle and stores the result.
 */
#include "battle/client/BattleController.h"

#include <algorithm>

#include "backend/BackendServices.h"
#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/client/BotEntity.h"
#include "battle/client/EventDispatcher.h"
#include "battle_rules/server/entities/ServerWorld.h"
#include "core/CoreServices.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "model/rules/BattleAwards.h"

namespace Client::Battle {

using namespace Contracts;
using Moravel::Plugin::ActorEntity;
using Quorvane::BackendServices;
using Quorvane::BattleServices;
using Quorvane::CoreServices;

BattleController::BattleController(std::string battleToken, std::unique_ptr<Moravel::Plugin::ServerWorld> world,
                                   EventDispatcher& dispatcher)
    : _battleToken(std::move(battleToken)),
      _world(std::move(world)),
      _dispatcher(dispatcher),
      _actions(*_world, dispatcher),
      _handlers(dispatcher) {
    _handlers.Spawned.Add(this, &BattleController::OnSpawn);
    _handlers.Started.Add(this, &BattleController::OnStart);
    _handlers.Finished.Add(this, &BattleController::OnFinish);
    _handlers.StatsChanged.Add(this, &BattleController::OnStats);
}

// Deleting the world needs its complete type, which is included here.
BattleController::~BattleController() = default;

void BattleController::Start(int id, Moravel::Models::PlayerData& playerData) {
    _myPlayerId = id;
    _gaming = true;
    _playerData = &playerData;
    const auto& player = playerData.Player();
    // These are copies, so spending in battle does not change the player document as it goes.
    _ammo = std::make_shared<Ammo>(player.Ammo);
    _consumables = std::make_shared<Contracts::Consumables>(player.Consumables);
    _buffs = std::make_shared<Buffs>(player.Buffs);
}

void BattleController::Execute(std::uint8_t eventCode, ByteView content) {
    if (eventCode == BattleOperations::GameplayEvent) _handlers.ExecuteEvent(content);
}

void BattleController::OnSpawn(const SpawnEvent& spawn) {
    if (!spawn.Data) throw std::invalid_argument("A spawn event without a ship");
    ShipEntity& ship = *spawn.Data;
    if (CoreServices::BattleLog()) {
        Log::Info("OnSpawn {} team {} ship={} category={}  hull health={}, damage sup= {} main={}", spawn.PlayerId,
                  EnumName(spawn.Team), ship.Id, EnumName(ship.Category), ship.Hull.Health, ship.Support.Damage,
                  ship.Main.Damage);
    }
    // The client's own ship data decides the firing sectors; a ship not found there keeps those it
    // arrived with.
    if (const auto* data = BackendServices::CommonData().GetShipDataSafe(ship.Id))
        ship.FiringSectors = data->FiringSectors;

    const Entity entity = spawn.PlayerId == _myPlayerId ? SpawnSelf(spawn) : SpawnOther(spawn);
    // The mirror or the spawn record already holds this same entity, so the team set here reaches
    // OnStart too. Both fields are filled before the dispatcher shows the entity to its listeners.
    entity->Team = spawn.Team;
    entity->Index = spawn.Index;
    _dispatcher.Spawn(spawn.PlayerId, entity, spawn.Index, spawn.Position);
}

BattleController::Entity BattleController::SpawnSelf(const SpawnEvent& spawn) {
    const auto entity = std::make_shared<ActorEntity>(spawn.Data, _ammo, _consumables, _buffs);
    Place(_myPlayerId, entity, spawn.Position);
    return entity;
}

BattleController::Entity BattleController::SpawnOther(const SpawnEvent& spawn) {
    const auto entity = std::make_shared<BotEntity>(spawn.Data);
    _spawnedPlayers[spawn.PlayerId] = {entity, spawn.Position};

    // A bot's new ship takes over in the mirror at once. A player the mirror does not know yet is
    // left to OnStart, which reads the record made above.
    const Entity mirrored = _world->GetPlayer(spawn.PlayerId);
    if (mirrored && mirrored->IsBot) {
        entity->IsBot = true;
        Place(spawn.PlayerId, entity, spawn.Position);
    } else if (mirrored) {
        // Another human's first entity stays in the mirror, and goes on receiving the score.
        entity->Statistics = mirrored->Statistics;
    }
    return entity;
}

// Clears the id first, so that a respawn replaces the player's earlier entity.
void BattleController::Place(int playerId, Entity entity, Position position) {
    _world->RemovePlayer(playerId);
    _world->AddPlayer(playerId, std::move(entity), position);
}

void BattleController::OnStart(const StartEvent& start) {
    for (const auto& [id, spawned] : _spawnedPlayers) {
        // The mirror gets an entity of its own, apart from the one the listeners were given. The
        // two share their statistics, so a score written through one shows in the other.
        const auto entity = std::make_shared<BotEntity>(spawned.entity->Ship);
        // With start.Bots = {3, 5}, id 3 is marked as a bot and id 4 is not. SpawnOther relies on
        // this mark at later spawns.
        entity->IsBot = std::ranges::count(start.Bots, id) > 0;
        entity->Statistics = spawned.entity->Statistics;
        entity->Team = spawned.entity->Team;
        _world->AddPlayer(id, entity, spawned.position);
    }
    _dispatcher.Start(start.LeftTime, start.Bots);
}

void BattleController::OnFinish(const FinishEvent& finish) {
    if (finish.PlayerId != _myPlayerId) return;
    // The result is stored first, so those who listen for the finish find IsGaming already false.
    Finish(finish.Win);
    _dispatcher.Finish(finish.PlayerId, finish.Win);
}

void BattleController::OnStats(const StatsEvent& stats) {
    // After stamps 5 and 8, a late 6 or a repeated 8 is dropped. The values are totals and
    // overwrite the old ones, so the next event makes good a lost one.
    const auto last = _lastStatTimes.find(stats.PlayerId);
    if (last != _lastStatTimes.end() && stats.TimeStamp <= last->second) return;
    _lastStatTimes[stats.PlayerId] = stats.TimeStamp;

    if (const Entity entity = _world->GetPlayer(stats.PlayerId)) {
        entity->Statistics->Damage = stats.Damage;
        entity->Statistics->Kills = stats.Kills;
    }
    _dispatcher.Stats(stats.PlayerId, stats.Damage, stats.Kills);
}

void BattleController::Finish(bool win) {
    // Makes a second call do nothing, and also a call before Start, when _playerData is still
    // null.
    if (!std::exchange(_gaming, false)) return;

    BattleStoreResult stored{.FinishTime = _playerData->Now(), .Ship = _playerData->Player().CurrentShip};
    // Null if the local player has no ship in the mirror; the stored record then holds just the
    // finish time and the current ship.
    if (const auto self = std::dynamic_pointer_cast<ActorEntity>(_world->GetPlayer(_myPlayerId))) {
        self->Statistics->Win = win;
        const BattleResult result = self->MakeResult(BattleServices::Match().OverridedMode());
        stored.Ship = result.Ship;
        stored.Mode = result.Mode;
        stored.Stats = result.Statistics;
        Moravel::Models::BattleAwards::ApplyResult(*_playerData, result);
    }
    _playerData->Transaction<std::vector<BattleStoreResult>>("battleResults", [&](auto results) {
        results.push_back(stored);
        return results;
    });
}

}  // namespace Client::Battle
