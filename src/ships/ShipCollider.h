#pragma once

#include "core/components/BaseBehaviour.h"
#include "platform/physics/Contacts.h"
#include "ships/ShipTypes.h"

namespace Quorvane {

/// Marks the colliders of its node as a part of a ship that shots can hit. On the ship's root it also shakes the camera
/// when the local player runs into something.
class ShipCollider : public BaseBehaviour, public ContactListener {
public:
    /// Null while unbound.
    Quorvane::Ship* Ship() const { return _ship.Get(); }
    void SetShip(Ref<Quorvane::Ship> ship) { _ship = ship; }
    ::Contracts::PartType PartType() const { return _partType; }
    void SetPartType(::Contracts::PartType part) { _partType = part; }
    /// For every collider on this node and below it.
    void SetTriggers(bool isTrigger);

private:
    void OnCollisionEnter(const Collision& collision) override;

    Ref<Quorvane::Ship> _ship;
    ::Contracts::PartType _partType{};
};

}  // namespace Quorvane
