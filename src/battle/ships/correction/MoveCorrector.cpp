/*
 * Holds what the ship correctors share: running the state machine, following the on/off switch,
 * and the checks and torque that the states use. A derived class supplies the states through
 * Start, and each frame and physics step is then passed to the current one.
 */
#include "battle/ships/correction/MoveCorrector.h"

#include "battle/ships/Ship.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace Quorvane {
namespace {

constexpr float ProbeRadius = 1;

}  // namespace

// The trouble has to last without a break: one clear frame leads back to the free state.
void TroubleState::Update() {
    if (!_persists()) {
        GoTo(MoveCorrector::FreeStateId);
    } else if (GameTime() - _beginTime >= _patience) {
        GoTo(_remedyStateId);
    }
}

void MoveCorrector::Follow(const ReactiveProperty<bool>& correctionEnabled) {
    // Drops the subscription of an earlier spawn, and leaves the field empty for the check below.
    _enabledSubscription.Dispose();
    _enabledSubscription = correctionEnabled.Subscribe([this](bool enable) {
        if (_enabledSubscription) TrySetEnabled(enable);  // Not yet set while the current value is being told.
    });
}

void MoveCorrector::Start(StateMachine<MoveCorrectorState>::States states) {
    _stateMachine.Init(std::move(states));
    _stateMachine.SetState(FreeStateId);
    // Enabled last, when there is a state to run.
    SetComponentEnabled(true);
}

void MoveCorrector::OnFrame() {
    if (CurrentState()) CurrentState()->Update();
}

void MoveCorrector::OnPhysicsStep() {
    if (CurrentState()) CurrentState()->FixedUpdate();
}

Ship& MoveCorrector::GetShip() const {
    return GetNode().Require<Ship>();
}

Rigidbody& MoveCorrector::Body() const {
    return GetNode().Require<Rigidbody>();
}

// A ship in gear 0 is meant to lie still, so only one under orders to move can be stuck.
bool MoveCorrector::CheckStuck() const {
    return GetShip().SpeedIndex() > 0 && GetShip().Speed() < minSpeedLimit;
}

bool MoveCorrector::IsWayOpen() const {
    return !GetEngine().Get<PhysicsWorld>().SphereCast(GetNode().Position(), ProbeRadius, GetNode().Forward(),
                                                       forwardCheckDistance, obstacleMask);
}

void MoveCorrector::Spin(float direction) {
    // As an acceleration, the torque turns heavy and light ships alike.
    Body().AddTorque(Math::Up * correctingAngularAcceleration * direction, ForceMode::Acceleration);
}

// Without this she would swing on past the heading just reached.
void MoveCorrector::StopSpin() {
    Body().angularVelocity = {};
}

}  // namespace Quorvane
