#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "core/ModelNames.h"
#include "core/components/BaseUI.h"
#include "core/resources/Assets.h"
#include "model/data/Shop.h"
#include "model/rules/Price.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

class UIPriceButton;

/// The widgets of one card of a currency tab.
class UIBankItemView : public BaseUIBehaviour {
public:
    // Set by the layout.
    Ref<UIPriceButton> PriceButton;
    Ref<Image> ItemImage;
    Ref<Node> BonusObj;
    Ref<Text> BonusText;
    Ref<Text> RewardText;
    Ref<Text> ItemHeader;
};

/// What fills one card from its bank product, and buys it.
class UIBaseBankItemController {
public:
    UIBaseBankItemController(Models::BankProduct bankProduct, UIBankItemView& view, Color headerTextColor,
                             std::string headerTextLocKey);
    virtual ~UIBaseBankItemController() = default;

    UIBankItemView& UiBankItemView() const { return *_view; }
    const Models::BankProduct& Product() const { return _bankProduct; }
    int RewardValue = 0;

protected:
    Models::BankProduct _bankProduct;
    Color _headerTextColor;
    std::string _headerTextLocKey;
    Ref<UIBankItemView> _view;
};

/// The card of a product of type "order": an item of the shop "orders" bought with game currency.
class UIVirtualBankItemController final : public UIBaseBankItemController {
public:
    UIVirtualBankItemController(Models::BankProduct bankProduct, UIBankItemView& view, Color headerTextColor,
                                std::string headerTextLocKey);

    void BuyForVirtual();

private:
    void Init();
    bool TryInitCore();

    const Models::ShopItem* product = nullptr;
    Sprite icon;
    std::optional<Models::MoneyPrice> price;
};

/// A currency tab's list of cards, built once and ordered by what they give.
class UICurrencyBank : public BaseUIBehaviour {
public:
    using Factory = std::function<std::unique_ptr<UIBaseBankItemController>(const Models::BankProduct&, UIBankItemView&,
                                                                            Color, const std::string&)>;

    // Set by the layout.
    Models::ProductsType _productsType = Models::ProductsType::Gold;
    ObjectTemplate _cardPrefab;
    Ref<Node> _content;
    Color _headerTextColor{1, 1, 1};
    std::string _headerTextLocKey;

    void Init();
    bool IsInited() const { return _isInited; }
    const std::vector<std::unique_ptr<UIBaseBankItemController>>& Controllers() const { return _bankItemControllers; }

private:
    bool _isInited = false;
    std::vector<std::unique_ptr<UIBaseBankItemController>> _bankItemControllers;
    std::map<std::string, Factory, std::less<>> _bankItemControllerFactory = {
        {"order", [](const Models::BankProduct& product, UIBankItemView& view, Color color, const std::string& key) {
             return std::make_unique<UIVirtualBankItemController>(product, view, color, key);
         }}};
};

/// A panel of the bank with no behaviour of its own.
class BankItems : public BaseUI {};

/// The cards of the gold and of the silver tab.
void LayGoldCard(UIBankItemView& card, Node& root);
void LaySilverCard(UIBankItemView& card, Node& root);

}  // namespace Quorvane
