/*
 * Answers casts and overlap tests by going through all registered colliders, with a cheap check of
 * layer and bounds before Bullet's exact test. Bullet's own world is not asked, because it holds
 * no triggers. Every ray, sphere and box cast ends in Cast, which differs only by shape and by how
 * it treats a collider overlapped at the start. Colliders are synced as they are visited, so no
 * physics step is needed before a query.
 */
#include <algorithm>

#include "platform/physics/ColliderProxy.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Simulation.h"
#include "platform/scene/Node.h"

namespace Platform {
namespace {

constexpr float PointRadius = 0.001f;
constexpr float MaxReach = 10000;  // Longer casts lose their precision and find nothing more.

// A direction of (0, 0, 2) with a distance of 5 gives (0, 0, 5). A negative distance gives no
// move, and an infinite one is cut to MaxReach.
Vec3 Move(Vec3 direction, float maxDistance) {
    return Math::Normalized(direction) * std::clamp(maxDistance, 0.f, MaxReach);
}

/// A shape placed in the world for one query.
struct Probe : btCollisionObject {
    // Bullet keeps only a pointer to the shape, so the shape must outlive the probe. The bounds
    // come last because they are taken from the shape and pose set before.
    Probe(btConvexShape& shape, Vec3 position) {
        setCollisionShape(&shape);
        setWorldTransform(ToBullet(position, Quat()));
        bounds = RoughBounds::Of(*this);
    }

    RoughBounds bounds;
};

// The layer is asked of the node itself, so that a collider outside the mask costs no Sync. The
// bounds may be read only after the Sync.
bool IsCandidate(ColliderProxy& collider, LayerMask mask, const RoughBounds& reach) {
    if (!(mask & LayerBit(collider.collider.GetNode().Layer()))) return false;
    collider.Sync();
    return reach.Overlaps(collider.bounds);
}

// Relies on Cast having sorted the hits.
std::optional<RaycastHit> Nearest(const std::vector<RaycastHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace

// Tests each candidate at the start first, and sweeps only if the shape is clear of it there. An
// overlap at the start is either reported at distance 0, facing against the move, or hides that
// collider from the cast altogether. Without a move, only overlaps at the start can be hits.
void PhysicsWorld::Cast(btConvexShape& shape, Vec3 origin, Vec3 move, LayerMask mask, AtStart atStart,
                        std::vector<RaycastHit>& hits) {
    // The caller may reuse one list, so old hits must go even when nothing is found.
    hits.clear();
    Probe probe(shape, origin);
    const RoughBounds reach = probe.bounds.Swept(move);
    // The margin of a Bullet sphere is its radius. A radius of 0 was raised to PointRadius, so it
    // is traced as a line instead of swept.
    const bool isRay = shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE && shape.getMargin() <= PointRadius;
    for (ColliderProxy* candidate : _colliders) {
        if (!IsCandidate(*candidate, mask, reach)) continue;
        std::optional<Simulation::Impact> impact;
        if (probe.bounds.Overlaps(candidate->bounds) && _simulation->Overlaps(probe, candidate->object)) {
            if (atStart == AtStart::Report) impact = {.point = origin, .normal = -Math::Normalized(move)};
        } else if (move != Vec3()) {
            impact = isRay ? Simulation::Trace(origin, move, candidate->object)
                           : Simulation::Sweep(shape, probe.getWorldTransform(), move, candidate->object);
        }
        if (!impact) continue;
        Collider& collider = candidate->collider;
        // The impact's fraction is of the whole move: 0.25 of a move 8 long is a distance of 2.
        hits.push_back(
            {collider, collider.BodyNode(), impact->point, impact->normal, impact->fraction * glm::length(move)});
    }
    std::ranges::sort(hits, {}, &RaycastHit::distance);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    return SphereCast(origin, 0, direction, maxDistance, mask);
}

void PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                              std::vector<RaycastHit>& hits) {
    SphereCastAll(origin, 0, direction, maxDistance, mask, hits);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                   LayerMask mask) {
    std::vector<RaycastHit> hits;
    SphereCastAll(origin, radius, direction, maxDistance, mask, hits);
    return Nearest(hits);
}

void PhysicsWorld::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask,
                                 std::vector<RaycastHit>& hits) {
    btSphereShape sphere(std::max(radius, PointRadius));
    Cast(sphere, origin, Move(direction, maxDistance), mask, AtStart::Ignore, hits);
}

void PhysicsWorld::BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, float maxDistance, LayerMask mask,
                              std::vector<RaycastHit>& hits) {
    // A flat box, with a half extent of 0, gets a little thickness on that axis.
    btBoxShape box(ToBullet(glm::max(halfExtents, PointRadius)));
    Cast(box, center, Move(direction, maxDistance), mask, AtStart::Report, hits);
}

// Nothing is swept, so the probe's own bounds are the reach. The colliders come in the order of
// registration, not by distance.
void PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Ref<Collider>>& colliders) {
    colliders.clear();
    btSphereShape sphere(std::max(radius, PointRadius));
    Probe probe(sphere, center);
    for (ColliderProxy* candidate : _colliders) {
        if (IsCandidate(*candidate, mask, probe.bounds) && _simulation->Overlaps(probe, candidate->object))
            colliders.emplace_back(candidate->collider);
    }
}

}  // namespace Platform
