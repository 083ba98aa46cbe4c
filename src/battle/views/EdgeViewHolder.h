#pragma once

#include <vector>

#include "core/Game.h"

namespace Quorvane {

class MapEdgeView;
class Match;
class PlayersHolder;
class Ship;

/// Puts up the four markers of the battle area's edge for each ship that the player sails, until the match ends.
class EdgeViewHolder : public Lifetime {
public:
    EdgeViewHolder(Match& match, PlayersHolder& players);

private:
    void OnShipAdded(Ship& ship);
    void OnFinishMatch();

    std::vector<Ref<MapEdgeView>> _edgeViews;
};

}  // namespace Quorvane
