#pragma once

#include "base/Math.h"

/// Directions and distances on the sea's surface. A bearing is in degrees from the bow, clockwise seen from above.
namespace Quorvane::Bearings {

/// 0..360: ahead 0, starboard 90, astern 180, port 270.
inline float Of(Vec3 direction, Vec3 bow) {
    return Math::Repeat(Math::Yaw(direction) - Math::Yaw(bow), 360);
}

/// -180..180, positive to starboard.
inline float SignedOf(Vec3 direction, Vec3 bow) {
    return Math::DeltaAngle(Math::Yaw(bow), Math::Yaw(direction));
}

/// Both ends count. A range whose start is not below its end wraps through the bow.
inline bool InRange(float bearing, float start, float end) {
    return start < end ? bearing >= start && bearing <= end : bearing >= start || bearing <= end;
}

inline float SquaredDistance(Vec3 a, Vec3 b) {
    return Math::SqrLength(Math::Flat(b - a));
}

inline float Distance(Vec3 a, Vec3 b) {
    return std::sqrt(SquaredDistance(a, b));
}

/// How far to starboard (x) and how far ahead (y) a point lies at that distance and bearing.
inline Vec2 Offset(float distance, float bearing) {
    return distance * Vec2(std::sin(bearing * Math::Deg2Rad), std::cos(bearing * Math::Deg2Rad));
}

}  // namespace Quorvane::Bearings
