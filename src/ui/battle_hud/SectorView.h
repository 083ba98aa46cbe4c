#pragma once

#include <vector>

#include "battle_rules/contracts/Enums.h"
#include "core/Layers.h"
#include "core/components/BaseObj.h"
#include "platform/physics/PhysicsWorld.h"

namespace Quorvane {

/// Distances are in metres, angles in degrees from the bow.
struct SectorViewInitData {
    float distNear = 0;
    float distFar = 0;
    float angleMin = 0;
    float angleMax = 0;
    float width = 0;
    float detectLength = 0;
    float detectWidth = 0;
    int team = 0;
    Contracts::Enums::Broadside broadside{};
};

/// One firing sector, drawn on the water. It also finds the ships that lie in it.
// TODO: the mesh, the states and their materials.
class SectorView : public BaseObj {
public:
    static constexpr size_t Max_Hits = 30;

    LayerMask collisionLayerMask = LayerBit(Layers::Hull);  // Set by the template.

    virtual void GetRaycastTargets(std::vector<RaycastHit>& results) { CastAlong(GetNode().Forward(), results); }
    void GetRaycastTargets(Vec3 start, float width, Vec3 direction, LayerMask castMask, float maxDistance,
                           std::vector<RaycastHit>& results) {
        GetEngine().Get<PhysicsWorld>().BoxCastAll(start + direction * (width / 2), Vec3(width / 2), direction,
                                                   maxDistance, castMask, results);
        results.resize(std::min(results.size(), Max_Hits));
    }

protected:
    void CastAlong(Vec3 direction, std::vector<RaycastHit>& results) {
        GetRaycastTargets(GetNode().Position(), _data.detectWidth, direction, collisionLayerMask, _data.detectLength,
                          results);
    }

    SectorViewInitData _data;
};

}  // namespace Quorvane
