/*
 * Watches a bot's ship through a small state machine: free, then a trouble state that waits to see
 * whether the problem lasts, then a remedy that spins her, then free again. Decisions are taken in
 * Update and torque is applied in FixedUpdate. Both remedies end by stopping the spin and moving
 * the navigation agent in front of the bow, since she would otherwise steer straight back to her
 * old heading.
 */
#include "battle/ships/correction/BotMoveCorrector.h"

#include "battle/Player.h"
#include "battle/ships/Bearings.h"
#include "battle/ships/Ship.h"
#include "battle/ships/bots/Bot.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"

namespace Quorvane {
namespace {

constexpr float StandstillSpeed = 0.2f;

}  // namespace

class BotMoveCorrector::BotFreeState : public MoveCorrectorState {
public:
    explicit BotFreeState(BotMoveCorrector& corrector) : _corrector(corrector) {}

    void Update() override {
        if (_corrector.CheckStuck()) {
            GoTo(StuckedStateId);
        } else if (_corrector.CheckSideslip()) {
            GoTo(SideslipStateId);
        }
    }

private:
    BotMoveCorrector& _corrector;
};

class BotMoveCorrector::BotAntiStuckedState : public MoveCorrectorState {
public:
    explicit BotAntiStuckedState(BotMoveCorrector& corrector) : _corrector(corrector) {}

    // She spins the same way on each physics step until the probe ahead of her finds no obstacle.
    void Update() override {
        if (!_corrector.IsWayOpen()) return;
        _corrector.ResumeOnNewHeading();
        GoTo(FreeStateId);
    }

    void FixedUpdate() override { _corrector.Spin(1); }

private:
    BotMoveCorrector& _corrector;
};

/// Turns the bow toward the drift for as long as that brings the two closer.
class BotMoveCorrector::BotAntiSideslipState : public MoveCorrectorState {
public:
    explicit BotAntiSideslipState(BotMoveCorrector& corrector) : _corrector(corrector) {}

    void OnEnter(MoveCorrectorState*, const std::any&) override {
        // The drift is stored once, because the velocity itself may change while she turns.
        _sideSlipBeginVelocityDirection = _corrector.Drift();
        _angleDeltaSign =
            Bearings::SignedOf(_sideSlipBeginVelocityDirection, _corrector.GetNode().Forward()) > 0 ? 1 : -1;
        // At 0, a drift less than 90 degrees off the bow passes the first comparison.
        _lastAngleCos = 0;
        _hasTurned = true;
    }

    void Update() override {
        // A ship that has all but stopped has no drift left to line up with, so she is handled as
        // stuck instead.
        if (_corrector.GetShip().Speed() < StandstillSpeed) {
            GoTo(StuckedStateId);
            return;
        }
        if (!std::exchange(_hasTurned, false)) return;  // A frame without a physics step says nothing.
        const float alignment = glm::dot(_corrector.GetNode().Forward(), _sideSlipBeginVelocityDirection);
        // The cosine grows as the bow nears the drift: 0.87 at 30 degrees, 0.94 at 20. The first
        // step that fails to raise it means the bow has come as close as it will.
        if (alignment > std::exchange(_lastAngleCos, alignment)) return;
        _corrector.ResumeOnNewHeading();
        GoTo(FreeStateId);
    }

    void FixedUpdate() override {
        _corrector.Spin(_angleDeltaSign);
        _hasTurned = true;
    }

private:
    BotMoveCorrector& _corrector;
    Vec3 _sideSlipBeginVelocityDirection;
    float _angleDeltaSign = 1;
    float _lastAngleCos = 0;
    bool _hasTurned = false;
};

void BotMoveCorrector::OnShipSpawned() {
    if (!IsSailedHere()) SetComponentEnabled(false);  // In her last life she may have been a bot's.
    // Following does not start the corrector, as the current value is ignored on subscribing. That
    // is left to Init or a later change of the switch.
    Follow(_correctionEnabled);
}

bool BotMoveCorrector::IsSailedHere() const {
    const Ship& ship = GetShip();
    return ship.Player() && ship.Player()->IsBot() && ship.IsMaster();
}

// Enabling builds all the states anew and begins in the free one, so a correction under way is
// abandoned.
void BotMoveCorrector::TrySetEnabled(bool enable) {
    if (!enable || !IsSailedHere()) {
        SetComponentEnabled(false);
        return;
    }
    StateMachine<MoveCorrectorState>::States states;
    states[FreeStateId] = std::make_unique<BotFreeState>(*this);
    states[StuckedStateId] =
        std::make_unique<TroubleState>([this] { return CheckStuck(); }, maxStuckTime, AntiStuckStateId);
    states[SideslipStateId] =
        std::make_unique<TroubleState>([this] { return CheckSideslip(); }, maxSideslipTime, AntiSideslipStateId);
    states[AntiStuckStateId] = std::make_unique<BotAntiStuckedState>(*this);
    states[AntiSideslipStateId] = std::make_unique<BotAntiSideslipState>(*this);
    Start(std::move(states));
}

Vec3 BotMoveCorrector::Drift() const {
    return Math::Normalized(Math::Flat(Body().velocity));
}

bool BotMoveCorrector::CheckSideslip() const {
    // Below the speed limit the direction of the velocity says little. The limit also keeps this
    // apart from CheckStuck, which needs a speed under it.
    return GetShip().Speed() > minSpeedLimit && Math::Angle(Drift(), GetNode().Forward()) > sideslipThresholdDegrees;
}

void BotMoveCorrector::ResumeOnNewHeading() {
    StopSpin();
    const Player* player = GetShip().Player();
    NavMeshAgent* agent = player && player->BotHandler() ? player->BotHandler()->NavAgent() : nullptr;
    if (!agent) return;
    const Vec3 before = agent->GetNode().Position();
    // Move takes an offset, hence the subtraction.
    agent->Move(GetNode().Position() + GetNode().Forward() * forwardAgentCorrection - before);
    // The agent heads back to where it was, drawing her round from the new heading. BotMove gives
    // it the route's target again later.
    agent->SetDestination(before);
    agent->isStopped = false;
}

}  // namespace Quorvane
