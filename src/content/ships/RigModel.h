#pragma once

#include "content/modelling/MeshBuilder.h"
#include "content/ships/SailPlan.h"

namespace Quorvane {

/// The masts with their tops, and the bowsprit.
MeshBuilder BuildMasts(const HullForm& form, const SailPlan& plan, ModelDetail detail);
MeshBuilder BuildYards(const HullForm& form, const SailPlan& plan, ModelDetail detail);
/// Shrouds, stays and braces, for the rope shader.
MeshBuilder BuildRigging(const HullForm& form, const SailPlan& plan, ModelDetail detail);

/// One group of sails, set; the blend shape furls them.
MeshBuilder BuildSails(const HullForm& form, const SailPlan& plan, int group, ModelDetail detail);
/// A flag at each masthead.
MeshBuilder BuildFlags(const SailPlan& plan);

}  // namespace Quorvane
