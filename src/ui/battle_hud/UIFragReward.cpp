/*
 * Fills the popup with a reward's amount and currency icon, plays its animation and hides it after
 * `hideTimeout`.
 */
#include "ui/battle_hud/UIFragReward.h"

#include "core/boot/Boot.h"
#include "model/rules/Reward.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"

namespace Quorvane {

void UIFragReward::Show(const Models::MoneyReward& reward) {
    // 50 reads "+50", 0 stays "0", and a negative amount brings its own minus sign.
    value->SetText((reward.Value > 0 ? "+" : "") + std::to_string(reward.Value));
    moneyIcon->SetSprite(PresentationServices::ViewData().GetNamedIcon(reward.Kind + "_price"));
    animator->GetNode().SetActive(true);
    animator->Play(stateName);
    Boot::WaitTime(hideTimeout, *this, [this] { Stop(); });
}

}  // namespace Quorvane
