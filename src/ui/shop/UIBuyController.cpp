/*
 * Sends a purchase to the backend and, when money is short, leads the player to the exchange or
 * the bank. BuyProductForVirtual hands the backend's answer to the caller's callback.
 * NotEnoughMoney is the way in for a price the player can't pay, and falls back on
 * ShowNoMoneyDialog for anything but silver.
 */
#include "ui/shop/UIBuyController.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/actions/Actions.h"
#include "base/Log.h"
#include "core/localization/Localization.h"
#include "model/Names.h"
#include "model/rules/Price.h"
#include "ui/UIServices.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UIDialogWindow.h"

namespace Quorvane {

void UIBuyController::BuyProductForVirtual(const std::string& codeName, ActionCallback callback) {
    const Models::BuyItemActionData data{Models::ShopNames::Orders, codeName};
    BuyItemAction(BackendServices::PlayerData(), data)
        .Execute(BackendServices::Backend(),
                 Guard([codeName, callback = std::move(callback)](const Models::TransactionResult& result) {
                     // A failure is only logged here; the callback gets the result either way and
                     // has to test Success itself.
                     if (!result.Success) Log::Info("Buying {} failed: {}", codeName, result.Message);
                     if (callback) callback(result);
                 }),
                 true);
}

void UIBuyController::NotEnoughMoney(const Models::MoneyPrice& price, std::function<void()> retry) {
    // A price of 300 silver opens the exchange for 300; a price in gold goes to the dialog, with
    // its kind as the bank tab.
    if (price.Kind != Models::MoneyKinds::Silver) return ShowNoMoneyDialog(price.Kind);
    using Rest::ExchangePriceType;
    UIServices::UI().ShowMoneyExchangePopup(price.Value, ExchangePriceType::Gold, ExchangePriceType::Silver,
                                            [retry = std::move(retry)](bool exchanged) {
                                                if (exchanged && retry) retry();
                                            });
}

void UIBuyController::ShowNoMoneyDialog(const std::string& bankTab) {
    UIServices::UI().DialogWindow->ShowMessageLink(Loc("popup_nomoney_description"), Loc("popup_nomoney_ref"),
                                                   [bankTab] { UIServices::UI().ShowBank(bankTab); });
}

}  // namespace Quorvane
