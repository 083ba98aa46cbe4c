#include "ui/shop/ShopTemplates.h"

#include "ui/shop/UIAdditionalSalesItem.h"
#include "ui/shop/UIBank.h"
#include "ui/shop/UIChestContentPreviewPrfb.h"
#include "ui/shop/UIChestContentPrfb.h"
#include "ui/shop/UIChestView.h"
#include "ui/shop/UICorsairOffer.h"
#include "ui/shop/UIMoneyExchangePopup.h"
#include "ui/shop/UIOffer.h"

namespace Quorvane {

void RegisterShopTemplates(Templates& templates) {
    templates.Add<UIOffer>(Lay);
    templates.Add<UICorsairOffer>(Lay);
    templates.Add<CorsairBuyPopUp>(Lay);

    // TODO: give each its `Lay` function.
    templates.Add<UIAdditionalSalesItem>([](UIAdditionalSalesItem&, Node&) {});
    templates.Add<UIBank>([](UIBank&, Node&) {});
    templates.Add<UIChestContentPreviewPrfb>([](UIChestContentPreviewPrfb&, Node&) {});
    templates.Add<UIChestContentPrfb>([](UIChestContentPrfb&, Node&) {});
    templates.Add<UIChestView>([](UIChestView&, Node&) {});
    templates.Add<UIMoneyExchangePopup>([](UIMoneyExchangePopup&, Node&) {});
}

}  // namespace Quorvane
