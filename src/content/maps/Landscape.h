#pragma once

#include "content/maps/Coast.h"
#include "content/maps/Regions.h"

namespace Quorvane {

/// The land, sea and sky of one scene, gathered before any of it is built.
class Landscape {
public:
    Landscape(const Region& region, const std::vector<IslandPlan>& islands);

    Coast coast;

    /// Adds land that can be seen but not reached, all round at about that distance.
    void RingHorizon(float distance);
    /// `shoreExtent` is the side of the square in which the sea has shallows and surf.
    void Build(Node& root, float shoreExtent) const;

private:
    void AddWildlife(Node& root) const;

    const Region& _region;
    std::vector<Island> _islands;
    std::vector<Island> _horizon;
};

/// A solid, sunlit model in a scene.
Node& AddProp(Node& root, std::string name, const MeshBuilder& model, Vec3 position = {});
/// Gulls circling a point.
Node& AddFlock(Node& root, Vec3 center, int count);

}  // namespace Quorvane
