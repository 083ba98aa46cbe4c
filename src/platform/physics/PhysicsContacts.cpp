/*
 * Turns what a physics step left behind into calls on ContactListener components. Solid contacts
 * are read from Bullet's manifolds, while trigger overlaps are found here by testing pairs of
 * colliders. Both reports compare with a set kept from the step before, _touching or _overlapping,
 * to tell a new contact from a lasting one. Both also collect their contacts before calling the
 * first listener, because a listener may change the scene.
 */
#include <algorithm>

#include "base/Log.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Simulation.h"
#include "platform/scene/Node.h"

namespace Platform {
namespace {

/// Bullet keeps points of bodies that are merely close. A contact begins below this gap and lasts while it keeps any
/// point.
constexpr float TouchingGap = 0.02f;

template <class Message>
void Tell(Node& node, void (ContactListener::*hook)(const Message&), const Message& message) {
    // Index and size are read afresh each round, since a component added by a listener may move
    // the vector's storage.
    for (size_t i = 0; i < node.Components().size(); ++i) {  // A listener may add components.
        Component* component = node.Components()[i].get();
        auto* listener = dynamic_cast<ContactListener*>(component);
        if (listener && component->IsActiveAndEnabled()) Guarded("Contact", [&] { (listener->*hook)(message); });
    }
}

// A collider on a child node reports to its own node first and then to its body's node. When both
// are the same node it hears the contact once.
void TellOverlap(Collider& own, Vec3 position, Collider& other, bool isNew) {
    const auto hook = isNew ? &ContactListener::OnTriggerEnter : &ContactListener::OnTriggerStay;
    Node& bodyNode = own.BodyNode();
    Tell(own.GetNode(), hook, {other, position});
    if (&bodyNode != &own.GetNode()) Tell(bodyNode, hook, {other, position});
}

Node& NodeOf(const btCollisionObject* object) {
    return *static_cast<Node*>(object->getUserPointer());
}

// A point counts when its gap is small enough or when the solver pushed on it in this step. A gap
// of 0.03 without an impulse is left out, but with one it counts, so a quick bounce is not lost.
std::vector<Vec3> TouchingPoints(const btPersistentManifold& manifold) {
    std::vector<Vec3> points;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() <= TouchingGap || point.getAppliedImpulse() > 0)
            points.push_back(FromBullet(point.getPositionWorldOnB()));
    }
    return points;
}

/// From where the trigger is back to where it was a step ago. Zero for one that the simulation carries, which moves in
/// small steps.
Vec3 WayBack(const ColliderProxy& collider) {
    // Only a convex shape can be swept, and a collider just added has no last position yet. A
    // trigger that went from x = 2 to x = 5 gets -3.
    const bool isSwept =
        collider.collider.isTrigger && !collider.isCarried && collider.lastStepPosition && collider.shape->isConvex();
    return isSwept ? *collider.lastStepPosition - collider.nodePosition : Vec3();
}

/// Two triggers are tested once, by the one that moved further.
bool TakesThePair(const ColliderProxy& trigger, const ColliderProxy& other) {
    // A solid collider never looks for overlaps itself, so the trigger has to take that pair.
    // Between triggers that moved equally far the higher id decides: of two resting ones with ids
    // 4 and 7, only 7 tests the pair.
    if (!other.collider.isTrigger) return true;
    return std::pair(Math::SqrLength(WayBack(trigger)), trigger.id) >
           std::pair(Math::SqrLength(WayBack(other)), other.id);
}

}  // namespace

struct PhysicsWorld::Overlap {
    ColliderProxy* trigger;
    ColliderProxy* other;
    // Copied when the overlap is found, so that a collider removed or added again since then can
    // be recognised by its changed id.
    std::pair<uint64_t, uint64_t> ids;  // The trigger's and the other's.
    float fraction;                     // Of the trigger's move.
    Vec3 position;
};

