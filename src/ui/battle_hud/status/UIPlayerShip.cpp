/*
 * Shows one ship's status from values that its owner pushes and squads that it polls. OnSpawn
 * collects the tiles by sector, Init pairs them with the weapon's squads by index, and OnFrame
 * turns the plan and updates the tiles until Deinit. Reset zeroes the heading and speed, so both
 * must be fed after Init.
 */
#include "ui/battle_hud/status/UIPlayerShip.h"

#include "battle/BattleServices.h"
#include "battle/cameras/ShipCamera.h"
#include "battle/ships/weapons/GunSquad.h"
#include "battle/ships/weapons/ShipWeaponMain.h"
#include "battle/ships/weapons/WeaponSector.h"
#include "ui/battle_hud/HudHelpers.h"

namespace Quorvane {

void UIPlayerHealth::SetMax(int max) {
    _max = max;
    Set(max, 0);
}

void UIPlayerHealth::Set(int val, int restore) {
    if (val < _max && GetNode().IsActiveInTree()) {
        // Only the first hit sets the trail; later ones restart the timer. From 100 to 80 to 60 of
        // 100 within two seconds, the trail stays at 1 while health falls to 0.6.
        if (!_hideDamageCoroutine) damage->SetFillAmount(health->FillAmount());
        _hideDamageCoroutine.Stop();
        _hideDamageCoroutine = After(DamageHideDelay, [this] { damage->SetFillAmount(0); });
    }
    health->SetFillAmount(ShareOf(val));
    // Restore is a level, not a gain: with health at 60 of 100, 80 fills the overlay to 0.8, while
    // 50 hides it.
    repair->SetFillAmount(ShareOf(restore) >= ShareOf(val) ? ShareOf(restore) : 0);
}

void UIPlayerSquad::Init(GunSquad& squad) {
    _squad = squad;
    Enable();
}

void UIPlayerSquad::Deinit() {
    _squad = nullptr;
    Disable();
}

void UIPlayerSquad::UpdateSquad() {
    if (!_squad) return;
    const bool isLoading = !_squad->IsFiring() && _squad->IsReloading();
    image->SetFillAmount(isLoading ? _squad->LoadProgress() : 1);
    image->SetColor(isLoading ? loading : _squad->IsFiring() ? firing : ready);
}

void UIPlayerShip::OnSpawn() {
    _sectors.clear();
    for (const Node* sector : boxSectors->Children()) _sectors.push_back(CollectUnder<UIPlayerSquad>(*sector));
    Reset();
}

void UIPlayerShip::Init(const std::string& name, const ShipWeaponMain& weapon, int maxHulls, int maxSails) {
    // Frees tiles that the last weapon used and this one has no squad for.
    Reset();
    textName->SetText(name);
    hulls->SetMax(maxHulls);
    sails->SetMax(maxSails);

    const auto weaponSectors = weapon.SectorsList();
    for (size_t i = 0; i < std::min(_sectors.size(), weaponSectors.size()); ++i) {
        const auto& squads = weaponSectors[i]->Squads();
        for (size_t j = 0; j < std::min(_sectors[i].size(), squads.size()); ++j) _sectors[i][j]->Init(*squads[j]);
    }
    Enable();
    _inited = true;
}

void UIPlayerShip::Deinit() {
    Disable();
    Reset();
    SetHealth(0, 0, 0, 0);
}

void UIPlayerShip::Reset() {
    _inited = false;
    for (const auto& tiles : _sectors) {
        for (const auto& tile : tiles) tile->Deinit();
    }
    SetSpeed(0);
    _currentRot = _desiredRot = 0;
}

void UIPlayerShip::SetHealth(int hullHealth, int restoreHulls, int sailHealth, int restoreSails) {
    hulls->Set(hullHealth, restoreHulls);
    sails->Set(sailHealth, restoreSails);
}

void UIPlayerShip::SetSpeed(int speed) {
    // _speed starts at -1, so the first 0 is written too; after that an unchanged speed leaves the
    // text alone.
    if (std::exchange(_speed, speed) != speed) textSpeed->SetText(std::to_string(speed));
}

void UIPlayerShip::OnFrame() {
    if (!_inited) return;
    // At 0.02 seconds a frame, closes 4% of the remaining turn.
    _currentRot = Math::LerpAngle(_currentRot, _desiredRot, 2 * DeltaTime());
    if (ShipCamera* camera = BattleServices::ShipCamera())
        boxShip->SetAngle(camera->CamSlot().EulerAngles().y - _currentRot);
    for (const auto& tiles : _sectors) {
        for (const auto& tile : tiles) tile->UpdateSquad();
    }
}

}  // namespace Quorvane
