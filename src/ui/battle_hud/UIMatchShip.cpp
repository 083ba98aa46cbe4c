/*
 * Shows one ship's class picture in the line-up and recolours it as she lives or sinks.
 */
#include "ui/battle_hud/UIMatchShip.h"

#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/battle_hud/HudHelpers.h"

namespace Quorvane {
void UIMatchShip::Init(int playerId, ShipCategory category, bool isEnemy) {
    Enable();
    PlayerId = playerId;
    ShowOnly(types, static_cast<int>(category));
    SetAlive(isEnemy);
}

void UIMatchShip::Deinit() {
    PlayerId = -1;
    Alive = false;
    Disable();
}

void UIMatchShip::Paint(bool isEnemy, bool alive) {
    Alive = alive;
    const ViewData& views = PresentationServices::ViewData();
    const Color color = alive ? views.TeamEnemyColor(isEnemy) : views.TeamEnemyDeadColor(isEnemy);
    // Tints the hidden pictures too, so the colour does not depend on which class is showing.
    for (const auto& image : types) image->SetColor(color);
}

}  // namespace Quorvane
