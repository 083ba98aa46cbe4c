#pragma once

#include "backend/contracts/collections/Common.h"

/// One document for each battle mode.
namespace Moravel::DataAccess::Contracts::BattleModes {

using Effect = KindEffect;
using RewardMoney = KindAmount;

struct EffectList {
    List<Effect> Effects;
    String Type;
    JSON_MEMBERS(Effects, Type)
};

struct Rewards {
    double Experience = 0;
    double Silver = 0;
    String Type;
    std::optional<RewardMoney> Reward;
    JSON_MEMBERS(Experience, Silver, Type, Reward)
};

struct RewardPart {
    List<Contracts::BattleModes::Rewards> Rewards;
    String Type;
    JSON_MEMBERS(Rewards, Type)
};

struct Main {
    std::optional<RewardPart> Casual;
    std::optional<RewardPart> Premium;
    JSON_MEMBERS(Casual, Premium)
};

struct Morale {
    double Award = 0;
    int Value = 0;
    JSON_MEMBERS(Award, Value)
};

struct Condition {
    String Path;
    String Type;
    int Value = 0;
    JSON_MEMBERS(Path, Type, Value)
};

struct Special {
    std::optional<Contracts::BattleModes::Condition> Condition;
    std::optional<RewardMoney> Reward;
    String Type;
    JSON_MEMBERS(Condition, Reward, Type)
};

struct Awards {
    std::optional<EffectList> Effects;
    std::optional<Contracts::BattleModes::Main> Main;
    List<Contracts::BattleModes::Morale> Morale;
    std::optional<EffectList> PremiumEffects;
    std::optional<Contracts::BattleModes::Special> Special;
    JSON_MEMBERS(Effects, Main, Morale, PremiumEffects, Special)
};

struct BattleModes {
    String Id;
    int BattleModesId = 0;
    std::optional<Contracts::BattleModes::Awards> Awards;
    bool Bots = false;
    List<int> Fleet;
    bool FriendlyFire = false;
    int ChooseTime = 0;
    int GatheringTime = 0;
    int LoadingTime = 0;
    int MatchTime = 0;
    int MaxPlayers = 0;
    int MinPlayers = 0;
    int MoraleDec = 0;
    String Name;
    int StartTime = 0;
    JSON_MEMBERS_AS(
        "_id, id, awards, bots, fleet, friendlyFire, chooseTime, gatheringTime, loadingTime, matchTime, maxPlayers, "
        "minPlayers, moraleDec, name, startTime",
        Id, BattleModesId, Awards, Bots, Fleet, FriendlyFire, ChooseTime, GatheringTime, LoadingTime, MatchTime,
        MaxPlayers, MinPlayers, MoraleDec, Name, StartTime)
};

}  // namespace Moravel::DataAccess::Contracts::BattleModes
