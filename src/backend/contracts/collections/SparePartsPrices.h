/*
 * Describes a ship's spare part prices as three tables, one with integer values and two with text
 * values.
 */
#pragma once

#include "backend/contracts/collections/Common.h"

/// One document for each ship.
namespace Moravel::DataAccess::Contracts::SparePartsPrices {

struct SparePartPrice {
    Guid Id;
    int ShipId = 0;
    KeyValue<int> SizeByGold;
    KeyValue<String> SizeByPartIapKey;
    KeyValue<String> SizeByFullIapKey;
    // Two stored names differ from their members: "partIAPKey" fills SizeByPartIapKey and
    // "fullIAPKey" fills SizeByFullIapKey.
    JSON_MEMBERS_AS("_id, shipId, sizeByGold, partIAPKey, fullIAPKey", Id, ShipId, SizeByGold, SizeByPartIapKey,
                    SizeByFullIapKey)
};

}  // namespace Moravel::DataAccess::Contracts::SparePartsPrices
