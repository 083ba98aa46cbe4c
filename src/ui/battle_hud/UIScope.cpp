/*
 * Draws a ring of wedges, one for each gun squad of the current sector. `UpdateScope` rebuilds the
 * ring when the sector changes and otherwise just refreshes the wedges' fill and colour. The
 * wedges come from a pool that lives as long as the scope is spawned.
 */
#include "ui/battle_hud/UIScope.h"

#include "battle/ships/weapons/GunSquad.h"
#include "battle/ships/weapons/WeaponSector.h"
#include "core/boot/Boot.h"

namespace Quorvane {

UIScopeSquad& UIScopeSquad::Init(GunSquad& squad, int index, int total) {
    _squad = squad;
    // Four squads give each wedge 0.25 of the circle and a share of -90 degrees, so the wedge with
    // index 2 is turned to -180. `total` must not be zero.
    _maxAmount = 1 / static_cast<float>(total);
    const float share = -360 * _maxAmount;
    const float angle = share * static_cast<float>(index);
    GetRect()->SetAngle(angle);
    fill->SetFillAmount(_maxAmount);

    // The dividers' angles are the screen's, not the wedge's.
    for (const auto& divider : {div0, div1}) divider->SetFillAmount(DivAngle / 360);
    div0->GetRect().SetAngle(-angle);
    div1->GetRect().SetAngle(share + DivAngle - angle);
    Enable();
    return *this;
}

void UIScopeSquad::UpdateSquad() {
    if (!_squad) return;
    const bool isLoading = _squad->IsReloading();
    // A wedge of 0.25 that is half reloaded fills to 0.125.
    fill->SetFillAmount(_maxAmount * (isLoading ? _squad->LoadProgress() : 1));
    fill->SetColor(isLoading ? load : _squad->IsFiring() ? fire : ready);
}

void UIScope::OnSpawn() {
    sectors->SetActive(false);
    Boot::PreSpawn<UIScopeSquad>();
}

void UIScope::OnDespawn() {
    // Returns the wedges to the pool before the pool itself is released.
    SetSector(nullptr);
    Boot::UnSpawn<UIScopeSquad>();
}

void UIScope::UpdateScope(WeaponSector* ws) {
    // A hidden scope builds no wedges, so what `OnHide` cleared stays cleared until the next
    // showing.
    if (!Showed()) return;
    if (_sector != ws) SetSector(ws);
    for (const auto& wedge : _squads) wedge->UpdateSquad();
}

void UIScope::SetSector(WeaponSector* ws) {
    for (const auto& wedge : std::exchange(_squads, {})) wedge->Despawn();
    _sector = ws;
    sectors->SetActive(ws != nullptr);
    if (!ws) return;

    const int total = static_cast<int>(ws->Squads().size());
    for (int index = 0; index < total; ++index) _squads.emplace_back(SpawnSquad(*ws->Squads()[index], index, total));
}

UIScopeSquad& UIScope::SpawnSquad(GunSquad& squad, int index, int total) {
    return Boot::Spawn<UIScopeSquad>(sectors).Init(squad, index, total);
}

}  // namespace Quorvane
