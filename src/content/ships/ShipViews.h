#pragma once

#include <vector>

#include "presentation/views/ViewRecords.h"

namespace Quorvane {

/// The battle view and the port view of every ship.
void RegisterShipViews(Templates& templates);

/// A template for each kind of gun that the ships' anchors name.
std::vector<GunViewData> GunViews();

}  // namespace Quorvane
