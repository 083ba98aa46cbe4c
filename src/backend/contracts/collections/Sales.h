/*
 * Describes a starter sale and the counters kept beside it as nested optional data. A reader has
 * to test each level in turn, for example Starter and then Starter->Price, before using a value.
 */
#pragma once

#include "backend/contracts/collections/Common.h"

/// One document with the sale counters and the starter sale.
namespace Moravel::DataAccess::Contracts::Sales {

using Condition = OfferCondition;
using PerDay = PeriodicCounter;
using StarterSale = PlainCounter;
using Price = ReferenceAmount;
using Reward = KindAmount;

struct ConditionList {
    List<Condition> Conditions;
    String Type;
    JSON_MEMBERS(Conditions, Type)
};

struct Counters {
    std::optional<Contracts::Sales::PerDay> PerDay;
    std::optional<Contracts::Sales::StarterSale> StarterSale;
    JSON_MEMBERS_AS("per_day, starter_sale", PerDay, StarterSale)
};

struct RewardList {
    List<Reward> Rewards;
    String Type;
    JSON_MEMBERS(Rewards, Type)
};

// Condition holds a ConditionList, not the Condition alias, so single conditions are reached
// through Condition->Conditions. Price is a ReferenceAmount here, unlike the product price in
// Purchases.
struct Starter {
    std::optional<ConditionList> Condition;
    std::optional<Contracts::Sales::Price> Price;
    std::optional<RewardList> Reward;
    JSON_MEMBERS(Condition, Price, Reward)
};

struct Sales {
    String Id;
    int SaleId = 0;
    std::optional<Contracts::Sales::Counters> Counters;
    std::optional<Contracts::Sales::Starter> Starter;
    JSON_MEMBERS_AS("_id, id, counters, starter", Id, SaleId, Counters, Starter)
};

}  // namespace Moravel::DataAccess::Contracts::Sales
