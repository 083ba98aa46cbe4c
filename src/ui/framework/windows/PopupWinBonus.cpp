/*
 * Shows the reward for the next win, taken from the common data, and closes on either button.
 */
#include "ui/framework/windows/PopupWinBonus.h"

#include "backend/BackendServices.h"
#include "model/CommonData.h"
#include "ui/framework/UISound.h"

namespace Quorvane {

void PopupWinBonus::OnCreate() {
    buttonBack->Clicked.Add(this, &PopupWinBonus::Close);
    buttonClose->Clicked.Add(this, &PopupWinBonus::Close);
}

void PopupWinBonus::Init(const PopupWindowData&) {
    const auto& reward = BackendServices::CommonData().Awards.WinBonus.Reward;
    // Without a reward there is nothing to show, so the popup closes at once.
    if (!reward) return Close();
    bonusRewards->Init({reward});
}

void PopupWinBonus::Hide() {
    UISound::Post("UI_ClickBack");
    GetNode().Destroy();
}

}  // namespace Quorvane
