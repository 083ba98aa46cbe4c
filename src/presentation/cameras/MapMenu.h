#pragma once

#include "core/components/Map.h"

namespace Quorvane {

/// The map of the port, where one of the player's ships lies on show.
// TODO: showing the ship.
class MapMenu : public MapBase {
public:
    // Set by the scene.
    Ref<Node> shipSlot;
    Ref<Node> foamSlot;

    Node& ShipSlot() const { return *shipSlot; }
    /// Throws for a ship that the static data does not have.
    void ViewShip(int /*id*/) {}
};

}  // namespace Quorvane
