#include "ui/port/UIRewardItem.h"

#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/workshop/UIShipInfo.h"

namespace Quorvane {

void UIRewardItem::SetShip(int shipId) {
    SetShipSprite(PresentationServices::ViewData().ShipIcon(shipId));
    ShowKind(ship, UIShipInfo::Of(shipId).nameOfShip);
}

void UIRewardItem::DisableAll() {
    for (const auto& kind : {exp, moneySilver, moneyGold, moneyPoints, chestSilver}) SetVisible(kind, false);
    // A cell without a slot object leaves its ship, wood and spare-part objects as they are.
    if (!slot) return;
    for (const auto& kind : {slot, ship, wood, sparePart}) SetVisible(kind, false);
}

void UIRewardItem::ShowKind(const Ref<Image>& kind, const FormatArg& shown) {
    Enable();
    DisableAll();
    SetValue(shown);
    SetVisible(kind, true);
}

}  // namespace Quorvane
