#pragma once

#include "base/Guid.h"
#include "model/ModelFwd.h"
#include "model/Names.h"
#include "model/TransactionResult.h"

#include <optional>

namespace Contracts {
struct BattleStatistics;
}

namespace Moravel::Models {

struct MultiplierAward;

namespace RewardTypes {
inline constexpr char And[] = "and";
inline constexpr char Money[] = "money";
inline constexpr char Ship[] = "ship";
inline constexpr char ShipRent[] = "ship_rent";
inline constexpr char Chest[] = "chest";
inline constexpr char Experience[] = "experience";
inline constexpr char Counter[] = "counter";
inline constexpr char Premium[] = "premium";
inline constexpr char Consumable[] = "consumable";
inline constexpr char Ammo[] = "ammo";
inline constexpr char Buff[] = "buff";
inline constexpr char Weight[] = "weight";
inline constexpr char Roulette[] = "roulette";
inline constexpr char Skin[] = "skin";
inline constexpr char RangeMoney[] = "range_money";
inline constexpr char Condition[] = "condition";
inline constexpr char BattleDamage[] = "battle_damage";
inline constexpr char BattleKills[] = "battle_kills";
inline constexpr char ShipPart[] = "shippart";
}  // namespace RewardTypes

/// What the roulette and the battle kinds need beyond the player.
struct AwardOptions {
    std::optional<int> Range;  // The roll that the backend drew.
    const ::Contracts::BattleStatistics* Statistics = nullptr;
    const MultiplierAward* Multiplier = nullptr;
};

/// What the player receives. The base stands for an unknown kind, and cannot be awarded.
/// Compound rewards never roll back: what they wrote before a failing step stays written.
struct Reward {
    std::string Type;
    JSON_MEMBERS(Type)
    JSON_FAMILY(Reward);

    virtual ~Reward() = default;
    /// Whether the player can receive it.
    virtual bool Can(const PlayerData&) const { return true; }
    virtual TransactionResult Award(PlayerData& player, const AwardOptions& options = {}) const;
    /// The rewards directly inside this one.
    virtual std::vector<RewardPtr> Children() const { return {}; }

    /// This reward as a `T`, or null.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
};

/// Fails for a record that names no reward.
TransactionResult GiveReward(const RewardPtr& reward, PlayerData& player, const AwardOptions& options = {});
/// Answers the failed payment, or the payment and the award together.
TransactionResult PayAndAward(const PricePtr& price, const RewardPtr& reward, PlayerData& player);

/// Adds `Value` to the stock named `Kind`, which must be in the document already (chests excepted).
struct ResourceReward : Reward {
    std::string Kind;
    int Value = 0;
    JSON_DERIVED(Reward, Kind, Value)

protected:
    TransactionResult AddTo(PlayerData& player, std::string_view record) const;
};

struct MoneyReward : ResourceReward {
    explicit MoneyReward(std::string kind = {}, int value = 0);
    TransactionResult Award(PlayerData& player, const AwardOptions& options = {}) const override;
};

struct ChestReward : ResourceReward {
    ChestReward() { Type = RewardTypes::Chest; }
    TransactionResult Award(PlayerData& player, const AwardOptions& options = {}) const override;
};

struct AmmoReward : ResourceReward {
    AmmoReward() { Type = RewardTypes::Ammo; }
    TransactionResult Award(PlayerData& player, const AwardOptions& options = {}) const override;
};

struct BuffReward : ResourceReward {
    BuffReward() { Type = RewardTypes::Buff; }
    TransactionResult Award(PlayerData& player, const AwardOptions& options = {}) const override;
};

struct ConsumableReward : ResourceReward {
    ConsumableReward() { Type = RewardTypes::Consumable; }
    TransactionResult Award(PlayerData& player, const AwardOptions& options = {}) const override;
};

/// Also gives the reward of every level reached. Fails at the last level.
struct ExperienceReward : Reward {
    int Value = 0;
    JSON_DERIVED(Reward, Value)

    explicit ExperienceReward(int value = 0) : Value(value) { Type = RewardTypes::Experience; }
    TransactionResult Award(PlayerData& player, const AwardOptions& options = {}) const override;
};

/// Extends a running premium, or starts one now.
struct PremiumReward : Reward {
    int Value = 0;  // Seconds.
    JSON_DERIVED(Reward, Value)

