#pragma once

#include "core/Game.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// The short card of figures in the choice of a ship for battle.
class UISimpleShipStats : public Component {
public:
    // Set by the layout.
    Ref<Node> headerAvailable, headerUnavailable;
    Ref<Text> nameOfShip, unavailableShipName;
    Ref<Image> shipClassIcon, unavailableShipClassIcon;
    Ref<Text> mainCannonDistance, hullStrength, dmg, speed, mobility;

    void ShowShipInfo(int shipId);
};

UISimpleShipStats& AddSimpleShipStats(Node& parent);

/// A ship's name, followed by a green "+3" once its parts have been upgraded three times.
std::string WithUpgradeLevels(const std::string& name, int shipId);

}  // namespace Quorvane
