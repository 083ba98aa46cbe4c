#pragma once

// Bullet and the conversions to it. For this folder's own files only.

#include <btBulletDynamicsCommon.h>

#include "base/Math.h"

namespace Platform {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

/// An axis-aligned box that rules out most pairs before their shapes are compared.
struct RoughBounds {
    Vec3 min{};
    Vec3 max{};

    static RoughBounds Of(const btCollisionObject& object) {
        btVector3 low;
        btVector3 high;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
        return {FromBullet(low), FromBullet(high)};
    }
    RoughBounds Swept(Vec3 move) const { return {glm::min(min, min + move), glm::max(max, max + move)}; }
    bool Overlaps(const RoughBounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
};

}  // namespace Platform
