/*
 * Turns the one state value into which screens are shown. `SetState` stores the state,
 * `UpdateState` applies it to the music, the splash, the battle and port screens and the loose
 * windows, and the event is raised last. `EnterState` is the same path, but does nothing when the
 * state is already current.
 */
#include "ui/framework/UIRoot.h"

#include <algorithm>

#include "platform/audio/AudioEngine.h"
#include "ui/battle_hud/PointHandlerButton.h"
#include "ui/framework/AllScreens.h"

namespace Quorvane {

// A screen may change the state while it is being shown. The inner call then runs to its end
// first, and the outer one goes on with the newer state: if showing `Death` leads to `Spectator`,
// listeners hear `Spectator` twice and `Death` not at all.
void UIRoot::SetState(UIState newState) {
    Log::Info("<b>UIRoot SetState: newState = {}, oldState = {}</b>", EnumName(newState), EnumName(_state));
    _state = newState;
    UpdateState();
    StateChanged.Raise(_state);
}

bool UIRoot::NotUIHeld() const {
    return NotUIHandlerButton->Pressed.Value();
}

bool UIRoot::NotUIReleasing() const {
    return NotUIHandlerButton->Releasing.Value();
}

void UIRoot::EnterState(UIState state) {
    if (_state != state) SetState(state);
}

bool UIRoot::IsIn(std::initializer_list<UIState> states) const {
    return std::ranges::find(states, _state) != states.end();
}

// Each line asks for the state anew, since the line before it may have changed it.
void UIRoot::UpdateState() {
    UpdateMusic();
    Splash->SetShow(IsIn({UIState::SplashLoading, UIState::SplashWaitUser}), false);
    FeedbackWindow->Hide();
    UpdateBattleScreens();
    UpdatePortScreens();
    // These follow no state, so any `SetState` closes them, even one to the current state. Open
    // such a window after the state change, or from a `StateChanged` handler, which runs later
    // than this.
    for (const auto& window :
         std::initializer_list<Ref<BaseUI>>{NewLevel, settingsMenu, SocialPopup, PlayerStats, MoneyExchangePopup,
                                            Ratings, RateGame, RateStars, Wait, CorsairOffer, HoldingTutorial}) {
        window->Hide();
    }
}

void UIRoot::UpdateMusic() {
    const auto play = [](std::string_view music) { Host().Get<AudioEngine>().SetState("State_Music", music); };
    // Other states leave the music as it is: from `Main` to `Workshop` it stays "Port", and from
    // `Battle` to `Death` it stays "Battle".
    if (_state == UIState::Main) play("Port");
    if (_state == UIState::WaitTutor) play("PreBattle");
    if (_state == UIState::Battle) play("Battle");
}

void UIRoot::UpdateBattleScreens() {
    // What uses this stays up from `Battle` through `ShipSinking` to `Death`, while the panels of
    // the fight itself go away at the first step.
    const auto atSea = [this] {
        return IsIn({UIState::Battle, UIState::ShipSinking, UIState::Death, UIState::Spectator});
    };
    UIChooseShip->SetShow(_state == UIState::ChooseShipInBattle);
    Indicators->SetShow(atSea());
    Match->SetShow(atSea());
    Spectator->SetShow(_state == UIState::Spectator);
    for (const auto& panel :
         std::initializer_list<Ref<BaseUI>>{Battle, DamageDirection, FragReward, KillIndicator, Scope, HullSails}) {
        panel->SetShow(_state == UIState::Battle);
    }
    MiniMap->SetShow(atSea());
    Death->SetShow(_state == UIState::Death);
    Reward->SetShow(_state == UIState::Reward);
    AdditionalReward->SetShow(_state == UIState::AdditionalReward);
    SkipDeath->SetShow(_state == UIState::ShipSinking);
    TableReward->SetShow(_state == UIState::TableReward);
    Table->SetShow(_state == UIState::TableReward);
    for (const auto& window :
         std::initializer_list<Ref<BaseUI>>{Status, SettingsBattle, Zoom, TableBattle, CriticalDamage}) {
        window->Hide();
    }
}

void UIRoot::UpdatePortScreens() {
    const auto inHarbor = [this] { return IsIn({UIState::Harbor, UIState::HarborShipViewFromShipYard}); };
    const auto inShipYard = [this] { return IsIn({UIState::ShipYard, UIState::ShipViewFromShipYard}); };
    const auto underHeader = [&] {
        return inHarbor() || IsIn({UIState::Main, UIState::Workshop, UIState::Bank, UIState::TreeShipyard});
    };
    // Its states differ from those of the main header: in `Bank` this one is off and `MainHeader`
    // is on, in `ShipYard` it is the other way round.
    PlayerHeader->SetEnabled(inHarbor() || inShipYard() || IsIn({UIState::Main, UIState::Workshop}));
    ShipViewFromShipYard->SetShow(_state == UIState::ShipViewFromShipYard);
    MainMenu->SetShow(_state == UIState::Main);
    MainHeader->SetShow(underHeader());
    UIMoneyMain->SetShow(underHeader());
    // The two money counters share no state, so a state change never leaves both shown.
    UIMoney->SetShow(inShipYard());
    ShipStats->SetShow(inHarbor());
    Bank->SetShow(_state == UIState::Bank);
    Workshop->SetShow(_state == UIState::Workshop);
    NewUiShipYard->SetShow(_state == UIState::NewShipYard);
    WorkshopShop->SetShow(_state == UIState::WorkshopShop);
    ShipYardStats->SetShow(_state == UIState::ShipYard);
    WaitTutor->SetShow(_state == UIState::WaitTutor);
    TreeShipyard->SetShow(_state == UIState::TreeShipyard);
}

}  // namespace Quorvane
