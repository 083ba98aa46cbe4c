#pragma once

#include <memory>
#include <optional>

#include "base/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

class BodyProxy;

enum class ForceMode {
    Force,
    Acceleration,  // Whatever the mass and inertia.
};

/// Lets forces and contacts move a node. Setting the node's pose puts the body there. Its centre of mass is the node's
/// origin.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1;
    float drag = 0;  // After the forces of each step, velocity *= 1 - drag * step.
    float angularDrag = 0.05f;
    float maxAngularSpeed = 7;  // Radians a second.
    bool useGravity = true;
    bool isKinematic = false;  // Moved only through its node, and never pushed.
    bool interpolate = false;  // Shows the node between its last two steps, so that it moves evenly at any frame rate.
    glm::bvec3 lockPosition{false};
    glm::bvec3 lockRotation{false};
    /// About the body's own axes. When absent it follows from the mass and the solid colliders.
    std::optional<Vec3> inertiaTensor;

    Vec3 velocity{};
    Vec3 angularVelocity{};  // Radians a second; positive y turns clockwise seen from above.

    /// Both act in world space, during the next physics step.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BodyProxy;

    std::unique_ptr<BodyProxy> _proxy;
    Vec3 _acceleration{};
    Vec3 _angularAcceleration{};
    Vec3 _torque{};
};

}  // namespace Platform
