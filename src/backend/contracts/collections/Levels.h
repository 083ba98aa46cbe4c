#pragma once

#include "backend/contracts/collections/Common.h"

/// One document with the player's levels, in the text order of their keys.
namespace Moravel::DataAccess::Contracts::Levels {

using Reward = ModelAmount;

struct RewardList {
    List<Reward> Rewards;
    String Type;
    JSON_MEMBERS(Rewards, Type)
};

struct Level {
    int Exp = 0;
    std::optional<RewardList> Reward;
    JSON_MEMBERS(Exp, Reward)
};

struct Levels {
    String Id;
    int LevelId = 0;
    std::optional<Level> Level0;
    std::optional<Level> Level1;
    std::optional<Level> Level10;
    std::optional<Level> Level11;
    std::optional<Level> Level12;
    std::optional<Level> Level13;
    std::optional<Level> Level14;
    std::optional<Level> Level15;
    std::optional<Level> Level16;
    std::optional<Level> Level17;
    std::optional<Level> Level18;
    std::optional<Level> Level19;
    std::optional<Level> Level2;
    std::optional<Level> Level20;
    std::optional<Level> Level21;
    std::optional<Level> Level22;
    std::optional<Level> Level23;
    std::optional<Level> Level24;
    std::optional<Level> Level3;
    std::optional<Level> Level4;
    std::optional<Level> Level5;
    std::optional<Level> Level6;
    std::optional<Level> Level7;
    std::optional<Level> Level8;
    std::optional<Level> Level9;
    int Max = 0;
    JSON_MEMBERS_AS(
        "_id, id, 0, 1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 20, 21, 22, 23, 24, 3, 4, 5, 6, 7, 8, 9, max", Id,
        LevelId, Level0, Level1, Level10, Level11, Level12, Level13, Level14, Level15, Level16, Level17, Level18,
        Level19, Level2, Level20, Level21, Level22, Level23, Level24, Level3, Level4, Level5, Level6, Level7, Level8,
        Level9, Max)
};

}  // namespace Moravel::DataAccess::Contracts::Levels
