#pragma once

#include "backend/contracts/collections/Common.h"

/// One document for each nation.
namespace Moravel::DataAccess::Contracts::Nations {

using Condition = FlagCondition;

struct Nations {
    String Id;
    int NationId = 0;
    std::optional<Contracts::Nations::Condition> Condition;
    String Name;
    int Sort = 0;
    JSON_MEMBERS_AS("_id, id, condition, name, sort", Id, NationId, Condition, Name, Sort)
};

}  // namespace Moravel::DataAccess::Contracts::Nations
