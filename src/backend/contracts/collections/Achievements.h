#pragma once

#include "backend/contracts/collections/Common.h"

/// One document with the three achievements.
namespace Moravel::DataAccess::Contracts::Achievements {

using Reward = KindAmount;
using Trigger = ReferenceAmount;

struct Level {
    std::optional<Contracts::Achievements::Reward> Reward;
    std::optional<Contracts::Achievements::Trigger> Trigger;
    JSON_MEMBERS(Reward, Trigger)
};

struct Achievement {
    List<Level> Levels;
    String Name;
    String Path;
    JSON_MEMBERS(Levels, Name, Path)
};

struct Achievements {
    String Id;
    int AchievementId = 0;
    std::optional<Achievement> Killer;
    std::optional<Achievement> Rich;
    std::optional<Achievement> Win;
    JSON_MEMBERS_AS("_id, id, killer, rich, win", Id, AchievementId, Killer, Rich, Win)
};

}  // namespace Moravel::DataAccess::Contracts::Achievements
