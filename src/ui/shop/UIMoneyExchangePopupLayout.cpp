/*
 * Builds the popup's node tree and hands the widgets it makes to the popup's fields: the missing
 * silver stands on the left, its cost in gold on the right, and the two ways to act below.
 */
#include "ui/shop/UIMoneyExchangePopup.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

void Lay(UIMoneyExchangePopup& popup, Node& root) {
    const auto card = Modal(root, {.title = "exchange_title", .width = 860, .closable = true});
    popup.cancelButton = card.closeButton;
    popup.backgroundButton = card.backdrop;
    Body(card, "exchange_description");

    const auto deal = Inset(card).Pad({Space::Wide, Space::Normal});
    const auto row = Row(deal).Gap(Space::Wide);
    const auto missing = Column(row).AlignItems(Align::Center).Gap(Space::Tight);
    Caption(missing, "exchange_missing");
    const auto silver = Amount(missing, "silver", 56);
    // Wraps the text that `Amount` already made, so the field refers to that same text, now in
    // title size.
    popup.silverValueText = Made<Text>(*silver.text).FontSize(FontSizes::Title);
    Icon(row, "exchange", 64).Tint(Colors::Brass);
    const auto cost = Column(row).AlignItems(Align::Center).Gap(Space::Tight);
    Caption(cost, "exchange_costs");
    const auto gold = Amount(cost, "gold", 56);
    popup.goldValueText = Made<Text>(*gold.text).FontSize(FontSizes::Title);

    const auto buttons = Row(card).Gap(Space::Normal);
    // The two buttons take 680 of the modal's width of 860, which leaves 180 for the gap and the
    // padding.
    popup.toBankButton = PrimaryButton(buttons, "exchange_to_bank", "shop").Width(340);
    popup.buyButton = PrimaryButton(buttons, "exchange_buy", "exchange").Width(340);
}

}  // namespace Quorvane
