/*
 * Prepares the kinds of ship indicator through `Boot` when the layer spawns, and on request spawns
 * one under the node meant for its kind. The nodes must therefore have been set by the layout
 * before a spawn method is called.
 */
#include "ui/battle_hud/UIIndicators.h"

#include "core/boot/Boot.h"

namespace Quorvane {

void UIIndicators::OnSpawn() {
    Boot::PreSpawn<UIShipIndicator>();
    Boot::PreSpawn<UIShipIndicatorImages>();
    Boot::PreSpawn<UIShipIndicatorTexts>();
    Boot::PreSpawn<UIShipSight>();
}

void UIIndicators::OnDespawn() {
    Boot::UnSpawn<UIShipIndicator>();
    Boot::UnSpawn<UIShipIndicatorImages>();
    Boot::UnSpawn<UIShipIndicatorTexts>();
}

UIShipIndicator& UIIndicators::SpawnShipIndicators() {
    return Boot::Spawn<UIShipIndicator>(shipsIndicators);
}

UIShipIndicatorImages& UIIndicators::SpawnShipImages() {
    return Boot::Spawn<UIShipIndicatorImages>(shipsImages);
}

UIShipIndicatorTexts& UIIndicators::SpawnShipTexts() {
    return Boot::Spawn<UIShipIndicatorTexts>(shipsTexts);
}

// The sight has no node of its own and shares the one for the texts.
UIShipSight& UIIndicators::SpawnShipSight() {
    return Boot::Spawn<UIShipSight>(shipsTexts);
}

}  // namespace Quorvane
