/*
 * Declares the call that adds the tutorial's layouts to `templates`.
 */
#pragma once

#include "core/Game.h"

namespace Quorvane {

void RegisterTutorialUITemplates(Templates& templates);

}  // namespace Quorvane
