#pragma once

#include "backend/contracts/collections/Common.h"

/// One document with the counted awards.
namespace Moravel::DataAccess::Contracts::Awards {

using Price = ReferenceAmount;
using Reward = ModelAmount;
using PerDay = PeriodicCounter;
using UserViews = PeriodicCounter;
using DaysCounter = PlainCounter;
using RequirementCounter = PeriodicCounter;

struct Amount {
    int Maximum = 0;
    String Path;
    String Type;
    JSON_MEMBERS(Maximum, Path, Type)
};

struct PerPeriod {
    int Default = 0;
    int Increment = 0;
    int Maximum = 0;
    String Path;
    int Period = 0;
    String Type;
    JSON_MEMBERS(Default, Increment, Maximum, Path, Period, Type)
};

struct CountersPerPeriod {
    std::optional<Contracts::Awards::PerPeriod> PerPeriod;
    JSON_MEMBERS(PerPeriod)
};

struct Commercial {
    std::optional<CountersPerPeriod> Counters;
    std::optional<Contracts::Awards::Price> Price;
    std::optional<Contracts::Awards::Reward> Reward;
    JSON_MEMBERS(Counters, Price, Reward)
};

struct CountersPerDay {
    std::optional<Contracts::Awards::Amount> Amount;
    std::optional<Contracts::Awards::PerDay> PerDay;
    JSON_MEMBERS(Amount, PerDay)
};

struct PriceList {
    List<Price> Prices;
    String Type;
    JSON_MEMBERS(Prices, Type)
};

struct Corsair {
    std::optional<CountersPerDay> Counters;
    std::optional<PriceList> Price;
    std::optional<Contracts::Awards::Reward> Reward;
    JSON_MEMBERS(Counters, Price, Reward)
};

struct CountersViews {
    std::optional<Contracts::Awards::PerDay> PerDay;
    std::optional<Contracts::Awards::UserViews> UserViews;
    JSON_MEMBERS(PerDay, UserViews)
};

struct Daily {
    std::optional<Contracts::Awards::DaysCounter> DaysCounter;
    std::optional<Contracts::Awards::RequirementCounter> RequirementCounter;
    List<Reward> Rewards;
    JSON_MEMBERS(DaysCounter, RequirementCounter, Rewards)
};

struct FreeGold {
    std::optional<CountersViews> Counters;
    std::optional<PriceList> Price;
    std::optional<Contracts::Awards::Reward> Reward;
    JSON_MEMBERS(Counters, Price, Reward)
};

struct Awards {
    String Id;
    int AwardId = 0;
    std::optional<Contracts::Awards::Commercial> Commercial;
    std::optional<Corsair> Corsair7;
    std::optional<Corsair> Corsair21;
    std::optional<Contracts::Awards::Daily> Daily;
    std::optional<Contracts::Awards::FreeGold> FreeGold;
    JSON_MEMBERS_AS("_id, id, commercial, corsair7, corsair21, daily, freeGold", Id, AwardId, Commercial, Corsair7,
                    Corsair21, Daily, FreeGold)
};

}  // namespace Moravel::DataAccess::Contracts::Awards
