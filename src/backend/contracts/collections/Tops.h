/*
 * Describes the leaderboard record: damage, kills and wins share TopType, while team wins have a
 * type of their own. Each board carries its settings and a list of RewardList entries, which in
 * turn group rewards under a type.
 */
#pragma once

#include "backend/contracts/collections/Common.h"

/// One document with the four leaderboards.
namespace Moravel::DataAccess::Contracts::Tops {

using Condition = FlagCondition;
using Reward = KindAmount;

struct RewardList {
    List<Reward> Rewards;
    String Type;
    JSON_MEMBERS(Rewards, Type)
};

// Repeats the fields of TopType and adds Description. The two structs are not related by
// inheritance, so a change to a common field must be made in both.
struct Teamwins {
    int Awarded = 0;
    String Cache;
    std::optional<Contracts::Tops::Condition> Condition;
    String Description;
    DateTime FirstEnd;
    int MinScore = 0;
    String Name;
    String Path;
    int Period = 0;
    List<RewardList> Rewards;
    int Size = 0;
    JSON_MEMBERS(Awarded, Cache, Condition, Description, FirstEnd, MinScore, Name, Path, Period, Rewards, Size)
};

struct TopType {
    int Awarded = 0;
    String Cache;
    std::optional<Contracts::Tops::Condition> Condition;
    DateTime FirstEnd;
    int MinScore = 0;
    String Name;
    String Path;
    int Period = 0;
    List<RewardList> Rewards;
    int Size = 0;
    JSON_MEMBERS(Awarded, Cache, Condition, FirstEnd, MinScore, Name, Path, Period, Rewards, Size)
};

struct Tops {
    String Id;
    int TopId = 0;
    std::optional<TopType> Damage;
    std::optional<TopType> Kills;
    std::optional<Teamwins> TeamWins;
    std::optional<TopType> Wins;
    // TeamWins is stored as "teamwins", without an underscore.
    JSON_MEMBERS_AS("_id, id, damage, kills, teamwins, wins", Id, TopId, Damage, Kills, TeamWins, Wins)
};

}  // namespace Moravel::DataAccess::Contracts::Tops
