#pragma once

#include "battle_rules/contracts/BattleResult.h"
#include "model/rules/Message.h"
#include "model/state/CounterValues.h"
#include "model/state/StateShip.h"

namespace Moravel::Models {

// What the award programmes keep in the player document. A counter's value is absent until it first changes.

struct CommercialState {
    std::optional<TimeCounterValue> PerPeriod;
    JSON_MEMBERS(PerPeriod)
};

struct FreeGoldState {
    std::optional<PeriodCounterValue> Views;
    std::optional<PeriodCounterValue> PerDay;
    JSON_MEMBERS(Views, PerDay)
};

struct DailyState {
    int DailyId = 0;  // The set of gifts that the player follows.
    MaxCounterValue Day;
    PeriodCounterValue PerDay;
    JSON_MEMBERS(DailyId, Day, PerDay)
};

struct CorsairPatentState {
    int Amount = 0;
    std::optional<PeriodCounterValue> PerDay;
    JSON_MEMBERS(Amount, PerDay)
};

struct WinBonusState {
    std::optional<TimeCounterValue> PerPeriod;
    JSON_MEMBERS(PerPeriod)
};

struct AwardsState {
    CommercialState Commercial;
    FreeGoldState FreeGold;
    DailyState Daily;
    CorsairPatentState Corsair21;
    CorsairPatentState Corsair7;
    WinBonusState WinBonus;
    JSON_MEMBERS(Commercial, FreeGold, Daily, Corsair21, Corsair7, WinBonus)
};

struct SalesState {
    std::optional<PeriodCounterValue> PerDay;
    std::optional<MaxCounterValue> StarterCounter;
    JSON_MEMBERS(PerDay, StarterCounter)
};

struct ConsumablesStatistics : ::Contracts::Consumables {};

/// Chests opened.
struct ChestStatistics {
    int Vip = 0;
    int Gold = 0;
    int Silver = 0;
    int Bronze = 0;
    JSON_MEMBERS(Vip, Gold, Silver, Bronze)
};

struct ModeStatistic {
    int Kills = 0;
    int Wins = 0;
    JSON_MEMBERS(Kills, Wins)
};

struct ShipStatistic {
    int Battles = 0;
    int Damage = 0;
    int Kills = 0;
    int Wins = 0;
    int WinningStreak = 0;
    JSON_MEMBERS(Battles, Damage, Kills, Wins, WinningStreak)
};

namespace State {

struct Money {
    int Gold = 0;
    int Silver = 0;
    int Point = 0;
    JSON_MEMBERS(Gold, Silver, Point)
};

struct Premium {
    DateTime EndTime;
    JSON_MEMBERS(EndTime)

    bool IsActive(const PlayerData& player) const;
};

struct Bonuses {
    JSON_MEMBERS()
};

/// Unopened chests.
struct Chests {
    int Bronze = 0;
    int Silver = 0;
    int Gold = 0;
    int Vip = 0;
    JSON_MEMBERS(Bronze, Silver, Gold, Vip)
};

/// Lifetime figures. A date that was never set is the minimum date.
struct Statistics {
    DateTime InitializeTime;
    DateTime LastLoginTime;
    DateTime PreviousLastDonateTime;
    DateTime LastDonate;
    int SpentCents = 0;
    int Accuracy = 0;
    ConsumablesStatistics Consumables;  // Used up in battles.
    int Battles = 0;
    int Damage = 0;
    int Kills = 0;
    int Wins = 0;
    int WinningStreak = 0;  // Negative for losses in a row.
    int Hits = 0;
    int Shoots = 0;
    ChestStatistics Chests;
    std::map<int, ModeStatistic> Modes;
    std::map<int, ShipStatistic> Ships;
    JSON_MEMBERS(InitializeTime, LastLoginTime, PreviousLastDonateTime, LastDonate, SpentCents, Accuracy, Consumables,
                 Battles, Damage, Kills, Wins, WinningStreak, Hits, Shoots, Chests, Modes, Ships)
};

/// The typed view of the player document. What the document lacks reads as zero or empty.
struct Player {
    std::string Id;
    int Version = 0;
    std::string Region;
    int JoinCommunity = 0;  // How often the reward for joining the community was taken.
    int CurrentShip = 0;
    int Experience = 0;
    int AvailableSpawns = 0;
    std::string Email;
    std::string Name;
    State::Money Money;
    ::Contracts::Consumables Consumables;
    ::Contracts::Ammo Ammo;
    ::Contracts::Buffs Buffs;
    State::Bonuses Bonuses;
    State::Premium Premium;
    std::map<std::string, int> Randoms;
    State::Chests Chests;
    AwardsState Awards;
    SalesState Sales;
    std::map<int, StateShip> Ships;
    State::Statistics Statistics;
    std::vector<::Contracts::BattleStoreResult> BattleResults;  // Waiting to be paid.
    std::map<std::string, QuestState> Daily;
    std::map<std::string, QuestState> Quests;
    std::map<std::string, AchievementState> Achievements;
    std::map<std::string, TopStatePlayer> Tops;
    std::vector<MessagePtr> Messages;
    std::string Group;
    JSON_MEMBERS(Id, Version, Region, JoinCommunity, CurrentShip, Experience, AvailableSpawns, Email, Name, Money,
                 Consumables, Ammo, Buffs, Bonuses, Premium, Randoms, Chests, Awards, Sales, Ships, Statistics,
                 BattleResults, Daily, Quests, Achievements, Tops, Messages, Group)

    /// Null for a ship that the player neither owns nor has leased.
    const StateShip* FindShip(int shipId) const;
};

}  // namespace State
}  // namespace Moravel::Models
