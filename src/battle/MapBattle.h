#pragma once

#include <vector>

#include "core/components/Map.h"

namespace Quorvane {

/// The map of a battle scene.
// TODO: only what bots ask of it is here.
class MapBattle : public MapBase {
public:
    // Set by the scene.
    Vec2 mapSize{1000, 1000};
    Ref<Node> botWaypointsParent;

    Vec3 MapCenter() const { return GetNode().Position(); }
    Vec2 MapSize() const { return mapSize; }
    Vec2 MapHalfSize() const { return mapSize / 2.f; }
    std::vector<Node*> BotWaypoints() const { return botWaypointsParent->Children(); }
};

}  // namespace Quorvane
