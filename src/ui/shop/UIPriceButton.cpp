/*
 * Turns a price into a text and a currency icon, and passes presses on to the action given last.
 * `AddPriceButton` builds the themed button and links its parts; `Init` then sets price and action
 * together, and may be called again to replace both.
 */
#include "ui/shop/UIPriceButton.h"

#include "base/Log.h"
#include "core/localization/Localization.h"
#include "model/rules/Price.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"

namespace Quorvane {

void UIPriceButton::OnCreate() {
    // `button` has to be set by the time this runs, or nothing is subscribed here.
    if (button) button->Clicked.Add(this, &UIPriceButton::OnClick);
}

void UIPriceButton::OnClick() {
    // A copy, since the action may call `Init`.
    if (const auto action = _onButtonClick) action();
}

void UIPriceButton::Init(Models::PricePtr price, std::function<void()> onClick) {
    _price = std::move(price);
    _onButtonClick = std::move(onClick);
    const auto* money = _price ? _price->As<Models::MoneyPrice>() : nullptr;
    if (_price && !money) Log::Error("UIPriceButton cant show price type of {}", _price->Type);
    SetMoneyPrice(money);
}

void UIPriceButton::SetMoneyPrice(const Models::MoneyPrice* price) {
    // A value of 250 shows "250" with its icon; 0 or less shows the word for free, and a null
    // price the dash, both with the icon hidden.
    const bool costs = price && price->Value > 0;
    priceText->SetText(costs ? std::to_string(price->Value) : price ? Loc("free") : "--");
    currencyImage->SetSprite(costs ? PresentationServices::ViewData().GetNamedIcon(price->Kind + "_price") : Sprite{});
    currencyImage->GetNode().SetActive(costs);
}

Theme::Made<UIPriceButton> AddPriceButton(Theme::Parent parent, std::string_view key,
                                          const Theme::ButtonOptions& options) {
    const auto face = Theme::PriceButton(parent, key, options);
    auto& priceButton = face.With<UIPriceButton>();
    priceButton.button = face;
    priceButton.priceText = face.price;
    priceButton.currencyImage = face.icon;
    return priceButton;
}

}  // namespace Quorvane
