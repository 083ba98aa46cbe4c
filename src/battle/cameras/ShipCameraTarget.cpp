/*
 * Answers the cameras' questions about a ship, with null, zero or -1 once she is gone, and
 * computes the ellipse around her hull on which a rig can ride.
 */
#include "battle/cameras/ShipCameraTarget.h"

#include "battle/ships/Ship.h"

namespace Quorvane {

Node* ShipCameraTarget::AttachTransform() const {
    return _ship ? &_ship->GetNode() : nullptr;
}

ShipView* ShipCameraTarget::View() const {
    return _ship ? _ship->View() : nullptr;
}

Vec3 ShipCameraTarget::Velocity() const {
    return _ship ? _ship->Velocity() : Vec3();
}

float ShipCameraTarget::MoveMagnitude() const {
    // The cast keeps the division in floats, so the gears between stop and full are not cut down
    // to 0.
    return _ship ? static_cast<float>(_ship->SpeedIndex()) / Ship::MaxSpeedLevel : 0;
}

int ShipCameraTarget::PlayerId() const {
    return _ship ? _ship->PlayerId() : -1;
}

EllipseMovement::EllipseMovement(Ref<Node> ship, const ShipViewParameters& size)
    : _target(ship),
      _halfLength(shipSizeCoefficient * size.lenght / 2),
      _radius(shipSizeCoefficient * size.width / 2),
      _center(Math::Flat(size.center)) {}

// Needs an ellipse built with a ship. A hull 100 long and 20 wide has half axes of 60 and 12, so
// looking along the keel gives a point 60 astern of the centre. The point is on the rim only for a
// level unit direction; a pitched one has a shorter level part and lands further in.
Vec3 EllipseMovement::GetPosition(Vec3 direction) const {
    const Vec3 keel = _target->Forward(), beam = _target->Right();
    return _target->Position() + _target->TransformDirection(_center) - keel * glm::dot(keel, direction) * _halfLength -
           beam * glm::dot(beam, direction) * _radius;
}

}  // namespace Quorvane
