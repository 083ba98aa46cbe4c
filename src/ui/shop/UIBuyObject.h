#pragma once

#include <string>

#include "core/ModelNames.h"
#include "core/components/BaseUI.h"
#include "model/data/Shop.h"
#include "model/rules/Price.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

class IRewardView;

/// A widget that buys one item of the shop "orders". Its buttons are told apart by a count that only rises.
class UIBuyObject : public BaseUIBehaviour {
public:
    // Set by the layout.
    Ref<Button> _buyBtn;
    std::string _codeName;
    bool _waitHandle = true;

    virtual void Init();

    /// The binding id of this widget's button; 0 before `Init`.
    int ButtonId() const { return _buttonId; }

protected:
    virtual void Buy(std::function<void()> buyCompleteAction) = 0;

private:
    static inline int _count = 0;
    int _buttonId = 0;
};

/// An item whose price is game currency.
class UIInternalBuyObject : public UIBuyObject {
public:
    Ref<Image> _priceIcon;  // Optional; set by the layout, shows the price's currency.

    void Init() override;

protected:
    void Buy(std::function<void()> buyCompleteAction) override;
    virtual void NotEnoughMoney(std::function<void()> notEnoughMoneyCompleted);

    const Models::ShopItem* _product = nullptr;
    std::optional<Models::MoneyPrice> _price;
};

/// An item of which the player holds a count: its name with the pack size, and the count, which is read again when
/// the item shows and after each purchase attempt.
class UICountedShopItem : public UIInternalBuyObject {
public:
    // Set by the layout.
    std::string _nameLocCode, _remainLocCode;
    Ref<Text> _priceTxt, _offerNameTxt, _remainsTxt;
    Ref<Image> _icon;

    int Remain() const { return _remain; }

protected:
    void OnStart() override { Init(); }
    void OnEnable() override;
    void Buy(std::function<void()> buyCompleteAction) override;

    /// The end of `Init`, once `_count` is set: fills the texts and follows the language.
    void Show();
    virtual void UpdateLocalization();
    virtual int Held() const = 0;

    std::string _count;

private:
    void UpdateRemains();

    int _remain = 0;
    std::string _remianTxtLoc;
    bool _init = false;
};

/// Hull planks, sailcloth, speed buffs or bombs, with the number held.
class UIConsumableShopItem : public UICountedShopItem {
public:
    enum class _consumableType { RepeatHull, RepeatSail, SpeedBuff, Bombs };

    // Set by the layout.
    _consumableType _type = _consumableType::RepeatHull;
    std::string _descriptionLocCode;
    Ref<Text> _descriptionTxt;

    void Init() override;

protected:
    void UpdateLocalization() override;
    int Held() const override;

private:
    const IRewardView* _reward = nullptr;
    int _amount = 0, _duration = 0;
};

/// Bombs, without a description.
class UIAmmoShopItem : public UICountedShopItem {
public:
    void Init() override;

protected:
    int Held() const override;
};

/// An amount of something for its price.
class UIResourceShopItem : public UIInternalBuyObject {
public:
    // Set by the layout.
    Ref<Text> _priceTxt, _offerTxt;

    void Init() override;

protected:
    void OnStart() override { Init(); }
};

/// A shop entry described for sorting.
struct SortedShopItem {
    int Price = 0;
    int Reward = 0;
    std::string Kind;
    std::string KeyIndex;
};

}  // namespace Quorvane
