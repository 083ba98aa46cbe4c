#pragma once

#include <memory>
#include <vector>

#include "base/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

class ColliderProxy;
class Rigidbody;

enum class CapsuleAxis { X, Y, Z };

/// Three corners for each triangle.
using TriangleList = std::vector<Vec3>;

/// A collider's outline in its node's space.
struct ColliderShape {
    enum class Kind { Sphere, Capsule, Box, Mesh };

    Kind kind = Kind::Sphere;
    Vec3 size{};  // Of a box.
    float radius = 0;
    float height = 0;
    CapsuleAxis direction = CapsuleAxis::Y;
    std::shared_ptr<const TriangleList> triangles;

    bool operator==(const ColliderShape&) const = default;
};

/// A volume that follows its node's pose, scale and layer. It belongs to the nearest Rigidbody at or above its node;
/// without one it is scenery. Its fields may be changed at any time.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;  // A trigger reports what enters it and stops nothing.
    Vec3 center{};

    virtual ColliderShape Shape() const = 0;

    Rigidbody* AttachedBody() const;
    /// The node of its body, or its own when it is scenery.
    Node& BodyNode() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<ColliderProxy> _proxy;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    ColliderShape Shape() const override { return {.kind = ColliderShape::Kind::Sphere, .radius = radius}; }
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  // From tip to tip.
    CapsuleAxis direction = CapsuleAxis::Y;

    ColliderShape Shape() const override {
        return {.kind = ColliderShape::Kind::Capsule, .radius = radius, .height = height, .direction = direction};
    }
};

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};

    ColliderShape Shape() const override { return {.kind = ColliderShape::Kind::Box, .size = size}; }
};

/// A hollow, two-sided surface, for scenery only. A body whose height is locked slides best along upright faces.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const TriangleList> triangles;

    ColliderShape Shape() const override { return {.kind = ColliderShape::Kind::Mesh, .triangles = triangles}; }
};

}  // namespace Platform
