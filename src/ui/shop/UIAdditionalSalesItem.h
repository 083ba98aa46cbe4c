#pragma once

#include "ui/shop/UIBuyObject.h"

namespace Quorvane {

/// A card of the bank's sales and ruby tabs: one item of the shop "orders", its picture, what it gives and its price.
class UIAdditionalSalesItem : public UIInternalBuyObject {
public:
    // Set by the layout.
    Ref<Image> _icon;
    Ref<Text> _nameTxt;
    Ref<Text> _offerTxt;
    Ref<Text> _priceTxt;
    Sprite _picture;  // When the reward has none of its own.

    void Init() override;

protected:
    void OnStart() override { Init(); }
};

}  // namespace Quorvane
