#pragma once

#include "core/components/BaseUI.h"
#include "platform/tween/Animator.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/widgets/Tapper.h"

namespace Quorvane {

/// The shipyard's older panel of figures. Its queue slots and floor cards open the ship view through it.
class UIShipYardStats : public BaseUI {
public:
    /// Tells the panels that listen to redraw for a ship.
    static inline Event<int> ShipYardStatsUpdate;

    // Set by the layout. The back panel is as tall as what it holds.
    Ref<Node> backPanel, premPanel;
    Ref<Text> nameOfShip, numberOfMainGuns, numberOfSupportGuns, hullStrength, dmg, speed, handWheel;
    Ref<Text> shipPrice, premBonusAmount;
    Ref<Image> MoneyIcon;
    Ref<Tapper> buyButton, previewButton, notAvailableButton, upgradeButton, buyVipButton;
    /// Takes the triggers "active" and "normal".
    Ref<Animator> statAnimate;

    bool frameActive = false;

    static void OnShipYardStatsUpdateTrigger(int id) { ShipYardStatsUpdate.Raise(id); }
    /// Goes back to the ship last clicked in the port.
    void SetLastViewedShip() const { ShipYardStatsUpdate.Raise(_lastShipID); }
    void UpDateShipYardStatsFunc(int id, bool animated = true);
    void SwitchAnimation(bool isBack);
    static void PreviewShip(int id, bool fromMainMenu);
    static void BuyForEnoughShards(int shipID, std::optional<int> difshards, std::optional<int> difwood);

protected:
    void OnSpawn() override;
    void OnShow() override;
    void OnHide() override { ShipYardStatsUpdate.RemoveAll(*this); }

private:
    void UpdateVizualElements(int id);
    void UpgradeButtonFunc();
    void BuyShipFunc();
    void BuyVipFunc();

    int _shipID = 0;
    int _lastShipID = 0;
};

void Lay(UIShipYardStats& stats, Node& root);

}  // namespace Quorvane
