#pragma once

#include "backend/contracts/collections/Common.h"

/// One document for each currency exchange.
namespace Moravel::DataAccess::Contracts::Exchanges {

enum class ExchangePriceType { Gold, Silver, Time, Real };

struct ExchangePrice {
    int Price = 0;
    int Value = 0;
    JSON_MEMBERS(Price, Value)
};

struct Exchanges {
    String Id;
    ExchangePriceType SourcePrice{};
    ExchangePriceType TargetPrice{};
    List<ExchangePrice> Prices;
    JSON_MEMBERS_AS("_id, source, target, prices", Id, SourcePrice, TargetPrice, Prices)
};

}  // namespace Moravel::DataAccess::Contracts::Exchanges
