#pragma once

#include "backend/contracts/collections/Common.h"

/// One document for each bot. `ShipBot::Null` is the hull.
namespace Moravel::DataAccess::Contracts::Bots {

using Effect = KindEffect;

struct EffectList {
    List<Effect> Effects;
    String Type;
    JSON_MEMBERS(Effects, Type)
};

struct ItemInfo {
    int ItemId = 0;
    int Weight = 0;
    JSON_MEMBERS_AS("id, weight", ItemId, Weight)
};

struct ItemSpecification {
    int Max = 0;
    int Min = 0;
    JSON_MEMBERS(Max, Min)
};

struct ShipBot {
    List<ItemInfo> Flag;
    std::optional<ItemSpecification> Handweel;
    std::optional<ItemSpecification> Null;
    int ShipId = 0;
    std::optional<ItemSpecification> Main;
    std::optional<ItemSpecification> Sail;
    int Ship = 0;
    List<ItemInfo> Skin;
    std::optional<ItemSpecification> Support;
    std::optional<EffectList> Effect;
    JSON_MEMBERS_AS("flag, handweel, hull, id, main, sail, ship, skin, support, effect", Flag, Handweel, Null, ShipId,
                    Main, Sail, Ship, Skin, Support, Effect)
};

struct Bots {
    String Id;
    int BotId = 0;
    double Accuracy = 0;
    int Category = 0;
    String Name;
    int Power = 0;
    std::optional<ShipBot> Ship;
    String Tutorial;
    JSON_MEMBERS_AS("_id, id, accuracy, category, name, power, ship, tutorial", Id, BotId, Accuracy, Category, Name,
                    Power, Ship, Tutorial)
};

}  // namespace Moravel::DataAccess::Contracts::Bots
