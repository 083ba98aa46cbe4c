/*
 * Shows the outcome on opening, and on a click goes on to the additional or the plain reward, as
 * the first-time flag decides.
 */
#include "ui/battle_hud/UITableReward.h"

#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"

namespace Quorvane {

void UITableReward::OnSpawn() {
    UIServices::UIManager().Bind(toRewards, UIEnums::UITableReward_toRewards, [this] {
        OpenReward();
        UISound::Post("UI_ClickBack");
    });
}

void UITableReward::OnShow() {
    ShowOutcome();
    // The titles are filled in before this, so they are set even when the table hides at once.
    if (waitForReward) Hide();
    UISound::Post("UI_WindowOpen");
}

void UITableReward::OpenReward() {
    _firstTime ? UIServices::UI().ShowAdditionalReward() : UIServices::UI().ShowReward();
    UISound::Post("UI_ClickButton");
    UISound::Post("UI_WindowClose");
}

}  // namespace Quorvane
