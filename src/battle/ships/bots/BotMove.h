#pragma once

#include "battle/ships/bots/BotWaypoints.h"
#include "core/resources/ICoroutine.h"

namespace Platform {
class NavMeshAgent;
}

namespace Quorvane {

struct Gizmos;

/// Sails one bot's ship. A ship cannot follow a path, so an unseen agent walks it from waypoint to waypoint, and she
/// steers after the agent. Near the edge of the map she ignores it and turns for the middle.
class BotMove {
public:
    explicit BotMove(Bot& bot);
    /// Takes the agent with it.
    ~BotMove();
    BotMove(const BotMove&) = delete;
    BotMove& operator=(const BotMove&) = delete;

    /// Each frame, on the master client.
    void Update();
    /// Until the next `Update`: no sail, no rudder, and the agent waits.
    void Stop();
    void Play();

    Vec3 Target() const { return _target; }
    NavMeshAgent* NavAgent() const { return _agent.Get(); }
    void DrawGizmo(Gizmos& gizmos) const;

private:
    Vec3 ShipPosition() const;
    Vec3 AgentPosition() const;
    void SpawnAgent();
    void InitTargets();
    Vec3 ChooseNewWaypoint() const;

    bool LeavingBattleField() const;
    Routine SpeedOffCoroutine();
    void TurnShipToCenter();

    void UpdateTarget();
    void SetNewTarget();
    void CalculateCourseAngle();
    void CalculateDistToAgent();
    void UpdateAgent();
    void UpdateIsOnCourse();
    void UpdateSpeedIndex();
    void UpdateSteering();

    Bot& _bot;
    Ref<Ship> _ship;
    Ref<NavMeshAgent> _agent;
    Vec3 _mapCenter;
    Vec2 _botMapHalfSize;
    BotWaypoints _waypoints;
    OwnedRoutine _speedOffCoroutine;

    Vec3 _prevTarget;
    Vec3 _target;
    Vec3 _nextTarget;
    float _targetDist = 0;  // The length of the current leg.

    float _courseAngle = 0;  // The agent's bearing.
    float _distToAgent = 0;
    bool _isOnCourse = false;
    int _speedIdx = 0;
    float _steering = 0;
};

}  // namespace Quorvane
