#pragma once

#include "backend/contracts/collections/Common.h"

/// One document with the priced procedures.
namespace Moravel::DataAccess::Contracts::Procedures {

using Price = KindAmount;

struct BuyMorale {
    std::optional<Contracts::Procedures::Price> Price;
    JSON_MEMBERS(Price)
};

struct Procedures {
    String Id;
    int ProcedureId = 0;
    std::optional<Contracts::Procedures::BuyMorale> BuyMorale;
    JSON_MEMBERS_AS("_id, id, buyMorale", Id, ProcedureId, BuyMorale)
};

}  // namespace Moravel::DataAccess::Contracts::Procedures
