#pragma once

#include "battle/ships/correction/MoveCorrector.h"

namespace Quorvane {

/// Passes on the collisions that begin on its node.
class CollisionEnterChecker : public Component, public ContactListener {
public:
    Event<const Collision&> CollisionEnterEvent;

    static CollisionEnterChecker& Of(Node& node) { return node.GetOrAdd<CollisionEnterChecker>(); }

private:
    void OnCollisionEnter(const Collision& collision) override { CollisionEnterEvent.Raise(collision); }
};

/// Frees the local player's ship when she has run aground, turning her away from the side that struck.
class PlayerMoveCorrector : public MoveCorrector {
public:
    static constexpr int AntiStuckStateId = 3;
    static constexpr float Cos10Deg = 0.984f;

    /// For all of them at once.
    static bool Enabled() { return _correctionEnabled.Value(); }
    static void SetEnabled(bool enabled) { _correctionEnabled.SetValue(enabled); }

    void OnShipSpawned() override;
    void TrySetEnabled(bool enable) override;

    bool CheckPointIsAhead(Vec3 point) const;
    bool LayerIsInCheckMask(int layer) const { return (obstacleMask & LayerBit(layer)) != 0; }

private:
    class PlayerFreeState;
    class PlayerAntiStuckedState;

    void EnableCollisionChecking();
    void DisableCollisionChecking() { _collisionSubscription.Dispose(); }
    void OnCollisionEnterEvent(const Collision& collision) { CurrentState()->OnCollisionEnter(collision); }

    static inline ReactiveProperty<bool> _correctionEnabled{true};

    Subscription _collisionSubscription;
    float _angularSpeedRatio = 1;  // +1 to starboard, -1 to port.
};

}  // namespace Quorvane
