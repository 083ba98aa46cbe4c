/*
 * Keeps the registered bodies and colliders and drives Bullet through each physics step. A step
 * reads the nodes, sorts the colliders into moving solids and scenery, simulates, finishes the
 * bodies and only then reports contacts. Between steps the bodies can be shown at interpolated
 * poses, and OnInput reads them again before the physics hooks run.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/BodyProxy.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/Simulation.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Node.h"

namespace Platform {

PhysicsWorld::PhysicsWorld(Engine& engine) : System(engine), _simulation(std::make_unique<Simulation>()) {
    _collidesWith.fill(AllLayers);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    // Both masks change together, so it never matters which side of a pair is asked. For layers 3
    // and 5, bit 5 changes in mask 3 and bit 3 in mask 5.
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& mask = _collidesWith.at(layer);
        mask = collide ? mask | LayerBit(other) : mask & ~LayerBit(other);
    }
}

void PhysicsWorld::Add(ColliderProxy& collider) {
    // Ids start at 1 and are not reused, so 0 means not registered. A collider added again also
    // forgets its last position, or its trigger would be swept from where it stood before.
    collider.id = ++_lastColliderId;
    collider.lastStepPosition.reset();
    _colliders.push_back(&collider);
}

void PhysicsWorld::Remove(ColliderProxy& collider) {
    SetScenery(collider, false);
    collider.id = 0;
    std::erase(_colliders, &collider);
}

void PhysicsWorld::Add(BodyProxy& body) {
    _bodies.push_back(&body);
}

void PhysicsWorld::Remove(BodyProxy& body) {
    // Bullet has to let go of the body first, as its owner destroys the proxy right afterwards.
    body.Leave(_simulation->world);
    std::erase(_bodies, &body);
}

void PhysicsWorld::OnInput() {
    // The components' physics hooks come next, and must see the true poses.
    for (BodyProxy* body : _bodies) body->ReadNode();
}

void PhysicsWorld::OnBeforeFrame() {
    for (BodyProxy* body : _bodies) body->Interpolate(GetEngine().Time().physicsBlend);
}

void PhysicsWorld::OnPhysicsStep() {
    if (_bodies.empty()) return;
    const float step = PhysicsStepTime;
    for (BodyProxy* body : _bodies) body->ReadNode();
    // Fills the bodies' lists of solids, so it has to come before they begin the step.
    AssignColliders();
    for (BodyProxy* body : _bodies)
        body->BeginStep(_simulation->world, _collidesWith.at(body->body.GetNode().Layer()), step);
    // With 0 substeps Bullet advances once by exactly this time and keeps no clock of its own.
    _simulation->world.stepSimulation(step, 0);
    for (BodyProxy* body : _bodies) body->EndStep(step);

    ReportCollisions();
    ReportTriggers();
}

// Decides anew in each step what every collider is. A solid convex one on a moved body joins that
// body, and a solid one without a body or on a kinematic body is scenery. Triggers, and solid
// shapes on a moved body that are not convex, stay out of Bullet's world.
void PhysicsWorld::AssignColliders() {
    for (BodyProxy* body : _bodies) body->solids.clear();
    for (ColliderProxy* collider : _colliders) {
        const Rigidbody* body = collider->collider.AttachedBody();
        BodyProxy* proxy = BodyProxy::Of(body);
        collider->body = proxy ? &proxy->body : nullptr;
        const bool isSolid = !collider->collider.isTrigger;
        const bool isMoved = proxy && !body->isKinematic;
        if (isSolid) collider->Sync();
        if (isSolid && isMoved && collider->shape->isConvex()) proxy->solids.push_back(collider);
        SetScenery(*collider, isSolid && !isMoved);
    }
    // Needs a second pass, because a body's solids are complete only after the first.
    for (ColliderProxy* collider : _colliders)
        collider->isCarried = collider->body && !BodyProxy::Of(collider->body)->solids.empty();
}

void PhysicsWorld::SetScenery(ColliderProxy& collider, bool isScenery) {
    const auto& wanted = isScenery ? collider.shape : nullptr;
    // Called in every step, so an unchanged shape must cost nothing. A new shape takes the object
    // out and puts it back in.
    if (collider.sceneryShape == wanted) return;
    if (collider.sceneryShape) _simulation->world.removeCollisionObject(&collider.object);
    collider.sceneryShape = wanted;
    if (!isScenery) return;
    collider.object.setActivationState(ISLAND_SLEEPING);  // Or pieces of scenery would be tested against each other.
    // Bullet takes the layer and mask here, which is why SetLayersCollide belongs before the
    // colliders exist.
    _simulation->world.addCollisionObject(&collider.object, static_cast<int>(LayerBit(collider.layer)),
                                          static_cast<int>(_collidesWith.at(collider.layer)));
}

TriangleList PhysicsWorld::SceneryTriangles(LayerMask mask) {
    TriangleList triangles;
    for (ColliderProxy* collider : _colliders) {
        collider->Sync();
        // The body is asked of the collider itself, since the proxy's body is only as fresh as the
        // last step. Colliders of kinematic bodies are left out too.
        if (!(mask & LayerBit(collider->layer)) || collider->collider.isTrigger || collider->collider.AttachedBody())
            continue;
        collider->AppendTriangles(triangles);
    }
    return triangles;
}

}  // namespace Platform
