#pragma once

#include "ui/battle_hud/UIShipIndicators.h"

namespace Quorvane {

// TODO: a shell.
class UIIndicators : public BaseUI {
public:
    UIShipIndicatorImages& SpawnShipImages() { return GetNode().AddChild("Images").Add<UIShipIndicatorImages>(); }
    UIShipIndicatorTexts& SpawnShipTexts() { return GetNode().AddChild("Texts").Add<UIShipIndicatorTexts>(); }
    UIShipSight& SpawnShipSight() { return GetNode().AddChild("Sight").Add<UIShipSight>(); }
};

}  // namespace Quorvane
