#pragma once

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/widgets/Tapper.h"

namespace Quorvane {

/// The figures of the player's current ship, with what her sail skin adds.
class UIShipStats : public BaseUI {
public:
    static inline Event<int> OnShipYardStatsUpdate;

    // Set by the layout.
    Ref<Text> nameOfShip, hullStrength, dmg, speed, handWheel;
    Ref<Text> numberOfMainGuns, mainCannonReload, mainCannonDistance;
    Ref<Text> numberOfSupportGuns, supportCannonReload, supportCannonDistance;
    Ref<Tapper> upgradeButton;

    static void OnShipYardStatsUpdateTrigger(int id) { OnShipYardStatsUpdate.Raise(id); }
    void UpDateShipYardStatsFunc(int id);

protected:
    void OnSpawn() override;
    void OnDespawn() override;
    void OnShow() override { ShowCurrentShip(); }

private:
    void ShowCurrentShip();
};

void Lay(UIShipStats& stats, Node& root);

}  // namespace Quorvane
