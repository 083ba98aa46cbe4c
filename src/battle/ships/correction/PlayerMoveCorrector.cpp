/*
 * Runs the player's corrector as a small state machine: free, stuck for a while, then spinning.
 * While she is free, a hit nearly dead ahead sets which way a later spin will go. The corrector
 * does its work only with the switch on, for a ship of this client whose player is not a bot.
 */
#include "battle/ships/correction/PlayerMoveCorrector.h"

#include "battle/Player.h"
#include "battle/ships/Ship.h"

namespace Quorvane {

class PlayerMoveCorrector::PlayerFreeState : public MoveCorrectorState {
public:
    explicit PlayerFreeState(PlayerMoveCorrector& corrector) : _corrector(corrector) {}

    // Forgets the side of an earlier grounding, so without a fresh hit ahead the spin goes to
    // starboard.
    void OnEnter(MoveCorrectorState*, const std::any&) override { _corrector._angularSpeedRatio = 1; }

    void Update() override {
        if (_corrector.CheckStuck()) GoTo(StuckedStateId);
    }

    void OnCollisionEnter(const Collision& collision) override {
        const Vec3 point = collision.points.front();
        if (!_corrector.LayerIsInCheckMask(collision.other->Layer()) || !_corrector.CheckPointIsAhead(point)) return;
        const Node& ship = _corrector.GetNode();
        // A hit on the starboard bow gives a positive dot product, hence -1 and a spin to port.
        // The other states ignore collisions, so the choice holds until she is free again.
        _corrector._angularSpeedRatio = -Math::Sign(glm::dot(ship.Right(), point - ship.Position()));
    }

private:
    PlayerMoveCorrector& _corrector;
};

class PlayerMoveCorrector::PlayerAntiStuckedState : public MoveCorrectorState {
public:
    explicit PlayerAntiStuckedState(PlayerMoveCorrector& corrector) : _corrector(corrector) {}

    void Update() override {
        if (!_corrector.IsWayOpen()) return;
        // Ends the spin before the state changes, as the free state does nothing to stop it.
        _corrector.StopSpin();
        GoTo(FreeStateId);
    }

    void FixedUpdate() override { _corrector.Spin(_corrector._angularSpeedRatio); }

private:
    PlayerMoveCorrector& _corrector;
};

void PlayerMoveCorrector::OnShipSpawned() {
    TrySetEnabled(Enabled());
    Follow(_correctionEnabled);
}

void PlayerMoveCorrector::TrySetEnabled(bool enable) {
    const Ship& ship = GetShip();
    if (!enable || !ship.Player() || ship.Player()->IsBot() || !ship.IsMine()) {
        DisableCollisionChecking();
        SetComponentEnabled(false);
        return;
    }
    StateMachine<MoveCorrectorState>::States states;
    states[FreeStateId] = std::make_unique<PlayerFreeState>(*this);
    states[StuckedStateId] =
        std::make_unique<TroubleState>([this] { return CheckStuck(); }, maxStuckTime, AntiStuckStateId);
    states[AntiStuckStateId] = std::make_unique<PlayerAntiStuckedState>(*this);
    Start(std::move(states));
    EnableCollisionChecking();
}

void PlayerMoveCorrector::EnableCollisionChecking() {
    _collisionSubscription = CollisionEnterChecker::Of(GetNode()).CollisionEnterEvent.Subscribe(
        [this](const Collision& collision) { OnCollisionEnterEvent(collision); });
}

bool PlayerMoveCorrector::CheckPointIsAhead(Vec3 point) const {
    // Height is dropped first, so a contact high or low on the hull still counts by its bearing
    // alone.
    return glm::dot(GetNode().Forward(), Math::Normalized(Math::Flat(point - GetNode().Position()))) > Cos10Deg;
}

}  // namespace Quorvane
