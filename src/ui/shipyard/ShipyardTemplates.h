/*
 * Declares the single call that registers all the shipyard's layouts.
 */
#pragma once

#include "core/Game.h"

namespace Quorvane {

void RegisterShipyardTemplates(Templates& templates);

}  // namespace Quorvane
