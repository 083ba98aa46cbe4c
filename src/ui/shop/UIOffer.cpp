/*
 * Shows the rewards of the backend's current offer and sends the player on to the bank's sales.
 * `Lay` has to run before `Init`, which writes to the widgets that `Lay` sets. `Init` binds three
 * buttons by key, and `Hide` unbinds the same keys before it destroys the node.
 */
#include "ui/shop/UIOffer.h"

#include "backend/BackendEx.h"
#include "base/Format.h"
#include "model/rules/Reward.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/rewards/IRewardView.h"
#include "ui/framework/rewards/UIRewardsList.h"
#include "ui/shop/UIResorceView.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

void UIOffer::Init(const UIOfferProductData&) {
    const ProductData* offer = BackendEx::GetOffer();
    if (!offer) return Close();
    for (const auto& reward : UIRewardsList::FixRewards({offer->reward})) {
        // A reward without an `IRewardView` is skipped and uses up no place.
        if (const auto* view = reward->As<IRewardView>()) contents->View(ToText(view->GetValue()), view->GetIcon());
    }

    UIServices::UIManager().Bind(backButton, UIEnums::UIOffer_BackButton, [this] { Close(); });
    UIServices::UIManager().Bind(closeButton, UIEnums::UIOffer_CloseButton, [this] { Close(); });
    UIServices::UIManager().Bind(buyButton, UIEnums::UIOffer_OnBuy, [this] {
        // `Hide` destroys the popup's node, so the step after `Close` goes through the services
        // and touches no member.
        Close();
        UIServices::UI().ShowBank(BankMode::Sales);
    });
}

void UIOffer::Hide() {
    // Keep these keys the same as those bound in `Init`.
    for (const auto key : {UIEnums::UIOffer_BackButton, UIEnums::UIOffer_CloseButton, UIEnums::UIOffer_OnBuy})
        UIServices::UIManager().UnBind(key);
    UISound::Post("UI_ClickBack");
    GetNode().Destroy();
}

void Lay(UIOffer& popup, Node& root) {
    const auto card = Theme::Modal(root, {.title = "starter_offer_title", .closable = true});
    popup.backButton = card.backdrop;
    popup.closeButton = card.closeButton;
    Theme::Body(card, "starter_offer_text");
    // With 8 places, a ninth reward would be dropped by `View`.
    popup.contents = AddResourceView(*card, 8);
    popup.buyButton = Theme::PrimaryButton(card, "starter_offer_open", "shop");
}

}  // namespace Quorvane
