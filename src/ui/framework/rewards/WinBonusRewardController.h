#pragma once

#include "ui/framework/rewards/UIRewardsList.h"
#include "ui/framework/widgets/UITimer.h"

namespace Quorvane {

/// A victory's rewards, with either the win bonus or the time until the next one.
class WinBonusRewardController : public Component {
public:
    // Set by the layout.
    Ref<UIRewardsList> basicRewardsList;
    Ref<UIRewardsList> bonusRewardsList;
    Ref<UITimer> timer;

    void InitBasicRewards(const UIRewardsList::Rewards& rewards) { basicRewardsList->Init(rewards); }
    void InitBonusRewards(const UIRewardsList::Rewards& rewards);
    void SetBonusRewardTimer(TimeSpan time);
    void OnClose() { timer->Stop(); }
};

/// The two lists side by side, each under its caption.
WinBonusRewardController& AddWinBonusRewards(Node& parent);

}  // namespace Quorvane
