#pragma once

#include "core/Game.h"

namespace Quorvane {

class Ship;
class ShipView;

/// A ship's size, for framing her.
struct ShipViewParameters {
    float height = 0;
    float width = 0;
    float lenght = 0;
    Vec3 center;  // In the ship's own space.
};

/// What the battle cameras follow. Its answers stay harmless once the ship is gone.
class ShipCameraTarget {
public:
    ShipCameraTarget(Ref<Ship> ship, ShipViewParameters parameters) : viewParameters(parameters), _ship(ship) {}

    ShipViewParameters viewParameters;
    float viewCamFrontDist = 0;
    float mainMaxRange = 0;
    Vec3 Displace;

    Node* AttachTransform() const;
    ShipView* View() const;
    Vec3 Velocity() const;
    /// The gear, from 0 to 1.
    float MoveMagnitude() const;
    /// -1 without a ship.
    int PlayerId() const;
    float Height() const { return viewParameters.height; }

private:
    Ref<Ship> _ship;
};

/// The rim of an ellipse drawn a little outside a hull, on which a camera's rig rides.
class EllipseMovement {
public:
    static constexpr float shipSizeCoefficient = 1.2f;

    EllipseMovement() = default;
    EllipseMovement(Ref<Node> ship, const ShipViewParameters& size);

    /// Half the bare width.
    float Radius() const { return _radius / shipSizeCoefficient; }
    /// The point of the rim that lies behind someone who looks along `direction`.
    Vec3 GetPosition(Vec3 direction) const;

private:
    Ref<Node> _target;
    float _halfLength = 0;
    float _radius = 0;
    Vec3 _center;
};

}  // namespace Quorvane
