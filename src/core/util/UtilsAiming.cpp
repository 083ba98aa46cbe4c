/*
 * Shifts `dst` in x and z by a random offset that scales with its distance from `src`; its height
 * stays.
 */
#include "backend/Backend.h"
#include "core/util/Utils.h"

namespace Quorvane::Utils {

Vec3 DispersePoint(Vec3 src, Vec3 dst, Contracts::CannonballType type) {
    const float radius = glm::distance(src, dst) * static_cast<float>(App::Backend().GetDispersion(type));
    const Vec2 scatter = RandomHelper::Random().InsideUnitCircle() * radius;
    return dst + Vec3(scatter.x, 0, scatter.y);
}

}  // namespace Quorvane::Utils
