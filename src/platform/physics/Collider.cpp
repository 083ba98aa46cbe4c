/*
 * Registers a collider with the physics world while it is enabled. The proxy is made on the first
 * enable and reused after that. The owning body is looked up on each call, so a change of parents
 * is picked up.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/ColliderProxy.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Node.h"

namespace Platform {

// Defined here, where ColliderProxy is a complete type that the unique_ptr can destroy.
Collider::Collider() = default;
Collider::~Collider() = default;

Rigidbody* Collider::AttachedBody() const {
    return GetNode().FindInParents<Rigidbody>();
}

Node& Collider::BodyNode() const {
    const Rigidbody* body = AttachedBody();
    return body ? body->GetNode() : GetNode();
}

void Collider::OnEnable() {
    if (!_proxy) _proxy = std::make_unique<ColliderProxy>(*this);
    GetEngine().Get<PhysicsWorld>().Add(*_proxy);
}

void Collider::OnDisable() {
    GetEngine().Get<PhysicsWorld>().Remove(*_proxy);
}

}  // namespace Platform
