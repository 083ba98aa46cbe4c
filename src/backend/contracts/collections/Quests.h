#pragma once

#include "backend/contracts/collections/Common.h"

/// One document with the quest chains.
namespace Moravel::DataAccess::Contracts::Quests {

struct Chain {
    String Name;
    JSON_MEMBERS(Name)
};

struct Quests {
    String Id;
    int QuestId = 0;
    std::optional<Chain> Chain1;
    JSON_MEMBERS_AS("_id, id, chain_1", Id, QuestId, Chain1)
};

}  // namespace Moravel::DataAccess::Contracts::Quests
