/*
 * Offers to exchange one currency for the missing part of another, or sends the player to the bank
 * when that can't be done. Init works out the shortfall and decides which of the two buttons
 * shows; ExchangeMoney sends the request with the values Init stored, so Init must come first. The
 * answer closes the popup and, if the request went through, tells the caller whether the exchange
 * was applied.
 */
#include "ui/shop/UIMoneyExchangePopup.h"

#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "model/PlayerData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/shop/ExchangeResponseExtension.h"

namespace Quorvane {

namespace {

// The lower-case name serves both as the key of the player's money and as the bank tab to open.
std::string KindOf(Rest::ExchangePriceType currency) {
    return Strings::ToLower(EnumName(currency));
}

}  // namespace

void UIMoneyExchangePopup::OnShow() {
    auto& ui = UIServices::UIManager();
    ui.Bind(toBankButton, UIEnums::UIPopUpNoMoney_GoToBankButton, [this] { ToBankClick(); });
    ui.Bind(cancelButton, UIEnums::UIMoneyExchangePopup_Close, [this] { Hide(); });
    // Shares the close key with the cancel button, so it needs an index of its own, and OnHide
    // must unbind it with the same index.
    ui.Bind(backgroundButton, UIEnums::UIMoneyExchangePopup_Close, [this] { Hide(); }, 1);
    ui.Bind(buyButton, UIEnums::UIMoneyExchangePopup_Buy, [this] { ExchangeMoney(); });
    UISound::Post("UI_ClickBuy");
    UISound::Post("UI_WindowOpen");
}

void UIMoneyExchangePopup::OnHide() {
    auto& ui = UIServices::UIManager();
    ui.UnBind(UIEnums::UIPopUpNoMoney_GoToBankButton);
    ui.UnBind(UIEnums::UIMoneyExchangePopup_Close);
    ui.UnBind(UIEnums::UIMoneyExchangePopup_Close, 1);
    ui.UnBind(UIEnums::UIMoneyExchangePopup_Buy);
    UISound::Post("UI_ClickBack");
}

void UIMoneyExchangePopup::Init(int fullTargetValue, Rest::ExchangePriceType source, Rest::ExchangePriceType target,
                                std::function<void(bool)> onDone) {
    priceSource = source;
    priceTarget = target;
    // Only the shortfall is exchanged, not the whole price: for a price of 500 with 320 in hand
    // this is 180. It is zero or less when the player already has enough, and then no exchange is
    // offered.
    requiredAmountTarget = fullTargetValue - BackendServices::PlayerData().Read<int>(Models::MoneyPath(KindOf(target)));
    callback = std::move(onDone);
    exchanger = BackendEx::GetExchanger(source, target);
    if (!exchanger) Log::Error("No exchange from {} to {} in the static data", KindOf(source), KindOf(target));

    // Beyond the last tier the tiers say nothing of the price: such a sum is for the bank.
    const bool priced = exchanger && !exchanger->Prices.empty() && requiredAmountTarget > 0 &&
                        requiredAmountTarget <= exchanger->Prices.back().Value;
    // The order matters: priced is false without an exchanger, so the pointer is not dereferenced
    // when it is null.
    const bool can = priced && ExchangeResponseExtension::Check(*exchanger, requiredAmountTarget);
    buyButton->GetNode().SetActive(can);
    // Exactly one of the two buttons is shown, so the player always has a way on.
    toBankButton->GetNode().SetActive(!can);
    SetButtonsInteractable(true);

    silverValueText->SetText(std::to_string(requiredAmountTarget));
    goldValueText->SetText(
        priced ? std::to_string(ExchangeResponseExtension::GetSourceValue(*exchanger, requiredAmountTarget)) : "");
}

void UIMoneyExchangePopup::ExchangeMoney() {
    if (!exchanger) return;
    Rest::ExchangeRequest request;
    request.ExchangeId = exchanger->Id;
    request.Source = priceSource;
    request.Target = priceTarget;
    request.Value = requiredAmountTarget;
    // Blocks a second request while this one is under way; both answer handlers turn the buttons
    // on again.
    SetButtonsInteractable(false);
    BackendServices::Backend().MakeExchange(
        request, Guard([this](const Rest::ExchangeRequestResponse& response) { HandleSuccess(response); }),
        Guard([this](const std::string& message) { HandleError(message); }));
    UISound::Post("UI_ClickBuy");
}

void UIMoneyExchangePopup::HandleSuccess(const Rest::ExchangeRequestResponse& response) {
    // Hidden before the callback runs, so a popup the callback opens again is not closed straight
    // after.
    Hide();
    SetButtonsInteractable(true);
    // A copy: the callback may open this popup again.
    if (const auto done = callback) done(response.ExchangeApplied);
}

// Only logs and closes: the caller's callback is not run on this path.
void UIMoneyExchangePopup::HandleError(const std::string& message) {
    Log::Error("Exchange request error = {}", message);
    SetButtonsInteractable(true);
    Hide();
}

void UIMoneyExchangePopup::ToBankClick() {
    Hide();
    // Opens the tab of the currency the player lacks, not of the one they would have paid with.
    UIServices::UI().ShowBank(KindOf(priceTarget));
    UISound::Post("UI_ClickShop");
}

void UIMoneyExchangePopup::SetButtonsInteractable(bool interactable) {
    buyButton->SetInteractable(interactable);
    toBankButton->SetInteractable(interactable);
}

// Supplies the current player, so callers need only the exchange and the amount wanted.
bool ExchangeResponseExtension::Check(const Rest::ExchangeResponse& response, int targetValue) {
    return response.Check(BackendServices::PlayerData(), targetValue);
}

}  // namespace Quorvane
