#pragma once

#include <vector>

#include "content/maps/Island.h"
#include "content/maps/Seascape.h"

namespace Quorvane {

/// All the land of a map, seen from above.
class Coast {
public:
    struct Outline {
        std::vector<Vec2> points;
        float height = 0;
        /// Metres of pale water around it.
        float shallows = 0;
    };

    void Add(Outline outline);
    void Add(const Island& island) { Add({island.Shoreline(), island.Plan().height, island.Form().shallows}); }

    /// Metres to the nearest shore, negative on land, and at most `limit`.
    float DistanceAt(Vec2 point, float limit) const;

    /// For the sea's shader, over a square of that side around the origin.
    ShoreMap MakeShoreMap(float extent) const;
    /// A chart of a square of that side around the origin, north up.
    Bitmap DrawChart(float extent, const Landform& landform) const;

private:
    struct Shore : Outline {
        Vec2 min, max;

        float DistanceAt(Vec2 point, float limit) const;
    };

    std::vector<Shore> _shores;
};

/// An upright wall along an outline, for ships to slide on, as three corners for each triangle.
std::vector<Vec3> ShoreWall(const std::vector<Vec2>& outline);

/// Puts an island into a scene, with its trees and its collider.
void AddIsland(Node& root, const Island& island);
/// One that is only ever seen from afar.
void AddDistantIsland(Node& root, const Island& island);

}  // namespace Quorvane
