#pragma once

#include "backend/contracts/collections/Common.h"

/// One document with the four chests.
namespace Moravel::DataAccess::Contracts::Chests {

using Bonus = KindAmount;
using Price = KindAmount;

struct Reward {
    String Model;
    String Type;
    String Kind;
    Models::JsonValue Value;
    JSON_MEMBERS(Model, Type, Kind, Value)
};

struct RewardInfo {
    std::optional<Contracts::Chests::Reward> Reward;
    String Type;
    double Weight = 0;
    JSON_MEMBERS(Reward, Type, Weight)
};

struct RewardList {
    String Random;
    List<RewardInfo> Rewards;
    String Type;
    JSON_MEMBERS(Random, Rewards, Type)
};

struct Chest {
    std::optional<Contracts::Chests::Bonus> Bonus;
    String Name;
    std::optional<Contracts::Chests::Price> Price;
    std::optional<RewardList> Reward;
    JSON_MEMBERS(Bonus, Name, Price, Reward)
};

struct VipChest {
    String Name;
    std::optional<Contracts::Chests::Price> Price;
    std::optional<RewardList> Reward;
    JSON_MEMBERS(Name, Price, Reward)
};

struct Chests {
    String Id;
    int ChestId = 0;
    std::optional<Chest> Bronze;
    std::optional<Chest> Gold;
    std::optional<Chest> Silver;
    std::optional<VipChest> Vip;
    JSON_MEMBERS_AS("_id, id, bronze, gold, silver, vip", Id, ChestId, Bronze, Gold, Silver, Vip)
};

}  // namespace Moravel::DataAccess::Contracts::Chests
