#pragma once

namespace Quorvane {

/// Owns the sail gear, a number from 0 to 3 whose whole part the ship sails in.
class ISpeedController {
public:
    virtual ~ISpeedController() = default;

    virtual void ChangeSpeed(float delta) = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual float GetCurrentSpeed() const = 0;
    virtual float GetMaxSpeed() const = 0;
};

}  // namespace Quorvane
