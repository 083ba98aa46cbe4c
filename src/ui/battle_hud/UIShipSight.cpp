/*
 * Places the gun sight on each late frame and takes the scope's ring along with it. The sight lies
 * on the camera's living target, or else on a resting point along the direction of the current
 * sector. It is hidden when the player has no living ship or no sector.
 */
#include "ui/battle_hud/UIShipSight.h"

#include "battle/BattleServices.h"
#include "battle/cameras/ShipCamera.h"
#include "battle/ships/Ship.h"
#include "battle/ships/weapons/ShipWeaponMain.h"
#include "battle/ships/weapons/WeaponSector.h"
#include "platform/widgets/Widgets.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/HudHelpers.h"
#include "ui/battle_hud/UIScope.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {
namespace {

/// The share of the guns' range at which the marker rests without a target.
constexpr float RestingRange = 0.75f;

Vec3 AimPointOf(const WeaponSector& sector, int range) {
    const Node& origin = sector.GetNode();
    const Vec3 direction = Math::AngleAxis(sector.CurrentShipRelativeAngle(), Math::Up) * origin.Forward();
    // Height is dropped before normalizing, so a pitching ship does not shorten the reach. A range
    // of 400 puts the point 300 away.
    return origin.Position() + Math::Normalized(Math::Flat(direction)) * (static_cast<float>(range) * RestingRange);
}

}  // namespace

void UIShipSight::OnLateFrame() {
    const ShipCamera* camera = BattleServices::ShipCamera();
    // Without a camera the sight stays as the last frame left it.
    if (!camera) return;
    const Ship* ship = OwnShip();
    const WeaponSector* sector = ship && ship->NotDead() ? ship->Weapon().CurrentSector() : nullptr;
    // Hides the box alone, and shows it again once there is a sector.
    box->SetActive(sector != nullptr);
    if (!sector) return;

    const Ship* target = camera->ShipTarget();
    const bool haveTarget = target && target->NotDead();
    if (haveTarget) {
        UpdateFromWorldPosition(Math::Flat(target->GetNode().Position()), false);
    } else {
        UpdateFromWorldPosition(AimPointOf(*sector, ship->Weapon().MaxDistance()), true);
    }
    UpdateCannonsAmount(sector->Data().CannonCount);
    UpdateHaveTarget(haveTarget);
}

void UIShipSight::UpdateFromWorldPosition(Vec3 worldPosition, bool fixVertical) {
    Vec2 position = ProjectToScreen(worldPosition);
    // Holds the resting sight on the screen's middle column, at 960 on a width of 1920, so just
    // its height follows the aim point.
    if (fixVertical) position.x = GetEngine().Get<Widgets>().ScreenSize().x / 2;
    GetRect()->SetScreenPosition(position);
    UIServices::UI().Scope->MoveTo(position);
}

void UIShipSight::UpdateCannonsAmount(int cannonsAmount) {
    SetVisible(cannonsAmountText, cannonsAmount > 0);
    // The text is written for zero as well, but is hidden by the line above.
    cannonsAmountText->SetText(std::to_string(cannonsAmount));
}

void UIShipSight::UpdateHaveTarget(bool haveTarget) {
    SetVisible(greenSight, haveTarget);
    SetVisible(whiteSight, !haveTarget);
    cannonsAmountText->SetColor(haveTarget ? greenColor : whiteColor);
}

}  // namespace Quorvane
