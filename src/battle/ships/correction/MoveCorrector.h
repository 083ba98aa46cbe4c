#pragma once

#include <any>

#include "base/Reactive.h"
#include "battle/ships/ShipTypes.h"
#include "core/util/StateMachine.h"
#include "platform/physics/Contacts.h"
#include "platform/scene/Layers.h"

namespace Platform {
class Rigidbody;
}

namespace Quorvane {

/// One state of a move corrector.
class MoveCorrectorState : public IState<MoveCorrectorState> {
public:
    void OnEnter(MoveCorrectorState* prevState, const std::any& arg) override {}
    void OnExit(MoveCorrectorState* nextState) override {}
    void SetStateMachine(StateMachine<MoveCorrectorState>& stateMachine) override { _stateMachine = &stateMachine; }

    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnCollisionEnter(const Collision& collision) {}

protected:
    void GoTo(int stateId) { _stateMachine->SetState(stateId); }

private:
    StateMachine<MoveCorrectorState>* _stateMachine = nullptr;
};

/// Watches a trouble: goes back to free as soon as it ends, and on to its remedy when it has lasted long enough.
class TroubleState : public MoveCorrectorState {
public:
    TroubleState(std::function<bool()> persists, float patience, int remedyStateId)
        : _persists(std::move(persists)), _patience(patience), _remedyStateId(remedyStateId) {}

    void OnEnter(MoveCorrectorState* prevState, const std::any& arg) override { _beginTime = GameTime(); }
    void Update() override;

private:
    std::function<bool()> _persists;
    float _patience;
    int _remedyStateId;
    double _beginTime = 0;
};

/// What the two correctors share. A ship turns only as fast as she sails, so one that lies against a shore cannot steer
/// clear of it: a corrector spins her on the spot until there is open water ahead.
class MoveCorrector : public Component {
public:
    static constexpr int FreeStateId = 1;
    static constexpr int StuckedStateId = 2;

    // Set by the template.
    LayerMask obstacleMask = 0;
    float minSpeedLimit = 0;  // With 0 she is never stuck.
    float maxStuckTime = 2;
    float correctingAngularAcceleration = 40;  // Radians a second, each second.
    float forwardCheckDistance = 40;

    /// Called by the ship, after its own set-up.
    virtual void OnShipSpawned() = 0;
    /// Each switch-on starts over in the free state.
    virtual void TrySetEnabled(bool enable) = 0;

    /// Under sail, yet hardly moving.
    bool CheckStuck() const;

protected:
    /// Calls `TrySetEnabled` on later changes of a class's switch.
    void Follow(const ReactiveProperty<bool>& correctionEnabled);
    void Start(StateMachine<MoveCorrectorState>::States states);
    MoveCorrectorState* CurrentState() const { return _stateMachine.CurrentState(); }

    Ship& GetShip() const;
    Rigidbody& Body() const;
    bool IsWayOpen() const;
    /// +1 spins her clockwise. For a physics step.
    void Spin(float direction);
    void StopSpin();

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    StateMachine<MoveCorrectorState> _stateMachine;
    Subscription _enabledSubscription;
};

}  // namespace Quorvane
