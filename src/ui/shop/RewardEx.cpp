/*
 * Reads amounts out of money rewards by casting to the concrete type, and leaves the flattening of
 * reward lists to UIRewardsList.
 */
#include "ui/shop/RewardEx.h"

#include "model/Names.h"
#include "model/rules/Reward.h"
#include "ui/framework/rewards/UIRewardsList.h"

namespace Quorvane::RewardEx {

namespace {

const Models::MoneyReward& AsMoney(const Models::RewardPtr& reward) {
    const Models::Reward* any = reward.get();
    // The cast of a null pointer gives null, so this one test also sends an empty reward to the
    // throw below.
    if (const auto* money = dynamic_cast<const Models::MoneyReward*>(any)) return *money;
    throw std::invalid_argument("Money Reward Not Found In " + (any ? ReadableName(typeid(*any)) : "null"));
}

int AmountOf(const Models::RewardPtr& reward, std::string_view kind) {
    const auto& money = AsMoney(reward);
    return money.Kind == kind ? money.Value : 0;
}

}  // namespace

// Ignores the kind: 50 gold and 50 silver both answer 50, where GetSilver gives 0 for the gold.
int GetMoney(const Models::RewardPtr& reward) {
    return AsMoney(reward).Value;
}

int GetSilver(const Models::RewardPtr& reward) {
    return AmountOf(reward, Models::MoneyKinds::Silver);
}

int GetGold(const Models::RewardPtr& reward) {
    return AmountOf(reward, Models::MoneyKinds::Gold);
}

int GetPoint(const Models::RewardPtr& reward) {
    return AmountOf(reward, Models::MoneyKinds::Point);
}

std::vector<Models::RewardPtr> ConvertToListReward(const std::vector<Models::RewardPtr>& rewards) {
    return UIRewardsList::FixRewards(rewards);
}

}  // namespace Quorvane::RewardEx
