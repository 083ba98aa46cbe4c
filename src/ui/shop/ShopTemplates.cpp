/*
 * Ties the shop's windows, cards and popups to the functions that lay them out, so that Templates
 * can find a layout by type.
 */
#include "ui/shop/ShopTemplates.h"

#include "ui/shop/OfferWindow.h"
#include "ui/shop/UIBank.h"
#include "ui/shop/UIChestContentPrfb.h"
#include "ui/shop/UIChestView.h"
#include "ui/shop/UICorsairOffer.h"
#include "ui/shop/UICurrencyBank.h"
#include "ui/shop/UIMoneyExchangePopup.h"
#include "ui/shop/UIOffer.h"

namespace Quorvane {

void RegisterShopTemplates(Templates& templates) {
    templates.Add<UIOffer>(Lay);
    templates.Add<UICorsairOffer>(Lay);
    templates.Add<CorsairBuyPopUp>(Lay);
    templates.Add<UIBank>(Lay);
    // One view class has two layouts, so each is registered under its own name; LayCurrency
    // chooses between them by these same strings.
    templates.Add<UIBankItemView>(LayGoldCard, "UIBankItemViewGold");
    templates.Add<UIBankItemView>(LaySilverCard, "UIBankItemViewSilver");
    templates.Add<UIChestView>(Lay);
    templates.Add<UIChestContentPrfb>(Lay);
    templates.Add<UIChestContentPreviewPrfb>(Lay);
    templates.Add<UIMoneyExchangePopup>(Lay);
    templates.Add<MoneyOfferWindow>(Lay);
    templates.Add<SilverGoldOfferWindow>(Lay);
    templates.Add<ShipOfferWindow>(Lay);
    templates.Add<ConsumablesOfferWindow>(Lay);
    templates.Add<ShipAndMoneyOffer>(Lay);
}

}  // namespace Quorvane
