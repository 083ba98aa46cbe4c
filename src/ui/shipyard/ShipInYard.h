#pragma once

#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

class NewUIShipYard;

/// A card on the shipyard's floor for a ship that the player does not own: her spare parts so far, or the level that
/// unlocks her. A click offers her job in a trial frame.
class ShipInYard : public BaseUIBehaviour {
public:
    // Set by the layout.
    Ref<Text> shipName, shardCount, neededLevelText;
    Ref<Node> deactivatedShipFrame, selectedShipFrame;
    Ref<Image> shipImage, background;
    Ref<Button> click, infoButton;

    int shipIndex = 0;
    bool isTutorialShip = false;
    bool tooLow = false;

    void Init(int shipIndex, int currentSpareParts, int neededSpareParts, NewUIShipYard& yard, int currentLevel,
              int neededLevel);
    void OnClick();
    void InfoClick();
    bool isSelected() const { return _selected; }
    void SetSelected(bool selected);

protected:
    void OnStart() override;

private:
    Ref<NewUIShipYard> _yard;
    bool _selected = false;
};

void Lay(ShipInYard& card, Node& root);

}  // namespace Quorvane
