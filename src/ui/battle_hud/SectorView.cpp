/*
 * Places, paints and searches one firing sector. `Init` must come first after each spawn: it
 * builds the mesh, turns the node to the middle of the arc and allows `SetState`. A despawn hides
 * the view and closes `SetState` again. The search casts a box along a direction with its own
 * length and width, so it can reach beyond what is drawn.
 */
#include "ui/battle_hud/SectorView.h"

#include <stdexcept>

#include "ui/battle_hud/SectorMeshCache.h"

namespace Quorvane {
namespace {

constexpr float HeightAboveWater = 0.8f;

}  // namespace

void SectorView::Init(const SectorViewInitData& data) {
    _data = data;
    render->mesh = SectorMeshCache::GenerateQuadMesh(data.distNear, data.distFar, data.width);
    Paint(ViewState::Invisible);

    // An arc that spans the bow ends at a lower angle than it starts at.
    const float arc = data.angleMax - data.angleMin + (data.angleMin < data.angleMax ? 0 : 360);
    GetNode().SetLocalPosition({0, HeightAboveWater, 0});
    // From 300 to 60 degrees the arc is 60 - 300 + 360 = 120, and its middle is 360, straight over
    // the bow. Equal angles count as a full circle.
    GetNode().SetLocalEulerAngles({0, data.angleMin + arc / 2, 0});
    GetNode().SetTag("SectorViewTeam" + std::to_string(data.team));
    _inited = true;
}

void SectorView::SetState(ViewState value) {
    if (!_inited) throw std::logic_error("SectorView is not inited yet");
    // The value becomes an index into `materials`.
    if (static_cast<size_t>(value) >= StateCount) throw std::out_of_range("value");
    if (value != _state) Paint(value);
}

void SectorView::Paint(ViewState state) {
    _state = state;
    const MaterialPtr& material = materials.at(static_cast<size_t>(state));
    render->SetComponentEnabled(material != nullptr);
    if (material) render->SetSharedMaterial(material);
}

void SectorView::OnDespawn() {
    // Calls `Paint` directly, since `SetState` would throw on a view that was never initialised.
    Paint(ViewState::Invisible);
    _inited = false;
}

void SectorView::CastAlong(Vec3 direction, std::vector<RaycastHit>& results) {
    GetRaycastTargets(GetNode().Position(), _data.detectWidth, direction, collisionLayerMask, _data.detectLength,
                      results);
}

void SectorView::GetRaycastTargets(Vec3 start, float width, Vec3 direction, LayerMask castMask, float maxDistance,
                                   std::vector<RaycastHit>& results) {
    const float half = width / 2;
    // The box is a cube, and its centre starts half a width ahead: with a width of 60 it starts 30
    // metres along `direction`, so that the cube begins at `start` and not behind it.
    GetEngine().Get<PhysicsWorld>().BoxCastAll(start + direction * half, Vec3(half), direction, maxDistance, castMask,
                                               results);
    results.resize(std::min(results.size(), Max_Hits));
}

}  // namespace Quorvane
