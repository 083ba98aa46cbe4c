/*
 * Declares the call that registers the port's layouts as templates.
 */
#pragma once

#include "core/Game.h"

namespace Quorvane {

void RegisterPortTemplates(Templates& templates);

}  // namespace Quorvane
