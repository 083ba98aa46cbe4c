/*
 * Declares the one call that adds the workshop's layouts to a registry.
 */
#pragma once

#include "core/Game.h"

namespace Quorvane {

void RegisterWorkshopTemplates(Templates& templates);

}  // namespace Quorvane
