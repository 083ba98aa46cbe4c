#include "model/data/Awards.h"

#include <algorithm>

namespace Moravel::Models {

TransactionResult DailyGiftData::Take(PlayerData& player, bool commercial) const {
    TransactionResult result = RequirementCounter.Change(player, -1);
    if (!result.Success) return result;

    const int day = DaysCounter.GetValue(player);
    result |= DaysCounter.Change(player, 1);
    if (Rewards.empty()) return result;

    const RewardPtr& gift = Rewards[std::clamp(day, 0, static_cast<int>(Rewards.size()) - 1)];
    result |= gift->Award(player);
    if (commercial && gift->Type != RewardTypes::Ship) result |= gift->Award(player);
    return result;
}

}  // namespace Moravel::Models
