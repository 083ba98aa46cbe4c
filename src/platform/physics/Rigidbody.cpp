/*
 * Collects forces and torques between steps, and registers a BodyProxy with the PhysicsWorld for
 * as long as the component is enabled.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/BodyProxy.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace Platform {

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // A force of 10 on a mass of 2 adds 5. Calls add up.
    _acceleration += mode == ForceMode::Force ? force / mass : force;
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    (mode == ForceMode::Force ? _torque : _angularAcceleration) += torque;
}

void Rigidbody::OnEnable() {
    // Drops whatever was added while the component was disabled.
    _acceleration = _angularAcceleration = _torque = {};
    _proxy = std::make_unique<BodyProxy>(*this);
    GetEngine().Get<PhysicsWorld>().Add(*_proxy);
}

void Rigidbody::OnDisable() {
    GetEngine().Get<PhysicsWorld>().Remove(*_proxy);
    _proxy.reset();
}

}  // namespace Platform
