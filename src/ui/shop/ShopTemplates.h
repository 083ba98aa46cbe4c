/*
 * Declares the call that registers the shop's layouts with Templates.
 */
#pragma once

#include "core/Game.h"

namespace Quorvane {

void RegisterShopTemplates(Templates& templates);

}  // namespace Quorvane
