#pragma once

#include "core/resources/Assets.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

/// A slot of the workshop's shop: a ship, its parts and its price. It has no behaviour.
class UIWorkshopShopSlot : public Component {
public:
    // Set by the layout.
    Ref<Image> shipImage;
    Ref<Text> shipNameText, dustAmountText, priceText;
    Ref<Button> infoButton, buyButton;
    Ref<Node> soldOut, shipActive;
};

/// The frame of a shop of ship parts, with a clock until its goods change. It sells nothing yet; the J key fills its
/// grid with ten more empty slots, to try the grid with.
class UIWorkshopShop : public BaseUICloseable {
public:
    // Set by the layout.
    Ref<Node> slotsGrid;
    Ref<Image> clockMask;
    Ref<Text> clockValueText, refreshPriceText;
    Ref<Button> refreshButton;
    Ref<Button> backButton;
    ObjectTemplate slotPrefab;

protected:
    void OnSpawn() override;
    void OnFrame() override;
    /// Goes back to the port, as the back button does: hiding only itself would leave the root in this state with
    /// nothing drawn.
    void HandleHardwareBackButton(FlagEventArgs& press) override;
};

/// Marks the container of the workshop's gun section.
class UIWorkshopCannonUpgradeTab : public Component {};
/// Marks the container of the workshop's customisation section.
class UIWorkshopCustomisationTab : public Component {};

void Lay(UIWorkshopShop& shop, Node& root);
void Lay(UIWorkshopShopSlot& slot, Node& root);

}  // namespace Quorvane
