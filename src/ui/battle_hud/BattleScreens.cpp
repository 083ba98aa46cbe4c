/*
 * Forwards the battle's requests to the UI root, and its sounds to UISound. It keeps no state, so
 * its answers reflect the UI at the moment of the call.
 */
#include "ui/battle_hud/BattleScreens.h"

#include "ui/UIServices.h"
#include "ui/battle_hud/UIWaitTutor.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/windows/UIDialogWindow.h"

namespace Quorvane {

void BattleScreens::ShowMainMenu() {
    UIServices::UI().ShowMainMenu();
}

void BattleScreens::ShowChooseShip() {
    UIServices::UI().ShowChooseShip();
}

void BattleScreens::ShowMessage(const std::string& text) {
    UIServices::UI().DialogWindow->ShowMessage(text);
}

void BattleScreens::ShowDisconnect(bool disconnected) {
    UIServices::UI().ShowDisconnect(disconnected);
}

bool BattleScreens::IsOnBattleScreen() const {
    return UIServices::UI().IsStateBattle();
}

// Waiting for a room is read from whether the WaitTutor screen is enabled, not from the root's
// state.
bool BattleScreens::IsWaitingForRoom() const {
    return UIServices::UI().WaitTutor->IsEnabled();
}

// Folds the UI's states into what the battle needs: the score table, the extra offers and the
// reward all count as Results, and a state not listed gives None.
EndScreen BattleScreens::CurrentEndScreen() const {
    using UIState = UIRoot::UIState;
    switch (UIServices::UI().State()) {
        case UIState::Death: return EndScreen::Death;
        case UIState::Spectator: return EndScreen::Spectator;
        case UIState::TableReward:
        case UIState::AdditionalReward:
        case UIState::Reward: return EndScreen::Results;
        default: return EndScreen::None;
    }
}

void BattleScreens::PostSound(std::string_view event) {
    UISound::Post(event);
}

}  // namespace Quorvane
