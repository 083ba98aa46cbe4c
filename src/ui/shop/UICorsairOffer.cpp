/*
 * Lays out the patent offer and binds its two buttons, one closing the window and one leading to
 * the bank's sales tab.
 */
#include "ui/shop/UICorsairOffer.h"

#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

void UICorsairOffer::OnSpawn() {
    UIServices::UIManager().Bind(closeButton, closeKey, [this] { Hide(); });
    UIServices::UIManager().Bind(buyButton, buyKey, [this] {
        Hide();
        UIServices::UI().ShowBank(BankMode::Sales);
    });
}

void Lay(UICorsairOffer& window, Node& root) {
    const auto card = Theme::Modal(root, {.title = "patent_offer_title", .closable = true});
    window.closeButton = card.closeButton;
    Theme::Icon(card, "scroll", 140);
    Theme::Body(card, "patent_offer_text");
    window.buyButton = Theme::PrimaryButton(card, "starter_offer_open", "shop");
}

// The cast selects the other overload; without it this function would call itself forever. The
// keys must be replaced before OnSpawn runs, since that is where they are bound.
void Lay(CorsairBuyPopUp& window, Node& root) {
    Lay(static_cast<UICorsairOffer&>(window), root);
    window.buyKey = UIEnums::CorsairBuyPopUp_7DaysBuy;
    window.closeKey = UIEnums::CorsairBuyPopUp_CleanPopUp;
}

}  // namespace Quorvane
