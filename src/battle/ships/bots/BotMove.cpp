/*
 * Steers a ship by letting a navigation agent run the route ahead of her and turning the agent's
 * bearing and distance into gear and rudder. Each update first asks whether she has left the inner
 * part of the map. If so, a coroutine picks her gear and she circles until her bow points at the
 * middle; otherwise the route, the agent, the gear and the rudder are brought up to date in that
 * order. Both branches only set the gear and rudder fields, which the end of the update passes to
 * the ship.
 */
#include "battle/ships/bots/BotMove.h"

#include <algorithm>

#include "battle/BattleServices.h"
#include "battle/MapBattle.h"
#include "battle/ships/Bearings.h"
#include "battle/ships/Ship.h"
#include "battle/ships/bots/Bot.h"
#include "battle/ships/bots/BotConfig.h"
#include "battle/ships/bots/Gizmos.h"
#include "battle/ships/weapons/ShipWeaponMain.h"
#include "core/boot/Boot.h"
#include "platform/navigation/NavMeshAgent.h"

namespace Quorvane {
namespace {

// On a map 1200 across, a bot turns back once it is more than 550 from the middle along either
// axis.
constexpr float SailedShareOfMap = 11.f / 12;
constexpr float AgentHeadStart = 3;
constexpr float AgentSpeedFactor = 1.2f;
constexpr float MinAgentSpeed = 3;
constexpr float RudderPerDegreeOnCourse = 0.04f;
constexpr float RudderPerDegreeOffCourse = 0.4f;
// The cosine of about 37 degrees.
constexpr float CosHeadingForCenter = 0.8f;
constexpr float ArrivalDistance = 1;  // For a leg too short to have a half.

const MapBattle& LoadedMap() {
    if (!BattleServices::MapBattle()) throw std::logic_error("A bot needs a battle map");
    return *BattleServices::MapBattle();
}

std::vector<Vec3> WaypointPositions() {
    std::vector<Vec3> positions;
    for (const auto& waypoint : LoadedMap().BotWaypoints()) positions.push_back(waypoint->Position());
    return positions;
}

}  // namespace

BotMove::BotMove(Bot& bot)
    : _bot(bot),
      _ship(bot.Ship()),
      _mapCenter(LoadedMap().MapCenter()),
      _botMapHalfSize(LoadedMap().MapSize() * SailedShareOfMap / 2.f),
      _waypoints(WaypointPositions(), _mapCenter) {
    // The agent comes first, because the targets are measured from it and sent to it.
    SpawnAgent();
    InitTargets();
    // One bot stands out in the scene tree, to be followed while debugging.
    if (static bool firstFlag = true; std::exchange(firstFlag, false)) _ship->GetNode().SetName("FirstBot");
}

BotMove::~BotMove() {
    if (_agent) _agent->GetNode().Destroy();
}

Vec3 BotMove::ShipPosition() const {
    return _ship->GetNode().Position();
}

Vec3 BotMove::AgentPosition() const {
    return _agent->GetNode().Position();
}

// The agent is placed beside the ship under her parent, not under the ship herself, or her own
// movement would carry it along. That is also why the destructor has to destroy it separately.
void BotMove::SpawnAgent() {
    const Node& ship = _ship->GetNode();
    Node& agent = Host().Instantiate("BotNavAgent", ship.Parent());
    agent.SetPosition(Math::Flat(ship.Position() + ship.Forward() * AgentHeadStart));
    agent.SetRotation(ship.Rotation());
    _agent = agent.Require<NavMeshAgent>();
}

void BotMove::InitTargets() {
    _prevTarget = AgentPosition();
    _target = _waypoints.ChooseFirstWaypoint(ShipPosition());
    // Needs the current target to be set already, so that the search near an enemy can pass over
    // it.
    _nextTarget = ChooseNewWaypoint();
    _agent->SetDestination(_target);
    _targetDist = Bearings::Distance(AgentPosition(), _target);
}

// The enemy is chosen by predicted distance, but the waypoint is sought around her actual
// position.
Vec3 BotMove::ChooseNewWaypoint() const {
    const BotEnemyStats* enemy =
        BotWaypoints::GetTarget(_bot.Enemies(), static_cast<float>(_ship->Weapon().MaxDistance()));
    return _waypoints.ChooseNewWaypoint(ShipPosition(), _target,
                                        enemy ? std::optional(enemy->Ship->GetNode().Position()) : std::nullopt);
}

void BotMove::Stop() {
    _speedIdx = 0;
    _agent->isStopped = true;
    _ship->SetSpeed(0);
    _ship->SetSteer(0);
}

void BotMove::Play() {
    _agent->isStopped = false;
}

// The order matters: the agent's bearing and distance feed the course check, and that decides
// which gear table and rudder factor apply. The agent itself is updated before the check, so it
// still goes by the previous frame's answer.
void BotMove::Update() {
    if (LeavingBattleField()) {
        if (!_speedOffCoroutine.IsRunning()) _speedOffCoroutine = Boot::StartCoRoutine(SpeedOffCoroutine());
        TurnShipToCenter();
    } else {
        _speedOffCoroutine.Stop();
        UpdateTarget();
        CalculateCourseAngle();
        CalculateDistToAgent();
        UpdateAgent();
        UpdateIsOnCourse();
        UpdateSpeedIndex();
        UpdateSteering();
    }
    _ship->SetSpeed(_speedIdx);
    _ship->SetSteer(_steering);
}

bool BotMove::LeavingBattleField() const {
    const Vec3 offset = glm::abs(ShipPosition() - _mapCenter);
    // The half size is planar, so its y is measured along the world's z.
    return offset.x > _botMapHalfSize.x || offset.z > _botMapHalfSize.y;
}

// Changes the gear at random intervals until Update stops it. The gear is never 0, so she keeps
// way on while she turns.
Routine BotMove::SpeedOffCoroutine() {
    for (Random& random = Host().GetRandom();;) {
        _speedIdx = random.Range(1, 3);
        co_await Wait::Seconds(random.Range(1, 10));
    }
}

// The rudder goes hard over to the same side wherever the middle lies, and is put amidships once
// the bow is within about 37 degrees of it.
void BotMove::TurnShipToCenter() {
    _steering =
        glm::dot(_ship->GetNode().Forward(), Math::Normalized(_mapCenter - ShipPosition())) < CosHeadingForCenter ? 1
                                                                                                                  : 0;
}

void BotMove::UpdateTarget() {
    // Half way there is near enough: the route then rounds its waypoints in place of touching them.
    if (Bearings::Distance(AgentPosition(), _target) < std::max(_targetDist / 2, ArrivalDistance)) {
        SetNewTarget();
    } else if (!_agent->HasPath()) {
        // An agent without a path that was already bound for the target can get no closer, so the
        // route moves on. If it was bound elsewhere, as after BotMoveCorrector has sent it back to
        // its old place, it is given the target again.
        const bool isAsNearAsItGets = _agent->Destination() == _target;
        isAsNearAsItGets ? SetNewTarget() : _agent->SetDestination(_target);
    }
}

void BotMove::SetNewTarget() {
    // The new leg is measured before the targets shift, while _target is still its starting point.
    // A leg of 400 then counts as done 200 short of its end.
    _targetDist = Bearings::Distance(_target, _nextTarget);
    _prevTarget = std::exchange(_target, _nextTarget);
    _agent->SetDestination(_target);
    _nextTarget = ChooseNewWaypoint();
}

void BotMove::CalculateCourseAngle() {
    _courseAngle = Bearings::SignedOf(AgentPosition() - ShipPosition(), _ship->GetNode().Forward());
}

void BotMove::CalculateDistToAgent() {
    _distToAgent = Bearings::Distance(ShipPosition(), AgentPosition());
}

// An agent too far off waits only if she is on course or it is nearer the target than she is; one
// left behind has to keep moving to catch up. It runs a fifth faster than the ship, 12 to her 10,
// and the minimum keeps it moving when she lies still.
void BotMove::UpdateAgent() {
    const bool isLeading =
        Bearings::SquaredDistance(AgentPosition(), _target) < Bearings::SquaredDistance(ShipPosition(), _target);
    _agent->isStopped = _distToAgent >= BotConfig::MoveConfig.AgentMaxDist && (_isOnCourse || isLeading);
    _agent->speed = std::max(_ship->Speed() * AgentSpeedFactor, MinAgentSpeed);
}

void BotMove::UpdateIsOnCourse() {
    // Splits the bearing into metres across and along the keel. At 40 m, an agent 15 degrees off
    // the bow is about 10 m to the side and on course; at 20 degrees it is nearly 14 m and off
    // course.
    const Vec2 offset = Bearings::Offset(_distToAgent, _courseAngle);
    _isOnCourse = offset.y > 0 && std::abs(offset.x) < BotConfig::MoveConfig.CourseRange;
}

void BotMove::UpdateSpeedIndex() {
    const auto& thresholds = _isOnCourse ? BotConfig::MoveConfig.InSectorDist : BotConfig::MoveConfig.OutSectorDist;
    // Counts the thresholds that are not above the distance: 1 m gives gear 1, 2 m gives 2 and 6 m
    // gives 3. As the first threshold is 0, the gear is at least 1 even on top of the agent.
    const auto gear = std::ranges::upper_bound(thresholds, _distToAgent) - thresholds.begin();
    _speedIdx = std::min(static_cast<int>(gear), Ship::MaxSpeedLevel);
}

// Full rudder is reached at 25 degrees on course, but at 2.5 degrees off course. An agent 10
// degrees to starboard thus gets 0.4 or the full 1.
void BotMove::UpdateSteering() {
    _steering = Math::Clamp(_courseAngle * (_isOnCourse ? RudderPerDegreeOnCourse : RudderPerDegreeOffCourse), -1, 1);
}

void BotMove::DrawGizmo(Gizmos& gizmos) const {
    if (!_ship || _ship->Dead()) return;
    constexpr Color Yellow = Color::Hex(0xFFFF00), Red = Color::Hex(0xFF0000), Green = Color::Hex(0x00FF00),
                    Cyan = Color::Hex(0x00FFFF);
    const auto raised = [](Vec3 point) { return Vec3(point.x, 7, point.z); };
    gizmos.lines.push_back({raised(_prevTarget), raised(_target), Yellow});
    gizmos.lines.push_back({raised(ShipPosition()), raised(AgentPosition()), Red});
    gizmos.lines.push_back({raised(AgentPosition()), raised(_target), Red});
    gizmos.lines.push_back({raised(_target), raised(_nextTarget), Green});
    gizmos.spheres.push_back({raised(AgentPosition()), 20, Red});
    gizmos.spheres.push_back({raised(_agent->Destination()), 10, Cyan});
    gizmos.cubes.push_back({raised(_target), 8, Green});
    gizmos.cubes.push_back({raised(_nextTarget), 8, Green});
}

}  // namespace Quorvane