    PremiumReward() { Type = RewardTypes::Premium; }
    TransactionResult Award(PlayerData& player, const AwardOptions& options = {}) const override;
};

/// Gives the ship `Model` for good, in place of any lease.
struct ShipBuyReward : Reward {
    int Model = 0;
    JSON_DERIVED(Reward, Model)

    explicit ShipBuyReward(int model = 0) : Model(model) { Type = RewardTypes::Ship; }
    bool Can(const PlayerData& player) const override;
    TransactionResult Award(PlayerData& player, const AwardOptions& options = {}) const override;
};

struct ShipRentReward : Reward {
    int Model = 0;
    int Battles = 0;
    JSON_DERIVED(Reward, Model, Battles)

    ShipRentReward() { Type = RewardTypes::ShipRent; }
    TransactionResult Award(PlayerData& player, const AwardOptions& options = {}) const override;
};

struct SkinReward : Reward {
    int Ship = 0;
    std::string Kind;  // A SkinKind.
    int Effect = 0;    // The flag or sail skin.
    JSON_DERIVED(Reward, Ship, Kind, Effect)

    SkinReward() { Type = RewardTypes::Skin; }
    bool IsOwned(const PlayerData& player) const;
    bool Can(const PlayerData& player) const override;
    TransactionResult Award(PlayerData& player, const AwardOptions& options = {}) const override;
};

/// Steps of the counter that `Reference` names in the awards data.
struct CounterReward : Reward {
    std::string Reference;
    int Value = 0;
    JSON_DERIVED(Reward, Reference, Value)

    CounterReward() { Type = RewardTypes::Counter; }
    TransactionResult Award(PlayerData& player, const AwardOptions& options = {}) const override;
};

struct ConditionReward : Reward {
    ConditionPtr Condition;
    RewardPtr Reward;
    JSON_DERIVED(Models::Reward, Condition, Reward)

    ConditionReward() { Type = RewardTypes::Condition; }
    TransactionResult Award(PlayerData& player, const AwardOptions& options = {}) const override;
    std::vector<RewardPtr> Children() const override { return {Reward}; }
};

/// Awards every member, and succeeds even when one of them fails.
struct AndReward : Reward {
    std::vector<RewardPtr> Rewards;
    JSON_DERIVED(Reward, Rewards)

    AndReward() { Type = RewardTypes::And; }
    bool Can(const PlayerData& player) const override;
    TransactionResult Award(PlayerData& player, const AwardOptions& options = {}) const override;
    std::vector<RewardPtr> Children() const override { return Rewards; }
};

/// One variant of a roulette.
struct WeightReward : Reward {
    int Weight = 0;
    RewardPtr Reward;
    JSON_DERIVED(Models::Reward, Weight, Reward)

    WeightReward() { Type = RewardTypes::Weight; }
    bool Can(const PlayerData& player) const override;
    TransactionResult Award(PlayerData& player, const AwardOptions& options = {}) const override;
    std::vector<RewardPtr> Children() const override { return {Reward}; }
};

/// Gives every member that has no weight, and the first variant whose running sum of weights reaches the roll.
/// The result's `Info` holds that variant's index under "reward", and its place among `Rewards` under "variant".
struct RouletteReward : Reward {
    using Variants = std::vector<std::shared_ptr<const WeightReward>>;

    std::vector<RewardPtr> Rewards;
    JSON_DERIVED(Reward, Rewards)

    RouletteReward() { Type = RewardTypes::Roulette; }
    TransactionResult Award(PlayerData& player, const AwardOptions& options = {}) const override;
    std::vector<RewardPtr> Children() const override { return Rewards; }

    /// The weighted members that the player can receive. Ask before awarding: a ship that is won leaves the list.
    Variants GetVariants(const PlayerData& player) const;
    /// Collects the variants and awards the other members.
    TransactionResult SelectWeightRewards(PlayerData& player, Variants& variants, const AwardOptions& options) const;
};

/// Spare parts are granted by the shipyard's queue: awarding them here fails.
struct SparePartReward : Reward {
    Guid Model;
    int Value = 0;
    JSON_DERIVED(Reward, Model, Value)

    SparePartReward() { Type = RewardTypes::ShipPart; }
};

}  // namespace Moravel::Models
