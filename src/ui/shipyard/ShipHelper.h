#pragma once

#include "core/ModelNames.h"

namespace Moravel::Models {
struct ShopItem;
}

namespace Quorvane {

enum class ShipPriceType { Silver, Gold };

/// Any price but one in gold counts as silver.
namespace ShipHelper {

/// A ship that the shipyard does not sell is logged.
ShipPriceType GetPriceTypeByShip(int shipId);
ShipPriceType GetPriceTypeByShip(const Models::ShopItem& shopItem);
/// Null, with an error in the log, for a ship that the shipyard does not sell.
const Models::ShopItem* FindShipyardItem(int shipId);

}  // namespace ShipHelper

}  // namespace Quorvane
