/*
 * Makes the screens in steps and fills the references that the rest of the interface uses. `Init`
 * needs only the nodes of the layout, while the late steps also use screens from the earlier ones.
 * `Create` and `Spawn` take the class from the reference they fill, so the type of the field
 * decides what is made.
 */
#include "core/boot/Boot.h"
#include "platform/audio/AudioEngine.h"
#include "ui/framework/AllScreens.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/rewards/RewardViews.h"
#include "ui/port/MessageContoller.h"
#include "ui/port/UIRatings.h"

namespace Quorvane {

namespace {

template <class T>
void Create(Ref<T>& screen, const Ref<Node>& parent) {
    screen = Boot::Create<T>(parent);
}

// The variant names another template for the same class, as for `TreeShipyardStatsForView`.
template <class T>
void Spawn(Ref<T>& screen, const Ref<Node>& parent, std::string_view variant = {}) {
    screen = Boot::Spawn<T>(parent, variant);
}

}  // namespace

// Within one parent, the order in which the screens are made is the order in which they are drawn.

void UIRoot::Init(std::function<void()> callback) {
    RegisterRewardViews();
    RegisterMessageViews();
    Enable();
    rotate->Enable();
    content->SetActive(true);
    TopContent->SetActive(true);
    Host().Get<AudioEngine>().Register(GetNode(), "UIRoot");

    // Written directly, because `SetState` would go through screens that are not made yet.
    _state = UIState::SplashLoading;
    Splash->SetShow(true, false);
    Splash->SetLoadingProgress(0, false);
    Login->Disable();
    Disconnect->Hide();
    NewVersion->Disable();
    Boot::WaitFrames(1, *this, std::move(callback));
}

void UIRoot::LoadBattle() {
    Spawn(CriticalDamage, content);
    Create(Indicators, content);
    Create(Zoom, content);
    Create(Spectator, content);
    Create(Battle, content);
    Create(FragReward, content);
    Spawn(KillIndicator, content);
    Create(DamageDirection, content);
    Create(Scope, content);
    Create(Match, content);
    Create(MiniMap, content);
    Create(HullSails, content);
    Create(Status, content);
    Create(TableBattle, content);
    Create(TableReward, content);
    Create(SkipDeath, content);
    Create(Death, content);
    Create(Table, content);
    Create(SelectAccountProgress, content);
    // No field holds this one: copies are made on demand by `SpawnMiniShip`.
    Boot::PreSpawn<UIMiniShip>();
    // Made in the first load step, so the feedback form can open before the menu exists. Until
    // then `OpenFeedbackWindow` returns without doing anything.
    Spawn(FeedbackWindow, TopContent);
    Create(MaintenanceWindow, TopContent);
}

void UIRoot::LoadMenu() {
    // `TopContent` already holds the feedback and maintenance windows, so what is added from here
    // on is drawn over them. `OpenFeedbackWindow` moves its window to the end to get back on top.
    Create(ChestView, TopContent);
    Create(ShipViewFromShipYard, content);
    Create(ShipStatsShipView, content);
    Create(Bank, content);
    Create(WaitTutor, content);
    Create(AdditionalReward, content);
    MessageContoller = std::make_shared<Quorvane::MessageContoller>();
    Create(Wait, TopContent);
    Boot::PreSpawn<UIChestContentPrfb>();
    Boot::PreSpawn<UIChestContentPreviewPrfb>();
    Boot::PreSpawn<UIHoldingTutorial>();
    Boot::PreSpawn<UIMainMenuShipyardLinkSlot>();
}

// The backend starts up again after a sign-in, and comes here again: the screens are made only the first time.
void UIRoot::LateLoadMenu() {
    // `MainMenu` is the first screen that `SpawnContent` makes, and so stands for the whole step.
    // `Reward` does the same for `LateLoadBattle`.
    if (MainMenu) return;
    SpawnContent();
    SpawnTopContent();
    if (MainHeader->CheatsButton) MainHeader->CheatsButton->GetNode().SetActive(false);
}

void UIRoot::LateLoadBattle() {
    if (Reward) return;
    Spawn(Reward, content);
    Create(TutorialWindow, TopContent);
    Create(NewLevel, TopContent);
}

void UIRoot::SpawnContent() {
    Spawn(MainMenu, content);
    Create(TreeShipyard, content);
    Spawn(ShipStats, content);
    Spawn(Workshop, content);
    Spawn(NewUiShipYard, content);
    Spawn(WorkshopShop, content);
    Spawn(ShipYardStats, content);
    Spawn(TreeShipyardStats, content);
    Spawn(TreeShipyardStatsForView, content, "UITreeShipyardStatsViewVariant");
    Spawn(settingsMenu, content);
    Spawn(UIChooseShip, content);
    Create(SettingsBattle, content);
    // The screen itself comes from `LoadBattle`, so that step must have run.
    Battle->Initialize();
    Spawn(CorsairOffer, content);
    Spawn(HoldingTutorial, content);
    // The headers and counters come after the screens above so that they are drawn over them. A
    // screen added below these lines would cover them.
    Create(MainHeader, content);
    Spawn(PlayerHeader, content);
    Spawn(UIMoney, content);
    Spawn(UIMoneyMain, content);
}

void UIRoot::SpawnTopContent() {
    Create(PlayerStats, TopContent);
    // Unlike its neighbours this goes into `content`: it covers the headers made before it, but
    // lies under every popup of `TopContent`.
    Spawn(Ratings, content);
    Spawn(MoneyExchangePopup, TopContent);
    Spawn(ShipBuyedPopup, TopContent);
    Create(SocialPopup, TopContent);
    Create(PremiumPopup, TopContent);
    Create(CorsairTakeGoldPopup, TopContent);
    Create(CorsairBuyPopup, TopContent);
    Create(TutorQualityReminder, TopContent);
    Create(RateGame, TopContent);
    Create(RateStars, TopContent);
}

}  // namespace Quorvane
