#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Bullet.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Layers.h"

namespace Platform {

class ColliderProxy;

/// A rigid body as Bullet sees it. Only a body with solid colliders enters the simulation; the others move by their
/// velocity alone.
class BodyProxy {
public:
    explicit BodyProxy(Rigidbody& owner);
    static BodyProxy* Of(const Rigidbody* body) { return body ? body->_proxy.get() : nullptr; }

    /// Takes the node from its interpolated pose back to the true one, or follows it when something else has moved it.
    void ReadNode();
    /// Applies the forces and the drag, and hands the body to the simulation with the solid colliders gathered for this
    /// step.
    void BeginStep(btDynamicsWorld& world, LayerMask collidesWith, float step);
    void EndStep(float step);
    /// Shows the node a fraction of the way from its previous pose to the true one.
    void Interpolate(float fraction);
    void Leave(btDynamicsWorld& world);

    Rigidbody& body;
    std::vector<const ColliderProxy*> solids;

private:
    struct Pose {
        Vec3 position{};
        Quat rotation{};
        bool operator==(const Pose&) const = default;
    };
    struct Part {
        std::shared_ptr<btCollisionShape> shape;
        btTransform pose;
    };

    Pose NodePose() const;
    void Show(const Pose& pose);
    btTransform LocalPose(const ColliderProxy& solid) const;
    bool PartsChanged() const;
    void Join(btDynamicsWorld& world, LayerMask collidesWith);
    Vec3 Inertia() const;
    void Accelerate(float step);

    Pose _pose;
    Pose _previous;
    Pose _shown;  // As read back from the node, to tell when something else has moved it.
    std::vector<Part> _parts;
    std::unique_ptr<btCompoundShape> _shape;
    std::unique_ptr<btRigidBody> _simulated;
};

}  // namespace Platform