void PhysicsWorld::ReportCollisions() {
    std::vector<std::pair<Ref<Node>, Collision>> begun;
    decltype(_touching) touching;
    for (int i = 0; i < _simulation->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_simulation->dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        // Sorted, so that the pair is the same key whichever body Bullet names first.
        const std::pair<const void*, const void*> pair = std::minmax({manifold.getBody0(), manifold.getBody1()});
        // A known pair lasts while it has any point at all, without a new event. A new one must
        // really touch, and the insertion lets it begin only once even if it has several
        // manifolds.
        if (_touching.contains(pair)) {
            touching.insert(pair);
        } else if (const auto points = TouchingPoints(manifold); !points.empty() && touching.insert(pair).second) {
            Node& first = NodeOf(manifold.getBody0());
            Node& second = NodeOf(manifold.getBody1());
            begun.emplace_back(first, Collision{second, points});
            begun.emplace_back(second, Collision{first, points});
        }
    }
    _touching = std::move(touching);
    for (const auto& [node, collision] : begun) Tell(*node, &ContactListener::OnCollisionEnter, collision);
}

// Bodiless colliders share a null body, so the comparison of bodies also skips pairs with no
// Rigidbody on either side, as well as the trigger itself.
void PhysicsWorld::FindOverlaps(ColliderProxy& trigger, std::vector<Overlap>& overlaps) {
    const LayerMask mask = _collidesWith.at(trigger.layer);
    const Vec3 back = WayBack(trigger);
    const RoughBounds reach = trigger.bounds.Swept(back);
    // The present rotation at the position of the last step; the sweep then runs forward from
    // there to where the trigger is now.
    btTransform start = trigger.object.getWorldTransform();
    start.getOrigin() += ToBullet(back);

    for (ColliderProxy* other : _colliders) {
        if (!(mask & LayerBit(other->layer)) || other->body == trigger.body || !reach.Overlaps(other->bounds)) continue;
        if (!TakesThePair(trigger, *other)) continue;
        std::optional<float> fraction;
        if (back != Vec3()) {
            const auto impact =
                Simulation::Sweep(static_cast<const btConvexShape&>(*trigger.shape), start, -back, other->object);
            if (impact) fraction = impact->fraction;
        }
        // Covers triggers that did not move and sweeps that found nothing. The fraction 1 stands
        // for the end of the move.
        if (!fraction && _simulation->Overlaps(trigger.object, other->object)) fraction = 1;
        // With a node now at 10, a way back of -4 and a fraction of 0.25, the position is 10 - 4 *
        // 0.75 = 7.
        if (fraction)
            overlaps.push_back(
                {&trigger, other, {trigger.id, other->id}, *fraction, trigger.nodePosition + back * (1 - *fraction)});
    }
}

void PhysicsWorld::ReportTriggers() {
    std::vector<Overlap> overlaps;
    // All are brought up to date first, because each test reads the bounds and poses of both
    // colliders.
    for (ColliderProxy* collider : _colliders) collider->Sync();
    for (ColliderProxy* collider : _colliders) {
        if (collider->collider.isTrigger) FindOverlaps(*collider, overlaps);
    }
    // Must wait until all pairs are tested, since WayBack reads the old position of either side.
    for (ColliderProxy* collider : _colliders) collider->lastStepPosition = collider->nodePosition;
    // Contacts are told in the order in which they happened along the moves; the ids settle ties,
    // so the order does not depend on the list.
    std::ranges::sort(overlaps, {}, [](const Overlap& overlap) { return std::pair(overlap.fraction, overlap.ids); });

    // Nothing is destroyed before the end of the frame, so the proxies outlive the listeners' work.
    const auto before = std::exchange(_overlapping, {});
    for (const Overlap& overlap : overlaps) {
        if (overlap.ids != std::pair(overlap.trigger->id, overlap.other->id))
            continue;  // An earlier contact has disabled one of them.
        const std::pair<uint64_t, uint64_t> pair = std::minmax(overlap.ids.first, overlap.ids.second);
        _overlapping.insert(pair);
        TellOverlap(overlap.trigger->collider, overlap.position, overlap.other->collider, !before.contains(pair));
        // The other side was tested where it stands now, so that is its position.
        TellOverlap(overlap.other->collider, overlap.other->nodePosition, overlap.trigger->collider,
                    !before.contains(pair));
    }
}

}  // namespace Platform
