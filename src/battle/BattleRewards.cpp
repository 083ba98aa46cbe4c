/*
 * Adds the current match's overridden mode and the HUD's doubling flag, then forwards to the
 * four-argument `CalcRewards`.
 */
#include "battle/BattleRewards.h"

#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/MatchHud.h"

namespace Quorvane {

std::vector<Models::RewardPtr> BackendEx::CalcRewards(int damage, int kills) {
    return CalcRewards(damage, kills, BattleServices::Match().OverridedMode(), MatchHud::WasRewardDoubled());
}

}  // namespace Quorvane
