#pragma once

#include <vector>

#include "backend/BackendEx.h"

namespace Quorvane::BackendEx {

/// What this battle will pay for that damage and those kills: in the match's mode, doubled when the reward screen
/// says so.
std::vector<Models::RewardPtr> CalcRewards(int damage, int kills);

}  // namespace Quorvane::BackendEx
