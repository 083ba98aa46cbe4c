#pragma once

#include "battle_rules/contracts/BotSettings.h"
#include "model/json/JsonMembers.h"

namespace Moravel::Models {

/// The levels that a bot's part is drawn from. `Max` is exclusive, unless it equals `Min`.
struct BotPartData {
    int Min = 0;
    int Max = 0;
    JSON_MEMBERS(Min, Max)
};

/// The ship of a bot ("bot_ship"): the ship's id, and the range of each part's level.
struct BotShipData {
    int Id = 0;
    int Ship = 0;
    BotPartData Handweel;
    BotPartData Hull;
    BotPartData Sail;
    BotPartData Main;
    BotPartData Support;
    JSON_MEMBERS(Id, Ship, Handweel, Hull, Sail, Main, Support)
};

struct BotData {
    int Id = 0;
    std::string Name;
    int Power = 0;
    ::Contracts::ShipCategory Category{};
    double Accuracy = 0;
    BotShipData Ship;
    JSON_MEMBERS(Id, Name, Power, Category, Accuracy, Ship)
};

/// The bot ships of a matchmaking group or of a room.
struct BotRoomShips {
    int Mmg = 0;
    int RoomNumber = 0;
    std::vector<int> BotShipDataIds;
    JSON_MEMBERS(Mmg, RoomNumber, BotShipDataIds)
};

/// How bots are tuned for a player with this many battles.
struct BotSettings {
    int MinBattleCount = 0;
    int MaxBattleCount = 0;
    ::Contracts::BotParameters EnemiesParameter;
    ::Contracts::BotParameters FriendsParameter;
    int RespawnAbilityRuleId = 0;
    int RespawnCategoryRuleId = 0;
    JSON_MEMBERS(MinBattleCount, MaxBattleCount, EnemiesParameter, FriendsParameter, RespawnAbilityRuleId,
                 RespawnCategoryRuleId)
};

struct BotRespawnAbilityRuleData {
    int Id = 0;
    std::vector<::Contracts::ShipCategory> CanRespawnCategories;
    JSON_MEMBERS(Id, CanRespawnCategories)
};

struct BotRespawnCategoryRuleData {
    int Id = 0;
    std::vector<::Contracts::BotRespawnCategoryRule> Rules;
    JSON_MEMBERS(Id, Rules)
};

}  // namespace Moravel::Models
