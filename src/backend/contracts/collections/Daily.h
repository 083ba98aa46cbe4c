#pragma once

#include "backend/contracts/collections/Common.h"

/// One document with the daily tasks.
namespace Moravel::DataAccess::Contracts::Daily {

using Reward = KindAmount;

struct Trigger {
    String Path;
    String Reference;
    String Type;
    int Value = 0;
    JSON_MEMBERS(Path, Reference, Type, Value)
};

struct Quest {
    List<std::string> Labels;
    String Name;
    std::optional<Contracts::Daily::Reward> Reward;
    std::optional<Contracts::Daily::Trigger> Trigger;
    int Weight = 0;
    JSON_MEMBERS(Labels, Name, Reward, Trigger, Weight)
};

struct Tasks {
    std::optional<Quest> Damage;
    std::optional<Quest> Kill;
    std::optional<Quest> OpenBronze;
    std::optional<Quest> SpendPlank;
    JSON_MEMBERS_AS("damage_1, kill_1, open_bronze_1, spend_plank_1", Damage, Kill, OpenBronze, SpendPlank)
};

struct Daily {
    String Id;
    int DailyId = 0;
    int MaxCount = 0;
    String Name;
    int ReplaceTime = 0;
    std::optional<Contracts::Daily::Tasks> Tasks;
    JSON_MEMBERS_AS("_id, id, maxCount, name, replaceTime, tasks", Id, DailyId, MaxCount, Name, ReplaceTime, Tasks)
};

}  // namespace Moravel::DataAccess::Contracts::Daily
