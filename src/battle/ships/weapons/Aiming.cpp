/*
 * Works out where a shot lands around its aim point and whether something she must not hit stands
 * before the target.
 */
#include "battle/ships/weapons/Aiming.h"

#include <algorithm>

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "battle/ships/Ship.h"
#include "battle/ships/ShipCollider.h"
#include "core/util/Utils.h"
#include "platform/physics/PhysicsWorld.h"

namespace Quorvane::Utils {

Vec3 DispersePoint(Vec3 src, Vec3 dst, Contracts::CannonballType type) {
    // The dispersion is a share of the distance: 0.02 at 500 units gives a radius of 10. The
    // offset goes to x and z, so the aim point keeps its height.
    const float radius = glm::distance(src, dst) * static_cast<float>(BackendServices::Backend().GetDispersion(type));
    const Vec2 scatter = RandomHelper::Random().InsideUnitCircle() * radius;
    return dst + Vec3(scatter.x, 0, scatter.y);
}

bool AreShotObstacles(Ship& me, Ship& enemy) {
    constexpr float SightHeight = 7;
    const Vec3 from = me.GetNode().Position();
    const Vec3 way = enemy.GetNode().Position() - from;
    std::vector<RaycastHit> hits;
    Host().Get<PhysicsWorld>().RaycastAll(from + Math::Up * SightHeight, way, glm::length(Math::Flat(way)),
                                          DefaultRaycastLayers, hits);
    // All hits are looked at, as an enemy hull or her own may come before the land or friend that
    // blocks the shot.
    return std::ranges::any_of(hits, [&me](const RaycastHit& hit) {
        const auto* part = hit.node->Get<ShipCollider>();
        const Ship* ship = part ? part->Ship() : nullptr;
        // The ray may leave through her own rigging.
        return hit.node->Layer() == Layers::Ground || (ship && ship != &me && !me.IsEnemy(*ship));
    });
}

}  // namespace Quorvane::Utils
