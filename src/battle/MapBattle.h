#pragma once

#include <vector>

#include "core/components/Map.h"
#include "platform/widgets/Sprite.h"

namespace Quorvane {

/// The map of a battle scene.
// TODO: only what bots ask of it is here.
class MapBattle : public MapBase {
public:
    // Set by the scene.
    Vec2 mapSize{1000, 1000};
    /// A child for each team, with its spawn points below it.
    Ref<Node> teamSpawns;
    Ref<Node> botWaypointsParent;
    Sprite minimapSprite;
    /// Switched on by the tutorial.
    Ref<Node> marker_1_for_look, marker_2_for_look, marker_3_for_look, marker_1_for_ship, marker_2_for_ship;
    Ref<Node> flagAreas;
    Ref<Node> bounds;

    /// Walls the battle area in. The scene calls it.
    void CreateBoundBoxes();

    Vec3 MapCenter() const { return GetNode().Position(); }
    Vec2 MapSize() const { return mapSize; }
    Vec2 MapHalfSize() const { return mapSize / 2.f; }
    std::vector<Node*> BotWaypoints() const { return botWaypointsParent->Children(); }
};

}  // namespace Quorvane
