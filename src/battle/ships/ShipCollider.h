#pragma once

#include "battle/ships/ShipTypes.h"
#include "platform/physics/Contacts.h"
#include "presentation/views/PartCollider.h"

namespace Quorvane {

class ShipView;

/// Marks the colliders of its node as a part of a ship that shots can hit. On the ship's root it also shakes the camera
/// when the local player runs into something.
class ShipCollider : public PartCollider, public ContactListener {
public:
    /// Null while unbound.
    Quorvane::Ship* Ship() const { return _ship.Get(); }
    void SetShip(Ref<Quorvane::Ship> ship) { _ship = ship; }
    void Release() override { _ship = nullptr; }
    /// Binds the hull and sail colliders of a ship's model to her.
    static void BindParts(const ShipView& view, Quorvane::Ship& ship);

private:
    void OnCollisionEnter(const Collision& collision) override;

    Ref<Quorvane::Ship> _ship;
};

}  // namespace Quorvane
