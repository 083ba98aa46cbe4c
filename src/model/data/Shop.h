#pragma once

#include "model/rules/Condition.h"
#include "model/rules/Counter.h"
#include "model/rules/Price.h"
#include "model/rules/Reward.h"

namespace Moravel::Models {

/// Something bought with game currency.
struct ShopItem {
    PricePtr Price;
    ConditionPtr Condition;
    RewardPtr Reward;
    JSON_MEMBERS(Price, Condition, Reward)

    /// Bought `forShards`, the reward is simply given: nothing is checked or paid.
    TransactionResult Buy(PlayerData& player, bool forShards = false) const;
};

struct Shop : JsonTable<ShopItem> {};

/// A bank product sold for real money.
struct PurchaseItem {
    int Sort = 0;
    int Bonus = 0;
    std::string Template;
    PricePtr Price;
    ConditionPtr Condition;
    RewardPtr Reward;
    JSON_MEMBERS(Sort, Bonus, Template, Price, Condition, Reward)
};

struct PurchaseShop : JsonTable<PurchaseItem> {};

struct Sales {
    std::map<std::string, CounterPtr> Counters;
    ShopItem Starter;
    JSON_MEMBERS(Counters, Starter)
};

struct BankProduct {
    std::string IconName;
    std::string ProductType;
    std::string ProductId;
    JSON_MEMBERS(IconName, ProductType, ProductId)
};

enum class ProductsType { Gold, Silver };

struct BankProducts {
    std::vector<BankProduct> GoldProducts;
    std::vector<BankProduct> SilverProducts;
    JSON_MEMBERS(GoldProducts, SilverProducts)

    std::vector<BankProduct> GetProductsOfType(ProductsType type) const;
};

/// A second layout of the bank, which no collection fills.
struct Bank {
    std::vector<BankProduct> SilverBankItemses;
    std::vector<BankProduct> GoldBankItemses;
    JSON_MEMBERS(SilverBankItemses, GoldBankItemses)
};

struct ChestData {
    std::string Name;
    PricePtr Price;
    RewardPtr Reward;
    RewardPtr Bonus;  // Optional.
    JSON_MEMBERS(Name, Price, Reward, Bonus)

    /// With `force` the chest opens even when its price cannot be paid.
    TransactionResult Open(PlayerData& player, bool force, const AwardOptions& options) const;
};

struct Chests : JsonTable<ChestData> {};

struct SkinItemData {
    int Sort = 0;
    PricePtr Price;
    RewardPtr Reward;
    JSON_MEMBERS(Sort, Price, Reward)

    /// Takes nothing for a skin that the ship has already, or for a ship that the player lacks.
    TransactionResult Buy(PlayerData& player) const;
};

/// The flags and sail skins on offer for the ship `Id`.
struct ShipSkinsData {
    int Id = 0;
    std::vector<SkinItemData> Flags;
    std::vector<SkinItemData> Skins;
    JSON_MEMBERS(Id, Flags, Skins)
};

}  // namespace Moravel::Models
