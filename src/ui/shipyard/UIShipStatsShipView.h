#pragma once

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// A ship's figures with every way to buy her. Whoever shows it calls `UpdateShipYardStatsFunc` first.
class UIShipStatsShipView : public BaseUI {
public:
    // Set by the layout.
    Ref<Text> nameOfShip, numberOfMainGuns, numberOfSupportGuns, hullStrength, dmg, speed, handWheel, shipPrice;
    Ref<Image> MoneyIcon;
    Ref<Button> buyButton, buyVipButton, notAvailableButton, workshopButton;

    void UpdateShipYardStatsFunc(int id);

protected:
    void OnSpawn() override;

private:
    void UpdateButtonsState(int shipId);
    void BuyShipFunc();

    int _shipID = 0;
};

void Lay(UIShipStatsShipView& stats, Node& root);

}  // namespace Quorvane
