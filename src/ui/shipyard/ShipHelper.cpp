/*
 * Sorts a ship's shop price into gold or silver, using the shipyard item that the backend holds
 * for her. The lookup by id logs a miss and settles on silver; otherwise the item goes to the
 * overload that reads its price.
 */
#include "ui/shipyard/ShipHelper.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Log.h"
#include "model/Names.h"

namespace Quorvane::ShipHelper {

ShipPriceType GetPriceTypeByShip(int shipId) {
    const auto* item = FindShipyardItem(shipId);
    return item ? GetPriceTypeByShip(*item) : ShipPriceType::Silver;
}

ShipPriceType GetPriceTypeByShip(const Models::ShopItem& shopItem) {
    const auto* money = dynamic_cast<const Models::MoneyPrice*>(shopItem.Price.get());
    return money && money->Kind == Models::MoneyKinds::Gold ? ShipPriceType::Gold : ShipPriceType::Silver;
}

const Models::ShopItem* FindShipyardItem(int shipId) {
    const auto* item = BackendServices::Backend().GetShipyardItemByShipId(shipId);
    if (!item) Log::Error("Cant get shipyard info for ship id = {}", shipId);
    return item;
}

}  // namespace Quorvane::ShipHelper
