#pragma once

#include <optional>

#include "battle/ships/ShipTypes.h"
#include "platform/physics/Contacts.h"

namespace Platform {
class CapsuleCollider;
}

namespace Quorvane {

/// Reports it when the solid capsule on its node rams an enemy. Of the two ships, the faster one reports.
class HullCollider : public Component, public ContactListener {
public:
    /// Seconds between two reports against the same ship.
    static constexpr float MinTimeBetweenCollisions = 0.5f;

    Quorvane::Ship* Ship() const { return _ship.Get(); }
    void SetShip(Ref<Quorvane::Ship> ship) { _ship = ship; }
    CapsuleCollider* Capsule() const { return _capsule.Get(); }

    /// Measures the capsule, once it has been sized.
    void Setup();
    /// The local z of the two ends of the capsule's straight middle.
    float FrontBorder() const { return _frontBorder; }
    float BackBorder() const { return _backBorder; }
    /// Both sides count as `Left`.
    HullPartType GetHitPart(Vec3 point) const;

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;

    bool CanDamage(const HullCollider& other);
    bool AreWeAttacker(const HullCollider& other) const;
    void SetLastCollision(const HullCollider& other);

    Ref<CapsuleCollider> _capsule;
    Ref<Quorvane::Ship> _ship;
    float _frontBorder = 0;
    float _backBorder = 0;
    double _lastCollisionTime = 0;
    std::optional<int> _lastCollisionPlayerId;
};

}  // namespace Quorvane
