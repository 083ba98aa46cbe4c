#pragma once

#include <optional>

#include "platform/physics/Bullet.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform {

/// Bullet's world, which holds the solid colliders only, and its tests of one shape against another.
struct PhysicsWorld::Simulation {
    struct Impact {
        float fraction = 0;  // Of the move.
        Vec3 point{};
        Vec3 normal{};
    };

    Simulation();

    bool Overlaps(btCollisionObject& a, btCollisionObject& b);
    static std::optional<Impact> Sweep(const btConvexShape& shape, const btTransform& start, Vec3 move,
                                       btCollisionObject& target);
    static std::optional<Impact> Trace(Vec3 origin, Vec3 move, btCollisionObject& target);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace Platform
