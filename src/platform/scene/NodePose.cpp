/*
 * Keeps each node's local pose and derives its world pose on demand. Setters only mark the node
 * and its descendants as moved; WorldMatrix refreshes the cached matrix and rotation together,
 * ancestors first. World setters convert into the parent's space and go through the local ones.
 */
#include "platform/scene/Node.h"

namespace Platform {

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return;
    _localRotation = glm::normalize(rotation);
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

// Everything under a moved node is already marked, because a child is never brought up to date before its parent.
void Node::MarkMoved() {
    if (std::exchange(_moved, true)) return;
    for (const auto& child : _children) child->MarkMoved();
}

const Mat4& Node::WorldMatrix() const {
    if (!_moved) return _worldMatrix;
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    _worldMatrix = Mat4(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                        Vec4(axes[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    _worldRotation = _localRotation;
    if (const Node* parent = Parent()) {
        // Must precede the next line: this call also refreshes the parent's rotation.
        _worldMatrix = parent->WorldMatrix() * _worldMatrix;
        _worldRotation = parent->_worldRotation * _localRotation;
    }
    // Counts refreshes, not moves: two moves between readings add one.
    ++_poseVersion;
    _moved = false;
    return _worldMatrix;
}

Quat Node::Rotation() const {
    WorldMatrix();
    return _worldRotation;
}

uint32_t Node::PoseVersion() const {
    WorldMatrix();
    return _poseVersion;
}

Vec3 Node::WorldScale() const {
    return Parent() ? Parent()->WorldScale() * _localScale : _localScale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // World rotation is parent times local, and a unit quaternion's conjugate is its inverse, so
    // this cancels the parent's part.
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

void Node::RotateAround(Vec3 point, Vec3 axis, float angle) {
    const Quat turn = Math::AngleAxis(angle, axis);
    // A half turn about the vertical axis through x = 3 takes a node from x = 1 to x = 5.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 axes(WorldMatrix());
    // A zero scale on some axis leaves no inverse, so the answer is then the origin.
    return glm::determinant(axes) == 0 ? Vec3() : glm::inverse(axes) * (world - Position());
}

}  // namespace Platform
