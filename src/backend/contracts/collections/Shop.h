/*
 * Describes the stored shop record: two ids and an optional Ship1Buy, whose price and ship reward
 * can each be absent on their own.
 */
#pragma once

#include "backend/contracts/collections/Common.h"

/// One document with a single ship.
namespace Moravel::DataAccess::Contracts::Shop {

using Price = KindAmount;
using Reward = ShipModel;

struct ShipBuy {
    std::optional<Contracts::Shop::Price> Price;
    std::optional<Contracts::Shop::Reward> Reward;
    JSON_MEMBERS(Price, Reward)
};

struct Shop {
    String Id;
    int ShopId = 0;
    std::optional<ShipBuy> Ship1Buy;
    // Stored names pair with members by position, so "ship_1_buy", the third name, belongs to
    // Ship1Buy, the third member.
    JSON_MEMBERS_AS("_id, id, ship_1_buy", Id, ShopId, Ship1Buy)
};

}  // namespace Moravel::DataAccess::Contracts::Shop
