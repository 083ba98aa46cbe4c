/*
 * Fills the reward screen from the finished match and hands out what was earned. Each showing
 * writes the results again and works out `_earned` afresh, while the battle is counted in the
 * session on the first showing alone. `Collect` then empties `_earned`, announces the collection
 * and reports the money to analytics.
 */
#include "ui/battle_hud/UIReward.h"

#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "base/Format.h"
#include "battle/BattleRewards.h"
#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "platform/audio/AudioEngine.h"
#include "services/analytics/AnalyticsData.h"
#include "services/tutorial/ITutorialHandler.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/rewards/WinBonusRewardController.h"
#include "ui/framework/widgets/SetVisible.h"

namespace Quorvane {

namespace {

constexpr int PremiumBonusPercent = 100;

}  // namespace

void UIReward::OnSpawn() {
    UIManager& controls = UIServices::UIManager();
    controls.Bind(collectNormal, UIEnums::UIReward_collectNormal, [this] { Collect(); });
    // The interface state is reset before the rewards are collected, which the normal button does
    // not do.
    controls.Bind(collectPremium, UIEnums::UIReward_collectPremium, [this] {
        UIServices::UI().ResetState();
        Collect();
    });
    // The two buttons share one identifier, and the last argument tells them apart.
    controls.Bind(toStats, UIEnums::UIReward_toStats, [this] { ToStats(); }, 0);
    controls.Bind(toStats2, UIEnums::UIReward_toStats, [this] { ToStats(); }, 1);
    // A new match lets the next showing count again.
    BattleServices::Match().StartMatch.Add(*this, [this] { _battleCounted = false; });
}

void UIReward::OnShow() {
    const Match& match = BattleServices::Match();
    const bool victory = match.Result() == BattleResult::Victory;
    CountBattle(victory);
    ShowOutcome();
    GetEngine().Get<AudioEngine>().SetState("State_Music", victory ? "Victory" : "Defeat");
    damage->SetText(std::to_string(match.Damage()));
    kills->SetText(std::to_string(match.Kills()));

    const bool premium = BackendServices::Backend().IsPremium();
    morale->SetText(premium ? Format("+{0}%", PremiumBonusPercent) : "0");
    NormalButtons->SetActive(!premium);
    PremiumButtons->SetActive(premium);

    const bool inCoreTutorial = CoreServices::Require<ITutorialHandler>().IsInCoreTutorial();
    SetVisible(toStats, !inCoreTutorial);
    SetVisible(toStats2, !inCoreTutorial);
    // The bonus list needs a victory outside the core tutorial and a win bonus in the common data;
    // otherwise the simple list is shown.
    ShowRewards(victory && !inCoreTutorial && BackendServices::CommonData().Awards.WinBonus.Reward);
}

void UIReward::OnHide() {
    rewardsWithBonus->OnClose();
}

void UIReward::CountBattle(bool victory) {
    // The exchange sets the flag and returns its old value, so the first call goes on and later
    // ones stop here.
    if (std::exchange(_battleCounted, true)) return;
    SsesionBattleData& battles = BackendServices::Backend().SessionData.Battle;
    battles.IncrementBattle(victory);
    battles.SetLastBattlePlace(BattleServices::Match().PlayerPlaceOnFinish());
}

void UIReward::ShowRewards(bool mayEarnBonus) {
    // Assigned rather than added to, so coming back from the score table does not pile up a second
    // bonus.
    _earned = BackendEx::CalcRewards(BattleServices::Match().Damage(), BattleServices::Match().Kills());
    SetVisible(simpleRewardsList, !mayEarnBonus);
    SetVisible(rewardsWithBonus, mayEarnBonus);
    if (!mayEarnBonus) return simpleRewardsList->Init(_earned);

    rewardsWithBonus->InitBasicRewards(_earned);
    const Models::RewardPtr bonus = BackendEx::GetBonusReward();
    // With no bonus to give yet, the time left is shown in its place and `_earned` keeps just the
    // basic rewards.
    if (!bonus) return rewardsWithBonus->SetBonusRewardTimer(BackendEx::GetWinBonusTimeLeft());
    rewardsWithBonus->InitBonusRewards({bonus});
    _earned.push_back(bonus);
}

void UIReward::Collect() {
    // Takes the list out of the field, so a second press has no rewards left to pass on.
    const auto collected = UIRewardsList::FixRewards(std::exchange(_earned, {}));
    CoreServices::EventsManager().Raise(EventLogic::CollectReward);
    for (const Models::RewardPtr& reward : collected) {
        const auto* money = reward->As<Models::MoneyReward>();
        if (!money) continue;
        // Income is written as a negative price: a reward of 50 is reported as -50.
        const Models::MoneyPrice income(money->Kind, -money->Value);
        AnalyticsData::ChangeMoney("battle_reward", "battle_reward", income, GetNode().Name());
    }
    UISound::Post("UI_ClickButton");
}

void UIReward::ToStats() {
    // The buttons are hidden in the core tutorial alone, so this also stops them while another
    // tutorial is active.
    if (CoreServices::Require<ITutorialHandler>().IsActive()) return;
    UIServices::UI().ShowTableReward(false);
    UISound::Post("UI_ClickBattleStat");
}

}  // namespace Quorvane
