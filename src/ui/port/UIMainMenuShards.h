#pragma once

#include "core/components/BaseObj.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

class UIProgressBarMove;

/// A ship's spare parts on the main menu: owned ships offer the workshop, others show the parts gathered.
class UIMainMenuShards : public BaseObj {
public:
    // Set by the layout.
    Ref<Node> _ownedGroup, _buildingGroup, _progressGroup;
    Ref<Button> _upgradeButton, _takeButton, _instantBuyButton;
    Ref<Text> _instantPriceText, _progressValueText;
    Ref<UIProgressBarMove> _progressBar;

    /// Raised by whoever builds a ship at once from this panel.
    Event<> InstantShipBuy;

    void Init(int shipId);
    int ShipId() const { return _shipId; }
    void UpgradeButtonPressed();

protected:
    void OnCreate() override;

private:
    int _shipId = 0;
};

/// Marks the way from the main menu to the shipyard in the layout; it does nothing itself.
class UIMainMenuToShipyardWidget : public Component {};

void Lay(UIMainMenuShards& panel, Node& root);

}  // namespace Quorvane
