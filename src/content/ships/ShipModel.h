#pragma once

#include <map>

#include "content/ships/SailPlan.h"
#include "platform/render/Mesh.h"

namespace Quorvane {

/// The meshes of one ship at one level of detail.
struct ShipModel {
    ShipModel(const ShipDesign& design, ModelDetail detail);

    /// With the masts and the bowsprit, so that its bounds are the ship's length, beam and height.
    MeshPtr hull;
    MeshPtr yards;
    /// Null for a far model.
    MeshPtr rigging;
    /// A group may be empty.
    std::array<MeshPtr, SailGroups> sails;
};

/// Builds a ship's model under `root`, as the children "hull", "yards", "rigging" and one for each group of sails.
/// The sails are set. Ships of one design share their meshes.
void AddShipModel(Node& root, const ShipDesign& design, ModelDetail detail);
/// The flags at the mastheads.
void AddShipFlags(Node& root, const ShipDesign& design);
/// The broken water along the waterline, and the shade of the hull on the sea.
void AddShipWash(Node& root, const ShipDesign& design);

/// Registers the sprite "<name>_icon" of every ship: a picture of its model, taken when first shown.
void RegisterShipIcons(Engine& engine);

}  // namespace Quorvane
