#pragma once

#include "model/rules/Reward.h"
#include "model/rules/Trigger.h"

namespace Moravel::Models {

struct LevelData {
    int Exp = 0;  // At which the level is reached.
    RewardPtr Reward;
    JSON_MEMBERS(Exp, Reward)
};

/// The player levels by number, from 0.
struct LevelsData : std::map<int, LevelData> {
    int Max = 0;  // How many there are.

    /// The level that an amount of experience is worth. A gap in the numbers ends the table.
    int GetLevel(int exp) const;
    const LevelData* Find(int level) const;
    void ReadJson(JsonView json, JsonProfile profile);
};

struct AchievementDataLevel {
    std::shared_ptr<const ReferenceTrigger> Trigger;
    RewardPtr Reward;
    JSON_MEMBERS(Trigger, Reward)
};

struct AchievementData {
    std::vector<AchievementDataLevel> Levels;
    std::string Path;  // Of its state in the player document.
    std::string Name;
    JSON_MEMBERS(Levels, Path, Name)

    /// Awards every level newly reached; fails when there is none.
    TransactionResult Check(PlayerData& player) const;
};

struct AchievementsData : JsonTable<AchievementData> {};

}  // namespace Moravel::Models
