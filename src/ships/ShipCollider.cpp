/*
 * Binds a view's colliders to their ship and shakes the camera when the local player's ship
 * collides.
 */
#include "ships/ShipCollider.h"

#include "presentation/views/ShipView.h"
#include "ships/Ship.h"
#include "ships/ShipCameraLink.h"

namespace Quorvane {

void ShipCollider::BindParts(const ShipView& view, Quorvane::Ship& ship) {
    for (const auto& part : view.Colliders()) {
        // Colliders of another type are passed over.
        if (auto* collider = dynamic_cast<ShipCollider*>(part.Get())) collider->SetShip(&ship);
    }
}

void ShipCollider::OnCollisionEnter(const Collision& collision) {
    if (_ship && _ship->IsSelf()) ShipCameraLink::ShakeForCollision();
}

}  // namespace Quorvane
