#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/client/ActionController.h"
#include "battle/client/HandlerController.h"
#include "battle_rules/contracts/BattleResult.h"

namespace Moravel::Models {
class PlayerData;
}

namespace Moravel::Plugin {
class PlayerEntity;
}

namespace Client::Battle {

/// The client's hub for one battle. It keeps a mirror of the referee's world in step with the events, passes them on
/// to the dispatcher, and at the end writes the local player's result into the player document.
class BattleController : public Lifetime {
public:
    BattleController(std::string battleToken, std::unique_ptr<Moravel::Plugin::ServerWorld> world,
                     EventDispatcher& dispatcher);
    ~BattleController();

    const std::string& BattleToken() const { return _battleToken; }
    EventDispatcher& Dispatcher() const { return _dispatcher; }
    ActionController& Actions() { return _actions; }
    HandlerController& Handlers() { return _handlers; }
    /// From `Start` to `Finish`.
    bool IsGaming() const { return _gaming; }
    /// What the player has left; null before `Start`. An in-process referee spends from this very record.
    const std::shared_ptr<Contracts::Consumables>& Consumables() const { return _consumables; }

    /// `playerData` must outlive the hub.
    void Start(int id, Moravel::Models::PlayerData& playerData);
    /// Ignores everything but gameplay events. Throws for one that cannot be read.
    void Execute(std::uint8_t eventCode, Contracts::ByteView content);
    /// Stores the result for the backend to pay. Only the first call counts.
    void Finish(bool win);

private:
    using Entity = std::shared_ptr<Moravel::Plugin::PlayerEntity>;

    struct Spawned {
        Entity entity;
        Contracts::Position position;
    };

    void OnSpawn(const Contracts::SpawnEvent& spawn);
    Entity SpawnSelf(const Contracts::SpawnEvent& spawn);
    Entity SpawnOther(const Contracts::SpawnEvent& spawn);
    void Place(int playerId, Entity entity, Contracts::Position position);
    void OnStart(const Contracts::StartEvent& start);
    void OnFinish(const Contracts::FinishEvent& finish);
    void OnStats(const Contracts::StatsEvent& stats);

    std::string _battleToken;
    std::unique_ptr<Moravel::Plugin::ServerWorld> _world;
    EventDispatcher& _dispatcher;
    ActionController _actions;
    HandlerController _handlers;

    std::map<int, Spawned> _spawnedPlayers;  // Everyone but the local player.
    std::map<int, DateTime> _lastStatTimes;
    int _myPlayerId = -1;
    bool _gaming = false;
    Moravel::Models::PlayerData* _playerData = nullptr;
    // These go from each of the player's ships to the next.
    std::shared_ptr<Contracts::Ammo> _ammo;
    std::shared_ptr<Contracts::Consumables> _consumables;
    std::shared_ptr<Contracts::Buffs> _buffs;
};

}  // namespace Client::Battle
