/*
 * Takes a Rigidbody through a physics step, with or without a Bullet body. BeginStep rebuilds the
 * Bullet body when the gathered solids have changed, turns forces into velocities and copies the
 * state in; EndStep takes the outcome back. The true pose is _pose, while the node may show an
 * interpolated one. ReadNode compares the node with _shown to tell an outside move from the
 * proxy's own.
 */
#include "platform/physics/BodyProxy.h"

#include <algorithm>

#include "platform/physics/ColliderProxy.h"
#include "platform/scene/Node.h"

namespace Platform {
namespace {

constexpr Vec3 Gravity{0, -9.81f, 0};
constexpr float PartTolerance = 0.01f;

// 1 for a free axis and 0 for a locked one: locks on Y alone give (1, 0, 1).
Vec3 FreeAxes(glm::bvec3 locks) {
    return Vec3(glm::not_(locks));
}

// Relative poses computed from world poses vary by rounding as a body moves; an exact test could
// rebuild the body for that alone. The tolerance serves as a distance and as radians.
bool IsNear(const btTransform& a, const btTransform& b) {
    return a.getOrigin().distance(b.getOrigin()) < PartTolerance &&
           a.getRotation().angleShortestPath(b.getRotation()) < PartTolerance;
}

}  // namespace

BodyProxy::BodyProxy(Rigidbody& owner) : body(owner), _pose(NodePose()), _previous(_pose), _shown(_pose) {}

BodyProxy::Pose BodyProxy::NodePose() const {
    return {body.GetNode().Position(), body.GetNode().Rotation()};
}

void BodyProxy::Show(const Pose& pose) {
    if (pose == _shown) return;
    body.GetNode().SetPosition(pose.position);
    body.GetNode().SetRotation(pose.rotation);
    // Read back because the node may return slightly different numbers than it was given, which
    // ReadNode would take for an outside move.
    _shown = NodePose();
}

void BodyProxy::ReadNode() {
    const Pose now = NodePose();
    // The previous pose moves too, so that the body jumps instead of being blended across the gap.
    // Position and rotation are tested apart: turning the node from outside keeps the true
    // position.
    if (now.position != _shown.position) _previous.position = _pose.position = now.position;
    if (now.rotation != _shown.rotation) _previous.rotation = _pose.rotation = now.rotation;
    _shown = now;
    Show(_pose);
}

void BodyProxy::Interpolate(float fraction) {
    if (!body.interpolate) return;
    ReadNode();
    // A fraction of 0.25 between x = 2 and x = 6 shows 3. Only the node changes; _pose stays.
    Show({Math::Lerp(_previous.position, _pose.position, fraction),
          Math::Slerp(_previous.rotation, _pose.rotation, fraction)});
}

btTransform BodyProxy::LocalPose(const ColliderProxy& solid) const {
    return ToBullet(_pose.position, _pose.rotation).inverseTimes(solid.object.getWorldTransform());
}

bool BodyProxy::PartsChanged() const {
    return !std::ranges::equal(_parts, solids, [this](const Part& part, const ColliderProxy* solid) {
        // Comparing pointers is enough, as ColliderProxy makes a new shape for a new outline or
        // scale. The part shares ownership of the old shape, so its address cannot be reused
        // meanwhile.
        return part.shape == solid->shape && IsNear(part.pose, LocalPose(*solid));
    });
}

void BodyProxy::Join(btDynamicsWorld& world, LayerMask collidesWith) {
    _shape = std::make_unique<btCompoundShape>(false);
    for (const ColliderProxy* solid : solids) {
        const Part& part = _parts.emplace_back(Part{solid->shape, LocalPose(*solid)});
        _shape->addChildShape(part.pose, part.shape.get());
    }
    _simulated = std::make_unique<btRigidBody>(body.mass, nullptr, _shape.get());
    _simulated->setWorldTransform(ToBullet(_pose.position, _pose.rotation));
    _simulated->setUserPointer(&body.GetNode());
    // The velocities are set anew for each step, so the body must not fall asleep in between.
    _simulated->setActivationState(DISABLE_DEACTIVATION);
    _simulated->setFriction(0);
    _simulated->setFlags(0);  // No gyroscopic force: it would leak spin into the locked axes.
    world.addRigidBody(_simulated.get(), static_cast<int>(LayerBit(body.GetNode().Layer())),
                       static_cast<int>(collidesWith));
}

// The order matters: the world releases the body before it is destroyed, and the body goes before
// the compound shape it points to, which goes before the parts that keep its children alive.
void BodyProxy::Leave(btDynamicsWorld& world) {
    if (_simulated) world.removeRigidBody(_simulated.get());
    _simulated.reset();
    _shape.reset();
    _parts.clear();
}

Vec3 BodyProxy::Inertia() const {
    if (body.inertiaTensor) return *body.inertiaTensor;
    btVector3 inertia(1, 1, 1);
    if (_shape) _shape->calculateLocalInertia(body.mass, inertia);
    return FromBullet(inertia);
}

void BodyProxy::Accelerate(float step) {
    // Taking the acceleration also clears it, so it counts for one step; the torque below works
    // the same way.
    const Vec3 acceleration = std::exchange(body._acceleration, {}) + (body.useGravity ? Gravity : Vec3());
    // The lower limit keeps strong drag from reversing the motion: a drag of 60 at a step of 0.02
    // would give a factor of -0.2.
    body.velocity =
        (body.velocity + acceleration * step) * std::max(0.f, 1 - body.drag * step) * FreeAxes(body.lockPosition);

    // Inertia is given along the body's own axes, so the torque is turned into them, divided, and
    // the result turned back to world space.
    const Vec3 localTorque = glm::inverse(_pose.rotation) * std::exchange(body._torque, {});
    const Vec3 spinUp = std::exchange(body._angularAcceleration, {}) + _pose.rotation * (localTorque / Inertia());
    const Vec3 spin = (body.angularVelocity + spinUp * step) * std::max(0.f, 1 - body.angularDrag * step);
    body.angularVelocity = Math::ClampLength(spin * FreeAxes(body.lockRotation), body.maxAngularSpeed);
}

void BodyProxy::BeginStep(btDynamicsWorld& world, LayerMask collidesWith, float step) {
    if (PartsChanged()) {
        Leave(world);
        if (!solids.empty()) Join(world, collidesWith);
    }
    _previous = _pose;
    if (!body.isKinematic) Accelerate(step);
    if (!_simulated) return;

    _simulated->setLinearFactor(ToBullet(FreeAxes(body.lockPosition)));
    _simulated->setAngularFactor(ToBullet(FreeAxes(body.lockRotation)));
    _simulated->setMassProps(body.mass, ToBullet(Inertia()));
    _simulated->setLinearVelocity(ToBullet(body.velocity));
    _simulated->setAngularVelocity(ToBullet(body.angularVelocity));
    _simulated->setCenterOfMassTransform(ToBullet(_pose.position, _pose.rotation));
}

void BodyProxy::EndStep(float step) {
    if (body.isKinematic) return;
    btTransform pose;
    if (_simulated) {
        pose = _simulated->getWorldTransform();
        body.velocity = FromBullet(_simulated->getLinearVelocity());
        body.angularVelocity = FromBullet(_simulated->getAngularVelocity());
    } else if (body.velocity != Vec3() || body.angularVelocity != Vec3()) {
        // Without a Bullet body the pose follows the velocities directly, and nothing can stop it.
        btTransformUtil::integrateTransform(ToBullet(_pose.position, _pose.rotation), ToBullet(body.velocity),
                                            ToBullet(body.angularVelocity), step, pose);
    } else {
        return;
    }
    _pose = {FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())};
    Show(_pose);
}

}  // namespace Platform
