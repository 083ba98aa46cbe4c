#pragma once

#include "content/maps/Island.h"
#include "content/maps/Seascape.h"

namespace Quorvane {

/// A part of the world: its weather, its coasts, and what people have built on them.
struct Region {
    Climate climate;
    Landform land;
    /// Crowns the first island of a map.
    MeshBuilder (*landmark)();
    /// How tall the land on the horizon stands, in metres.
    float horizonHeight;
    bool misty = false;
};

namespace Regions {

/// Sand and palms under a high sun.
const Region& Tropics();
/// The same coast in the late afternoon.
const Region& HomeWaters();
/// Snowy peaks in cold, clear air.
const Region& Fjords();
/// Green cliffs in mist.
const Region& Highlands();
/// Limestone towers at sunset.
const Region& Karst();

}  // namespace Regions
}  // namespace Quorvane
