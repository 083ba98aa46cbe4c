/*
 * Fills the cards of a currency tab and buys what they offer for game currency.
 * UICurrencyBank::Init makes a card and a controller for each product it has a factory for, then
 * orders the cards by reward. Each controller fills its card while it is being constructed, so the
 * reward values are ready for sorting. A click on the price button leads to BuyForVirtual, which
 * checks the player's money, sends the purchase and reports it to analytics.
 */
#include "ui/shop/UICurrencyBank.h"

#include "backend/BackendServices.h"
#include "core/localization/Localization.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/UIServices.h"
#include "ui/framework/rewards/IRewardView.h"
#include "ui/shop/UIBuyController.h"
#include "ui/shop/UIPriceButton.h"

namespace Quorvane {

UIBaseBankItemController::UIBaseBankItemController(Models::BankProduct bankProduct, UIBankItemView& view,
                                                   Color headerTextColor, std::string headerTextLocKey)
    : _bankProduct(std::move(bankProduct)),
      _headerTextColor(headerTextColor),
      _headerTextLocKey(std::move(headerTextLocKey)),
      _view(view) {
    // Uses the members because the parameters have already been moved from.
    view.ItemHeader->SetColor(_headerTextColor);
    view.ItemHeader->SetText(Loc(_headerTextLocKey));
}

UIVirtualBankItemController::UIVirtualBankItemController(Models::BankProduct bankProduct, UIBankItemView& view,
                                                         Color headerTextColor, std::string headerTextLocKey)
    : UIBaseBankItemController(std::move(bankProduct), view, headerTextColor, std::move(headerTextLocKey)) {
    // Called here and not from the base constructor, where product, icon and price would not exist
    // yet.
    Init();
}

bool UIVirtualBankItemController::TryInitCore() {
    product = BackendServices::CommonData().Orders.Find(_bankProduct.ProductId);
    icon = PresentationServices::ViewData().FindIconByName(_bankProduct.IconName);
    if (product && icon) return true;
    // A product without its shop item or icon hides its card. The controller stays in the bank's
    // list with a reward value of 0.
    _view->GetNode().SetActive(false);
    return false;
}

void UIVirtualBankItemController::Init() {
    if (!TryInitCore()) return;
    const auto* reward = dynamic_cast<const Models::ResourceReward*>(product->Reward.get());
    const auto* money = dynamic_cast<const Models::MoneyPrice*>(product->Price.get());
    // Stays empty for any other sort of price, and BuyForVirtual then does nothing.
    if (money) price = *money;
    _view->BonusObj->SetActive(false);
    _view->ItemImage->SetSprite(icon);
    RewardValue = reward ? reward->Value : 0;
    _view->RewardText->SetText(std::to_string(RewardValue));
    _view->PriceButton->Init(product->Price, [this] { BuyForVirtual(); });
}

void UIVirtualBankItemController::BuyForVirtual() {
    if (!price) return;
    if (!price->Check(BackendServices::PlayerData())) return UIBuyController::ShowNoMoneyDialog(price->Kind);
    const auto* view = ViewOf(product->Reward);
    const std::string type = product->Reward->Type;
    const std::string path = "buy/" + type + "/" + (view ? view->GetKind() : "");
    // The answer arrives later, so the callback takes the card and copies of the values instead of
    // this controller.
    const Ref<UIBankItemView> card = _view;
    const auto spent = *price;
    UIServices::BuyController().BuyProductForVirtual(
        _bankProduct.ProductId, card->Guard([card, path, type, view, spent](const Models::TransactionResult& result) {
            if (!result.Success) return;
            const std::string window = card->GetNode().Name();
            // Buying money with money makes two records: the sum spent as "convert", and the sum
            // gained as a negative price. Getting 1000 silver for 50 gold logs 50 gold, then -1000
            // silver.
            const bool money = type == Models::RewardTypes::Money;
            AnalyticsData::ChangeMoney(path, money ? "convert" : "buy", spent, window);
            if (money && view)
                AnalyticsData::ChangeMoney(path, "buy", Models::MoneyPrice(view->GetKind(), -view->GetValue()), window);
        }));
}

void UICurrencyBank::Init() {
    if (_isInited) return;
    _isInited = true;
    for (const auto& product : BackendServices::CommonData().BankProducts.GetProductsOfType(_productsType)) {
        const auto factory = _bankItemControllerFactory.find(product.ProductType);
        // Product types without a registered factory get no card.
        if (factory == _bankItemControllerFactory.end()) continue;
        Node& card = _cardPrefab.Instantiate(_content.Get());
        card.SetName("Card_" + product.ProductId);
        auto* view = card.Get<UIBankItemView>();
        if (!view) continue;
        _bankItemControllers.push_back(factory->second(product, *view, _headerTextColor, _headerTextLocKey));
    }
    // The sort is stable, so cards of equal value keep the order of the product list.
    std::ranges::stable_sort(_bankItemControllers, {}, &UIBaseBankItemController::RewardValue);
    // Moving each card to the end in sorted order leaves them all sorted: 500, 100, 300 becomes
    // 100, 300, 500.
    for (const auto& controller : _bankItemControllers) controller->UiBankItemView().GetNode().SetAsLastSibling();
}

}  // namespace Quorvane
