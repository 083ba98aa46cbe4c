#pragma once

#include <array>
#include <vector>

#include "battle_rules/contracts/Enums.h"
#include "core/Layers.h"
#include "core/components/BaseObj.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"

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
class SectorView : public BaseObj {
public:
    enum class ViewState { Invisible, Loading, Prepare, Ready, OffTarget, OnTarget, EnemyOnTarget };
    static constexpr size_t StateCount = 7;
    static constexpr size_t Max_Hits = 30;

    // Set by the template.
    Ref<MeshRenderer> render;
    LayerMask collisionLayerMask = LayerBit(Layers::Hull);
    /// By `ViewState`. In a state without one nothing is drawn.
    std::array<MaterialPtr, StateCount> materials;

    void Init(const SectorViewInitData& data);
    bool Inited() const { return _inited; }
    Contracts::Enums::Broadside Broadside() const { return _data.broadside; }
    ViewState State() const { return _state; }
    /// Throws before `Init`.
    void SetState(ViewState value);

    virtual void GetRaycastTargets(std::vector<RaycastHit>& results) { CastAlong(GetNode().Forward(), results); }
    void GetRaycastTargets(Vec3 start, float width, Vec3 direction, LayerMask castMask, float maxDistance,
                           std::vector<RaycastHit>& results);

protected:
    void CastAlong(Vec3 direction, std::vector<RaycastHit>& results);

private:
    void OnSpawn() override { _inited = false; }
    void OnDespawn() override;
    void Paint(ViewState state);

    SectorViewInitData _data;
    ViewState _state = ViewState::Invisible;
    bool _inited = false;
};

class SectorViewTurnable;

void Lay(SectorView& view, Node& root);
void Lay(SectorViewTurnable& view, Node& root);

}  // namespace Quorvane
