#include "model/data/Awards.h"

#include <algorithm>

namespace Moravel::Models {

TransactionResult DailyGiftData::Take(PlayerData& player, bool commercial) const {
    TransactionResult result = RequirementCounter.Change(player, -1);
    if (!result.Success) return result;

    // The gift of the day reached, or the last one there is once the days have gone past the list.
    const int day = DaysCounter.GetValue(player);
    int index = 0;
    for (int i = std::min(day, static_cast<int>(Rewards.size()) - 1); i > 0; --i) {
        if (Rewards[i]) {
            index = i;
            break;
        }
    }
    DaysCounter.Change(player, 1);
    if (Rewards.empty() || !Rewards[index]) return result;

    const RewardPtr& gift = Rewards[index];
    result |= gift->Award(player);
    if (commercial && gift->Type != RewardTypes::Ship) result |= gift->Award(player);
    return result;
}

}  // namespace Moravel::Models
