#pragma once

#include <memory>
#include <optional>

#include "battle/ships/bots/BotEnemies.h"
#include "core/components/BaseObj.h"

namespace Platform {
class NavMeshAgent;
}

namespace Quorvane {

class BotMove;
struct Gizmos;

enum class BotState { Stopped, StoppedShooting, GoNoShooting, GoShooting };

/// The captain of a participant without a human. It exists on every client, and gives orders on the master alone.
class Bot : public BaseObj {
public:
    Bot();
    ~Bot() override;

    /// For each ship that the participant gets, after `Ship::InitAsBotShip`. It sails and shoots from then on.
    void Init(int playerId, Quorvane::Ship& ship);
    /// Harmless when it is not initialised.
    void Deinit();
    void SetState(BotState state);

    bool Inited() const { return _inited; }
    int PlayerId() const { return _playerId; }
    BotState State() const { return _state; }
    /// Null before `Init`.
    Quorvane::Ship* Ship() const { return _ship.Get(); }
    const BotEnemies& Enemies() const { return _enemies; }
    Vec2 PlanarPosition() const;
    Vec3 MoveTarget() const;
    /// Null unless `Inited`.
    NavMeshAgent* NavAgent() const;

    /// The enemy to fire at now: in range, abeam or along the keel, on a side that is loaded. Null when there is none.
    const BotEnemyStats* RefreshShootingTargets() const;
    /// The side that would bear on an enemy, if it lies in one of the firing bands.
    static std::optional<Broadside> FiringBand(const BotEnemyStats& enemy);

    void DrawGizmo(Gizmos& gizmos) const;

private:
    void OnDisable() override;
    void OnUpdate();
    void OnFixedUpdate();
    void UpdateMove();
    void UpdateShooting();
    Routine RefreshEnemies();
    void InitBotMoveCorrector();

    bool _inited = false;
    int _playerId = 0;
    BotState _state = BotState::Stopped;
    Ref<Quorvane::Ship> _ship;
    BotEnemies _enemies;
    std::unique_ptr<BotMove> _move;
    RoutineHandle _refreshEnemiesCoroutine;
    Lifetime _command;  // Of the present ship.
};

}  // namespace Quorvane
