/*
 * Wraps Bullet's tests of one object against another. None of them needs its objects to be in the
 * world, so they also work for triggers and for the temporary shapes of queries.
 */
#include "platform/physics/Simulation.h"

namespace Platform {
namespace {

struct OverlapResult : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet may also report points across a small gap, so only a distance of 0 or less
        // counts. Once found, an overlap stays found.
        found = found || point.getDistance() <= 0;
        return 0;
    }

    bool found = false;
};

}  // namespace

PhysicsWorld::Simulation::Simulation() {
    // Gravity and drag are applied by BodyProxy: Bullet's damping follows another formula.
    world.setGravity({0, 0, 0});
}

bool PhysicsWorld::Simulation::Overlaps(btCollisionObject& a, btCollisionObject& b) {
    // Two shapes that are both not convex, such as two triangle meshes, are not tested and count
    // as apart.
    if (!a.getCollisionShape()->isConvex() && !b.getCollisionShape()->isConvex()) return false;
    OverlapResult result;
    world.contactPairTest(&a, &b, result);
    return result.found;
}

auto PhysicsWorld::Simulation::Sweep(const btConvexShape& shape, const btTransform& start, Vec3 move,
                                     btCollisionObject& target) -> std::optional<Impact> {
    // The same rotation at both ends, so the shape slides without turning.
    const btTransform end(start.getBasis(), start.getOrigin() + ToBullet(move));
    btCollisionWorld::ClosestConvexResultCallback result(start.getOrigin(), end.getOrigin());
    btCollisionWorld::objectQuerySingle(&shape, start, end, &target, target.getCollisionShape(),
                                        target.getWorldTransform(), result, 0);
    // No hit within the move is an empty result, which callers must tell apart from a hit at
    // fraction 0.
    if (!result.hasHit()) return std::nullopt;
    return Impact{result.m_closestHitFraction, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld)};
}

// Tests a line without thickness, so the rotations of its two ends do not matter.
auto PhysicsWorld::Simulation::Trace(Vec3 origin, Vec3 move, btCollisionObject& target) -> std::optional<Impact> {
    const btTransform start = ToBullet(origin, Quat());
    const btTransform end = ToBullet(origin + move, Quat());
    btCollisionWorld::ClosestRayResultCallback result(start.getOrigin(), end.getOrigin());
    btCollisionWorld::rayTestSingle(start, end, &target, target.getCollisionShape(), target.getWorldTransform(),
                                    result);
    if (!result.hasHit()) return std::nullopt;
    return Impact{result.m_closestHitFraction, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld)};
}

}  // namespace Platform
