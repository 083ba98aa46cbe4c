#pragma once

#include "core/ModelNames.h"
#include "model/ModelFwd.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/battle_hud/PhaseScreens.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

class UIRewardsList;
class WinBonusRewardController;

/// What the battle has earned. Collecting it ends the battle; the back key does not.
class UIReward : public BaseUICloseable, public OutcomeTitles {
public:
    // Set by the layout.
    Ref<Node> NormalButtons, PremiumButtons;
    Ref<Button> collectNormal, collectPremium;
    Ref<Button> toStats, toStats2;
    Ref<Text> damage, kills, morale;
    Ref<UIRewardsList> simpleRewardsList;
    Ref<WinBonusRewardController> rewardsWithBonus;

protected:
    void OnSpawn() override;
    void OnShow() override;
    void OnHide() override;
    void HandleHardwareBackButton(FlagEventArgs& press) override { press.flag = true; }

private:
    void CountBattle(bool victory);
    void ShowRewards(bool mayEarnBonus);
    void Collect();
    void ToStats();

    /// The screen comes back after each look at the score table, but the battle counts once.
    bool _battleCounted = false;
    /// With the win bonus, when it is earned.
    std::vector<Models::RewardPtr> _earned;
};

void Lay(UIReward& screen, Node& root);

}  // namespace Quorvane
