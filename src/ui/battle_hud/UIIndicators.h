#pragma once

#include "ui/battle_hud/UIShipIndicators.h"
#include "ui/battle_hud/UIShipSight.h"

namespace Quorvane {

/// The layer of everything that follows a point at sea: the ships' indicators, the sight and the damage numbers.
class UIIndicators : public BaseUI {
public:
    // Set by the layout. Bars and texts are kept apart so that each kind is drawn in one go.
    Ref<Node> shipsIndicators, shipsImages, shipsTexts;

    UIShipIndicator& SpawnShipIndicators();
    UIShipIndicatorImages& SpawnShipImages();
    UIShipIndicatorTexts& SpawnShipTexts();
    UIShipSight& SpawnShipSight();

private:
    void OnSpawn() override;
    void OnDespawn() override;
};

void Lay(UIIndicators& layer, Node& root);

}  // namespace Quorvane
