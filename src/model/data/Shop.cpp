/*
 * Carries out purchases and reports each outcome as a TransactionResult. The checks made here come
 * before PayAndAward, so a refusal by them costs nothing, while a chest is paid for first and then
 * adds its rewards to the payment's result.
 */
#include "model/data/Shop.h"

namespace Moravel::Models {

TransactionResult ShopItem::Buy(PlayerData& player, bool forShards) const {
    if (forShards) return GiveReward(Reward, player);
    if (!Holds(Condition, player)) return TransactionResult::Fail("Condition not met");
    if (!Reward || !Reward->Can(player)) return TransactionResult::Fail("You can't get reward");
    return PayAndAward(Price, Reward, player);
}

std::vector<BankProduct> BankProducts::GetProductsOfType(ProductsType type) const {
    switch (type) {
        case ProductsType::Gold: return GoldProducts;
        case ProductsType::Silver: return SilverProducts;
    }
    // A value outside the enumeration gives an empty list.
    return {};
}

TransactionResult ChestData::Open(PlayerData& player, bool force, const AwardOptions& options) const {
    TransactionResult result = PayPrice(Price, player);
    // Forcing overrides the outcome only after payment was tried, so a player who can pay is still
    // charged.
    result.Success = result.Success || force;
    if (!result.Success) return result;
    result += GiveReward(Reward, player, options);
    if (Bonus) result += Bonus->Award(player, options);
    return result;
}

TransactionResult SkinItemData::Buy(PlayerData& player) const {
    // Ownership is checked only for a SkinReward; a missing reward or one of another kind goes
    // straight to PayAndAward.
    const auto* skin = Reward ? Reward->As<SkinReward>() : nullptr;
    if (skin && (!skin->Can(player) || skin->IsOwned(player))) return TransactionResult::Fail("You can't get reward");
    return PayAndAward(Price, Reward, player);
}

}  // namespace Moravel::Models
