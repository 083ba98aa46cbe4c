/*
 * Ties the colliders of a ship's model to her, passing over parts of another kind, and shakes the
 * camera when the local player's own ship hits something.
 */
#include "battle/ships/ShipCollider.h"

#include "battle/ships/Ship.h"
#include "battle/ships/ShipCameraLink.h"
#include "presentation/views/ShipView.h"

namespace Quorvane {

void ShipCollider::BindParts(const ShipView& view, Quorvane::Ship& ship) {
    for (const auto& part : view.Colliders()) {
        if (auto* collider = dynamic_cast<ShipCollider*>(part.Get())) collider->SetShip(&ship);
    }
}

void ShipCollider::OnCollisionEnter(const Collision& collision) {
    if (_ship && _ship->IsSelf()) ShipCameraLink::ShakeForCollision();
}

}  // namespace Quorvane
