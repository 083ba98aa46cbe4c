#include "ui/battle_hud/UIMatchShip.h"

#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/battle_hud/HudHelpers.h"

namespace Quorvane {
namespace {

constexpr float SunkBrightness = 0.55f;
constexpr float SunkOpacity = 0.6f;

}  // namespace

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
    const Color color = PresentationServices::ViewData().TeamEnemyColor(isEnemy);
    for (const auto& image : types)
        image->SetColor(alive ? color : color.Scaled(SunkBrightness).WithAlpha(SunkOpacity));
}

}  // namespace Quorvane
