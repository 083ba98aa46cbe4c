#pragma once

#include "model/rules/Price.h"
#include "model/state/Player.h"

namespace Moravel::Models {

/// A resource that is meant to recover with time. The data declares one, morale, but no rule drives it.
struct ResourceData {
    std::string Path;
    int Maximum = 0;
    int Default = 0;
    JSON_MEMBERS(Path, Maximum, Default)
};

struct RecoveryResource : ResourceData {
    /// What is stored at `Path`, or `Default`: resources do not recover over time.
    int GetValue(const PlayerData& player) const;
    TransactionResult Change(PlayerData&, int /*count*/) const { return TransactionResult::Fail(); }
};

/// What the player document would keep of a recovering resource.
struct RecoveryResourceValue {
    DateTime Time;
    std::string Path;
    RecoveryResource Resource;
    JSON_MEMBERS(Time, Path)

    int GetValue(const PlayerData&) const { return 0; }
    void Change(PlayerData&, int /*count*/) {}
};

struct MoravelResources {
    RecoveryResource Morale;
    std::vector<::Contracts::ConsumableResource> Consumables;  // By ConsumeType.
    JSON_MEMBERS(Morale, Consumables)
};

struct RestoreMoraleData {
    PricePtr Price;
    JSON_MEMBERS(Price)
};

struct Procedures {
    RestoreMoraleData BuyMorale;
    JSON_MEMBERS(BuyMorale)
};

/// A plain bundle of amounts.
struct RewardsData {
    int exp = 0;
    State::Money money;
    State::Chests chests;
    ::Contracts::Consumables consumables;
    JSON_MEMBERS(exp, money, chests, consumables)
};

}  // namespace Moravel::Models
