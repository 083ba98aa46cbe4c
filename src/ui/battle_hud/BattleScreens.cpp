#include "ui/battle_hud/BattleScreens.h"

#include "core/App.h"
#include "ui/battle_hud/UIWaitTutor.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/windows/UIDialogWindow.h"

namespace Quorvane {

void BattleScreens::ShowMainMenu() {
    App::UI().ShowMainMenu();
}

void BattleScreens::ShowChooseShip() {
    App::UI().ShowChooseShip();
}

void BattleScreens::ShowMessage(const std::string& text) {
    App::UI().DialogWindow->ShowMessage(text);
}

void BattleScreens::ShowDisconnect(bool disconnected) {
    App::UI().ShowDisconnect(disconnected);
}

bool BattleScreens::IsOnBattleScreen() const {
    return App::UI().IsStateBattle();
}

bool BattleScreens::IsWaitingForRoom() const {
    return App::UI().WaitTutor->IsEnabled();
}

EndScreen BattleScreens::CurrentEndScreen() const {
    using UIState = UIRoot::UIState;
    switch (App::UI().State()) {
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
