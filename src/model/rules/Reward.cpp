/*
 * Writes what the player wins into the player document. Callers with a reward that may be null go
 * through GiveReward, and a purchase goes through PayAndAward, which pays first and awards only if
 * that succeeded. Stocks named by `Kind` share `AddTo`, ships and skins edit the ship's record,
 * and an experience award can set off further rewards for the levels it passes. Sums on stocks,
 * experience and leased battles saturate instead of overflowing.
 */
#include "model/rules/Reward.h"

#include "battle_rules/contracts/Saturate.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"

namespace Moravel::Models {

using ::Contracts::SaturatingAdd;

TransactionResult Reward::Award(PlayerData&, const AwardOptions&) const {
    return TransactionResult::Fail("Award Failed");
}

TransactionResult GiveReward(const RewardPtr& reward, PlayerData& player, const AwardOptions& options) {
    // A null reward borrows the base class's refusal, so it fails just as an unknown kind does.
    return reward ? reward->Award(player, options) : Reward().Award(player);
}

TransactionResult PayAndAward(const PricePtr& price, const RewardPtr& reward, PlayerData& player) {
    TransactionResult result = PayPrice(price, player);
    if (result.Success) result += GiveReward(reward, player);
    return result;
}

TransactionResult ResourceReward::AddTo(PlayerData& player, std::string_view record) const {
    // The optional tells a stock that is missing from one that stands at 0: the first stays
    // missing, the second grows.
    return player.Transaction<std::optional<int>>(fmt::format("{}/{}", record, Kind), [&](std::optional<int> stored) {
        return stored ? std::optional(SaturatingAdd(*stored, Value)) : std::nullopt;
    });
}

MoneyReward::MoneyReward(std::string kind, int value) {
    Type = RewardTypes::Money;
    Kind = std::move(kind);
    Value = value;
}

TransactionResult MoneyReward::Award(PlayerData& player, const AwardOptions&) const {
    return AddTo(player, "money");
}

TransactionResult AmmoReward::Award(PlayerData& player, const AwardOptions&) const {
    return AddTo(player, "ammo");
}

TransactionResult BuffReward::Award(PlayerData& player, const AwardOptions&) const {
    return AddTo(player, "buffs");
}

TransactionResult ConsumableReward::Award(PlayerData& player, const AwardOptions&) const {
    return AddTo(player, "consumables");
}

TransactionResult ChestReward::Award(PlayerData& player, const AwardOptions&) const {
    // Reads a plain int, unlike `AddTo`, so there is no refusal here for a kind the player has not
    // held before.
    return player.Transaction<int>("chests/" + Kind, [&](int stored) { return SaturatingAdd(stored, Value); });
}

TransactionResult ExperienceReward::Award(PlayerData& player, const AwardOptions&) const {
    const LevelsData& levels = player.Common().Levels;
    const int level = player.GetLevel();
    // Tested before anything is written, so at the last level the experience stays as it was.
    if (level >= levels.Max - 1) return TransactionResult::Fail("Starting level is higher or equal to Max levels");

    const int experience = SaturatingAdd(player.Read<int>("experience"), Value);
    TransactionResult result = player.Update("experience", experience);
    // `level` was taken before the write, so the loop covers just the levels gained: going from 3
    // to 5 awards 4 and then 5, and staying at 3 awards nothing. These rewards get default
    // options, not the caller's.
    for (int reached = level + 1, last = levels.GetLevel(experience); reached <= last; ++reached) {
        if (const RewardPtr& reward = levels.at(reached).Reward) result += reward->Award(player);
    }
    return result;
}

TransactionResult PremiumReward::Award(PlayerData& player, const AwardOptions&) const {
    return player.Transaction<State::Premium>("premium", [&](State::Premium premium) {
        // Counting from the later of the two times keeps what is left and ignores a past end: 100
        // seconds left plus 3600 end 3700 from now, while a premium that ran out yesterday ends
        // 3600 from now.
        premium.EndTime = std::max(premium.EndTime, player.Now()).AddSeconds(Value);
        return premium;
    });
}

bool ShipBuyReward::Can(const PlayerData& player) const {
    const auto ship = player.Read<std::optional<StateShip>>(ShipPath(Model));
    // Battles of 0 or more mean a lease, which can still be turned into a purchase; below zero the
    // ship is owned.
    return !ship || (player.Common().GetShipDataSafe(Model) && ship->Battles >= 0);
}

TransactionResult ShipBuyReward::Award(PlayerData& player, const AwardOptions&) const {
    const bool owned = player.Read<int>(ShipPath(Model, "battles")) < 0;
    // The whole record is replaced by the template, so the lease's count of battles goes with it.
    TransactionResult result =
        owned ? TransactionResult::Fail() : player.Update(ShipPath(Model), player.Common().StateShipData);
    result.Message = result.Success ? "Ship purchased" : "Ship already purchased";
    return result;
}

TransactionResult ShipRentReward::Award(PlayerData& player, const AwardOptions&) const {
    using Ship = std::optional<StateShip>;
    TransactionResult result = player.Transaction<Ship>(ShipPath(Model), [&](Ship ship) -> Ship {
        if (!ship) {
            ship = player.Common().StateShipData;
            ship->Battles = 0;  // The template is that of an owned ship.
        }
        // This has to come before the sum, which would turn the mark of an owned ship into a
        // number of battles. For a lease, 2 battles left plus 5 make 7.
        if (ship->Battles == StateShip::Owned) return std::nullopt;
        ship->Battles = SaturatingAdd(ship->Battles, Battles);
        return ship;
    });
    result.Message = result.Success ? "Ship leased" : "You already got it ship";
    return result;
}

bool SkinReward::Can(const PlayerData& player) const {
    // An owned ship has a negative count and passes; a lease with no battles left does not.
    return player.Read<int>(ShipPath(Ship, "battles")) != 0;
}

bool SkinReward::IsOwned(const PlayerData& player) const {
    return std::ranges::count(player.Read<std::vector<int>>(ShipPath(Ship, Kind)), Effect) > 0;
}

TransactionResult SkinReward::Award(PlayerData& player, const AwardOptions&) const {
    // Keeps each skin in the list at most once.
    if (IsOwned(player)) return TransactionResult::Fail("Transaction failed");
    return player.Transaction<std::vector<int>>(ShipPath(Ship, Kind), [&](std::vector<int> owned) {
        owned.push_back(Effect);
        return owned;
    });
}

TransactionResult CounterReward::Award(PlayerData& player, const AwardOptions&) const {
    const auto counter = player.Common().ReadAward<CounterPtr>(Reference);
    // Nothing given is a failure, so that whatever was paid for it is refused with it.
    return counter ? counter->Change(player, Value) : TransactionResult::Fail("Transaction failed");
}

}  // namespace Moravel::Models
