/*
 * Fills a sales card from its shop item, with localized texts and the layout's picture standing in
 * where the reward has no view.
 */
#include "ui/shop/UIAdditionalSalesItem.h"

#include "core/localization/Localization.h"
#include "model/data/Shop.h"
#include "model/rules/Reward.h"
#include "presentation/views/ViewData.h"
#include "ui/framework/rewards/IRewardView.h"
#include "ui/framework/widgets/UIAssistent.h"

namespace Quorvane {

void UIAdditionalSalesItem::Init() {
    // Has to come first: it finds `_product` and `_price`, and throws when the code name is
    // unknown.
    UIInternalBuyObject::Init();
    _nameTxt->SetText(Loc("bank_item_" + _codeName));
    const auto* view = ViewOf(_product->Reward);
    const bool premium = _product->Reward && _product->Reward->Type == Models::RewardTypes::Premium;
    if (premium && view) {
        // A premium reward's value is a time in seconds, so it is shown as a duration.
        _offerTxt->SetText(UIAssistent::ConvertSecondsToTimeReduction(view->GetValue()));
    } else if (view) {
        _offerTxt->SetText(UIAssistent::ValueToStringView(view->GetValue()));
    } else {
        _offerTxt->SetText(Loc("bank_item_" + _codeName + "_text"));
    }
    _icon->SetSprite(view && view->GetIcon() ? view->GetIcon() : _picture);
    _priceTxt->SetText(_price ? std::to_string(_price->Value) : "--");
}

}  // namespace Quorvane
