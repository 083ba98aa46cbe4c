/*
 * Stands a flat mesh up along one edge of the map, then each frame sets its opacity from the
 * tracked node's place. `Init` must run before anything is tracked.
 */
#include "battle/MapEdgeView.h"

#include "base/Format.h"
#include "battle/BattleServices.h"
#include "battle/MapBattle.h"
#include "platform/render/Renderer.h"

namespace Quorvane {

using Contracts::Enums::Broadside;

void MapEdgeView::OnCreate() {
    _render = GetNode().Get<Renderer>();
}

MapEdgeView& MapEdgeView::Init(Broadside side, Node& track) {
    if (side >= Broadside::MaxSide) throw std::invalid_argument(Format("Unknown Broadside \"{0}\"", side));
    const MapBattle* map = BattleServices::MapBattle();
    // Without a map nothing is tracked, so `OnFrame` leaves the material alone.
    if (!map) return *this;
    _track = track;
    _center = map->MapCenter();
    _halfSize = map->MapHalfSize();

    const bool acrossX = side == Broadside::Front || side == Broadside::Back;
    const float sign = side == Broadside::Front || side == Broadside::Right ? 1 : -1;
    const Vec3 outward = acrossX ? Vec3(_halfSize.x, 0, 0) : Vec3(0, 0, _halfSize.y);
    Node& node = GetNode();
    node.SetPosition(Vec3(_center.x, offsetY * scaleY, _center.z) + sign * outward);
    node.SetEulerAngles({90, acrossX ? 90 : 0, 0});
    // The edges at the ends of x run along z, hence the swapped sizes. A 1000 long edge with an
    // `edgeSize` of 10 is stretched 100 times.
    node.SetLocalScale({(acrossX ? map->MapSize().y : map->MapSize().x) / edgeSize, 1, scaleY});
    return *this;
}

float MapEdgeView::OpacityAt(Vec3 position) const {
    const Vec3 offset = position - _center;
    const float toEdges[] = {_halfSize.x - offset.x, _halfSize.x + offset.x, _halfSize.y - offset.z,
                             _halfSize.y + offset.z};
    // A negative distance means the ship is already outside, where the edge is fully opaque.
    // Inside, 50 from a single near edge with a `hideDistance` of 200 gives 0.75.
    if (std::ranges::min(toEdges) < 0) return 1;
    for (const float distance : toEdges) {
        if (distance < hideDistance) return 1 - distance / hideDistance;
    }
    return 0;
}

void MapEdgeView::OnFrame() {
    if (_track && _render) _render->SharedMaterial()->SetMainColor({1, 1, 1, OpacityAt(_track->Position())});
}

}  // namespace Quorvane
