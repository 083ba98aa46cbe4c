/*
 * Shows either the bonus list or the countdown: each call activates one node and deactivates the
 * other, and the timer is stopped before it is hidden.
 */
#include "ui/framework/rewards/WinBonusRewardController.h"

namespace Quorvane {

void WinBonusRewardController::InitBonusRewards(const UIRewardsList::Rewards& rewards) {
    bonusRewardsList->GetNode().SetActive(true);
    timer->Stop();
    timer->GetNode().SetActive(false);
    bonusRewardsList->Init(rewards);
}

void WinBonusRewardController::SetBonusRewardTimer(TimeSpan time) {
    bonusRewardsList->GetNode().SetActive(false);
    timer->GetNode().SetActive(true);
    timer->Init(time);
}

}  // namespace Quorvane
