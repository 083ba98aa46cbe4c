/*
 * Walls the battle area in with four tall, thin box colliders on the `IslandPerimeter` layer.
 */
#include "battle/MapBattle.h"
#include "core/Layers.h"
#include "platform/physics/Collider.h"

namespace Quorvane {
namespace {

constexpr float BoundWidth = 0.1f;
constexpr float BoundHeight = 1000;

}  // namespace

void MapBattle::CreateBoundBoxes() {
    bounds = GetNode().AddChild("Bounds");
    bounds->SetLayer(Layers::IslandPerimeter);
    for (const Vec3& side : {Math::Right, -Math::Right, Math::Forward, -Math::Forward}) {
        Node& box = bounds->AddChild("Box");
        // Multiplying by the side keeps one axis: for a map of 1000 by 600, `Forward` gives z =
        // 300.
        box.SetLocalPosition(side * Vec3(mapSize.x, 0, mapSize.y) / 2.f);
        box.Add<BoxCollider>().size =
            side.x != 0 ? Vec3(BoundWidth, BoundHeight, mapSize.y) : Vec3(mapSize.x, BoundHeight, BoundWidth);
    }
}

}  // namespace Quorvane
