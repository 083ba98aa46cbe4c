#pragma once

#include <memory>
#include <optional>

#include "platform/physics/Bullet.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Ref.h"

namespace Platform {

/// A collider as Bullet sees it, with what the world remembers of it between steps.
class ColliderProxy {
public:
    explicit ColliderProxy(Collider& owner) : collider(owner) { object.setUserPointer(&owner.GetNode()); }

    /// Catches up with the collider's fields and its node.
    void Sync();
    /// Its surface in world space; round shapes are approximated.
    void AppendTriangles(TriangleList& triangles) const;

    Collider& collider;
    std::shared_ptr<btCollisionShape> shape;  // Shared with the body it is part of.
    btCollisionObject object;
    RoughBounds bounds;
    Vec3 nodePosition{};
    int layer = 0;

    // Kept by the world, and true as of the last step.
    uint64_t id = 0;  // New each time the collider is enabled, so a pooled object inherits no contacts.
    Rigidbody* body = nullptr;
    bool isCarried = false;                // By a body that the simulation moves.
    std::optional<Vec3> lastStepPosition;  // Of the node.
    std::shared_ptr<btCollisionShape>
        sceneryShape;  // The shape under which it stands in the simulation as scenery, if it does.

private:
    ColliderShape _outline;
    Vec3 _scale{};
    Vec3 _center{};
    uint32_t _poseVersion = 0;
};

}  // namespace Platform
