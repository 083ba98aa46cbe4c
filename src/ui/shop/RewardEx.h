#pragma once

#include <vector>

#include "core/ModelNames.h"
#include "model/ModelFwd.h"

/// Amounts of money in rewards. The getters throw for a reward that is not money.
namespace Quorvane::RewardEx {

int GetMoney(const Models::RewardPtr& reward);
/// 0 for money of another kind.
int GetSilver(const Models::RewardPtr& reward);
int GetGold(const Models::RewardPtr& reward);
int GetPoint(const Models::RewardPtr& reward);

/// Puts the members of each "and" reward in its place, one level deep.
std::vector<Models::RewardPtr> ConvertToListReward(const std::vector<Models::RewardPtr>& rewards);

}  // namespace Quorvane::RewardEx
