#pragma once

#include "content/modelling/MeshBuilder.h"
#include "content/ships/HullForm.h"

namespace Quorvane {

/// The planked body: painted sides, decks, bulwarks, bulkheads and the transom.
MeshBuilder BuildHullShell(const HullForm& form, ModelDetail detail);

/// What is fixed to the body: gun ports, stern windows, lanterns, the head, the gear on deck.
MeshBuilder BuildHullFittings(const HullForm& form, ModelDetail detail);

}  // namespace Quorvane
