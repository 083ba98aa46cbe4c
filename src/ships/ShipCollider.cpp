#include "ships/ShipCollider.h"

#include "platform/physics/Collider.h"
#include "ships/Ship.h"
#include "ships/ShipCameraLink.h"

namespace Quorvane {

void ShipCollider::SetTriggers(bool isTrigger) {
    for (Collider* collider : GetNode().FindAllInChildren<Collider>(Search::IncludeInactive))
        collider->isTrigger = isTrigger;
}

void ShipCollider::OnCollisionEnter(const Collision& collision) {
    if (_ship && _ship->IsSelf()) ShipCameraLink::ShakeForCollision();
}

}  // namespace Quorvane
