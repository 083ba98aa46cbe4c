#pragma once

#include "base/Format.h"
#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// A cell that shows one kind of reward with its amount. Each setter also switches the cell on.
class UIRewardItem : public BaseUIBehaviour {
public:
    // Set by the layout. A cell outside the shipyard may go without the first four.
    Ref<Image> slot, ship, wood, sparePart;
    Ref<Image> exp, moneySilver, moneyGold, moneyPoints, chestSilver;
    Ref<Text> value;
    Color colorNormal{1, 1, 1, 1};
    Color colorPrem{1, 0.92f, 0.016f, 1};

    void SetSlots(int count) { ShowKind(slot, count); }
    void SetWood(int amount) { ShowKind(wood, amount); }
    void SetSparePart(int amount) { ShowKind(sparePart, amount); }
    void SetExp(int amount) { ShowKind(exp, amount); }
    void SetMoneySilver(int amount) { ShowKind(moneySilver, amount); }
    void SetMoneyGold(int amount) { ShowKind(moneyGold, amount); }
    void SetMoneyPoints(int amount) { ShowKind(moneyPoints, amount); }
    void SetChestSilver(int count) { ShowKind(chestSilver, count); }
    void SetShip(int shipId);
    void SetPremium(bool premium) { value->SetColor(premium ? colorPrem : colorNormal); }

    void SetValue(const FormatArg& shown) { value->SetText(shown.Text()); }
    void SetShipSprite(Sprite sprite) { ship->SetSprite(std::move(sprite)); }
    void DisableAll();

private:
    void ShowKind(const Ref<Image>& kind, const FormatArg& shown);
};

void Lay(UIRewardItem& cell, Node& root);

}  // namespace Quorvane
