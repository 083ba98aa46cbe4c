/*
 * Builds a Bullet shape from a collider's outline and its node's scale, and keeps the object's
 * pose and bounds up to date. Sync has to run before AppendTriangles, which reads the shape and
 * pose it leaves behind. The shape stays the same object until outline or scale changes, which
 * BodyProxy relies on to spot changed parts.
 */
#include "platform/physics/ColliderProxy.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <algorithm>

#include "platform/scene/Node.h"

namespace Platform {
namespace {

// Keeps spheres, capsules and boxes from vanishing at a size or scale of zero.
constexpr float MinSize = 0.001f;

/// Bullet's mesh shape does not own its triangles.
struct MeshShape {
    // Declared before the shape, so it is destroyed after the shape that points to it.
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<btCollisionShape> MakeMesh(const TriangleList& corners, Vec3 scale) {
    const auto mesh = std::make_shared<MeshShape>();
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        mesh->triangles.addTriangle(ToBullet(corners[i] * scale), ToBullet(corners[i + 1] * scale),
                                    ToBullet(corners[i + 2] * scale));
    }
    // The pointer leads to the shape but shares ownership of the whole MeshShape, so the triangles
    // live as long as anyone holds the shape.
    return {mesh, &mesh->shape.emplace(&mesh->triangles, true)};
}

std::shared_ptr<btCollisionShape> MakeCapsule(const ColliderShape& outline, Vec3 scale) {
    const int axis = static_cast<int>(outline.direction);
    const float radius = std::max(MinSize, outline.radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]));
    // Bullet measures between the centers of the caps, so both radii come off: height 2 and radius
    // 0.5 leave 1. A height below the diameter leaves 0, which is a sphere.
    const float middle = std::max(0.f, outline.height * scale[axis] - 2 * radius);
    if (outline.direction == CapsuleAxis::X) return std::make_shared<btCapsuleShapeX>(radius, middle);
    if (outline.direction == CapsuleAxis::Z) return std::make_shared<btCapsuleShapeZ>(radius, middle);
    return std::make_shared<btCapsuleShape>(radius, middle);
}

std::shared_ptr<btCollisionShape> MakeShape(const ColliderShape& outline, Vec3 scale) {
    switch (outline.kind) {
        case ColliderShape::Kind::Sphere:
            return std::make_shared<btSphereShape>(
                std::max(MinSize, outline.radius * std::max({scale.x, scale.y, scale.z})));
        case ColliderShape::Kind::Capsule: return MakeCapsule(outline, scale);
        case ColliderShape::Kind::Box:
            // Bullet takes half extents, hence the division by 2.
            return std::make_shared<btBoxShape>(ToBullet(glm::max(outline.size * scale / 2.f, MinSize)));
        case ColliderShape::Kind::Mesh:
            if (outline.triangles && outline.triangles->size() >= 3) return MakeMesh(*outline.triangles, scale);
    }
    // A mesh without a full triangle ends up here too, with a shape that touches nothing.
    return std::make_shared<btEmptyShape>();
}

}  // namespace

void ColliderProxy::Sync() {
    const Node& node = collider.GetNode();
    layer = node.Layer();
    ColliderShape outline = collider.Shape();
    // The layer is not part of this test and is therefore read before it.
    if (shape && node.PoseVersion() == _poseVersion && outline == _outline && collider.center == _center) return;

    // Shapes need positive sizes, so a mirrored scale counts by its magnitude.
    const Vec3 scale = glm::abs(node.WorldScale());
    if (!shape || outline != _outline || scale != _scale) {
        shape = MakeShape(outline, scale);
        object.setCollisionShape(shape.get());
        _outline = std::move(outline);
        _scale = scale;
    }
    _poseVersion = node.PoseVersion();
    _center = collider.center;
    nodePosition = node.Position();
    object.setWorldTransform(ToBullet(node.TransformPoint(_center), node.Rotation()));
    bounds = RoughBounds::Of(object);
}

void ColliderProxy::AppendTriangles(TriangleList& triangles) const {
    const btTransform& pose = object.getWorldTransform();
    // Convex shapes, round ones included, are turned into a hull whose indices come in threes, one
    // triangle each.
    if (shape->isConvex()) {
        btShapeHull hull(static_cast<const btConvexShape*>(shape.get()));
        hull.buildHull(0, true);
        for (int i = 0; i < hull.numIndices(); ++i)
            triangles.push_back(FromBullet(pose(hull.getVertexPointer()[hull.getIndexPointer()[i]])));
    } else if (_outline.triangles) {
        // The stored corners are unscaled and the pose carries no scale, so it is applied here.
        for (const Vec3& corner : *_outline.triangles) triangles.push_back(FromBullet(pose(ToBullet(corner * _scale))));
    }
}

}  // namespace Platform
