#pragma once

#include <vector>

#include "base/Math.h"
#include "platform/scene/Ref.h"

namespace Platform {

class Collider;
class Node;

/// Two colliders overlap and at least one of them is a trigger.
struct TriggerContact {
    Collider& other;
    /// Where the node of the listener's own collider was when they met. For a fast trigger that is somewhere along its
    /// last move.
    Vec3 position;
};

/// Two solid colliders touch.
struct Collision {
    Ref<Node> other;           // The node of the other body, or of the piece of scenery.
    std::vector<Vec3> points;  // At least one.
};

/// Derive a component from this to hear the contacts of its node's colliders and, on a body's node, those of the
/// colliders below. Contacts are reported after each physics step, and need a Rigidbody on at least one side.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    virtual void OnTriggerEnter(const TriggerContact& contact) {}
    /// In every later step while the overlap lasts.
    virtual void OnTriggerStay(const TriggerContact& contact) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
};

}  // namespace Platform
