#pragma once

#include "services/ads/AdPlacard.h"

namespace Quorvane {

/// The placard's look, which the theme alone knows.
void Lay(AdPlacard& placard, Node& root);

}  // namespace Quorvane
