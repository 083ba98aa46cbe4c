/*
 * Lays out the message box as two alternative bodies, text and rewards, over one row with three
 * buttons, of which a request shows those it needs.
 */
#include "ui/framework/windows/UIDialogWindow.h"
#include "ui/shop/UIResorceView.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

void Lay(UIDialogWindow& window, Node& root) {
    const auto card = Theme::Modal(root, {.width = 900});
    window.backgroudButton = card.backdrop;

    window.textMessage = Theme::Column(card).MinHeight(130).Justify(Align::Center);
    window.descriptionTextMessage = Theme::Body(window.textMessage).FontSize(35);

    window.rewardMessage = Theme::Column(card).Gap(Theme::Space::Wide);
    window.descriptionRewardMessage = Theme::Heading(window.rewardMessage).Wrapped();
    window.resources = AddResourceView(*window.rewardMessage, 8);

    const auto buttons = Theme::Row(card).Gap(Theme::Space::Wide);
    window.closeBtn = Theme::Button(buttons);
    // The close and link labels are kept because their wording comes with the request; the yes
    // button has a fixed key.
    window.closeTxt = window.closeBtn->label;
    window.yesBtn = Theme::PrimaryButton(buttons, "dialog_window_yes");
    window.linkBtn = Theme::PrimaryButton(buttons);
    window.linkTxt = window.linkBtn->label;
}

}  // namespace Quorvane
