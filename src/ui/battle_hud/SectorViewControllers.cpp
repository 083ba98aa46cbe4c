/*
 * Keeps one view for each sector of a weapon and decides at each refresh how it is painted. The
 * base class spawns the views, finds the living ships in them and returns them on `DeInit`; the
 * two controllers differ in who counts as a target and how a state is shown. The own ship's
 * controller paints just the current sector and relies on the weapon's event to hide the one
 * before, while the enemy's goes through all sectors. The lists of hits and ships are buffers that
 * each search overwrites.
 */
#include "ui/battle_hud/SectorViewControllers.h"

#include <algorithm>

#include "base/Log.h"
#include "battle/Player.h"
#include "battle/ships/Ship.h"
#include "battle/ships/weapons/ShipWeaponMain.h"
#include "core/boot/Boot.h"
#include "core/events/Messenger.h"
#include "ui/battle_hud/HudHelpers.h"
#include "ui/battle_hud/SectorViewTurnable.h"

namespace Quorvane {

using ViewState = SectorView::ViewState;

ISectorViewController& SectorViewControllerBase::InitController(ShipWeaponMain& weapon) {
    // Gives back the views of an earlier weapon, so the controller can be used again. The call is
    // virtual and also drops a derived class's callbacks.
    DeInit();
    // Has to be set before the loop, because `InitDataOf` reads the ranges and the team from it.
    _weapon = weapon;
    for (const auto& [side, sector] : weapon.Sectors()) {
        auto& view = Boot::Spawn<SectorViewTurnable>(weapon.GetNode());
        view.Init(InitDataOf(*sector));
        view.ResetAngle();
        view.Enable();
        _sectorViews[side] = view;
    }
    _inited = true;
    return *this;
}

SectorViewInitData SectorViewControllerBase::InitDataOf(const WeaponSector& sector) const {
    const auto range = static_cast<float>(_weapon->MaxDistance());
    const auto width = static_cast<float>(sector.Width());
    return {.distNear = static_cast<float>(_weapon->MinDistance()),
            .distFar = range,
            .angleMin = static_cast<float>(sector.MinAngle()),
            .angleMax = static_cast<float>(sector.MaxAngle()),
            .width = width,
            .detectLength = LengthMultiplier() * range,
            .detectWidth = WidthMultiplier() * width,
            .team = _weapon->Ship()->Player()->Team(),
            .broadside = sector.Type()};
}

void SectorViewControllerBase::DeInit() {
    _inited = false;
    // The map is emptied before the first view goes, so a second `DeInit` finds nothing to
    // despawn.
    for (const auto& [side, view] : std::exchange(_sectorViews, {})) {
        if (view) view->Despawn();
    }
    _weapon = nullptr;
}

const SectorViewControllerBase::Ships& SectorViewControllerBase::FindShips(SectorView& view) {
    view.GetRaycastTargets(_hits);
    _shipsInView.clear();
    for (const RaycastHit& hit : _hits) {
        // A collider whose node has no `Ship` is passed over, and so is a sunk ship.
        Ship* ship = hit.node->Get<Ship>();
        if (ship && ship->NotDead()) _shipsInView.emplace_back(ship);
    }
    return _shipsInView;
}

bool SectorViewControllerBase::HasValidTarget(const Ships& ships) const {
    return std::ranges::any_of(ships, [this](const Ref<Ship>& ship) { return IsValidTarget(*ship); });
}

ISectorViewController& SelfSectorViewController::InitController(ShipWeaponMain& weapon) {
    SectorViewControllerBase::InitController(weapon);
    // Subscribes only after the base has run, since its call to `DeInit` cancels the callbacks.
    weapon.currentSectorChanged.Add(this, &SelfSectorViewController::OnWeaponCurrentSectorChanged);
    return *this;
}

void SelfSectorViewController::DeInit() {
    CancelCallbacks();
    SectorViewControllerBase::DeInit();
}

void SelfSectorViewController::OnWeaponCurrentSectorChanged(Broadside current) {
    for (const auto& [side, view] : _sectorViews) {
        // The refresh below touches the current sector alone, so the others have to be hidden
        // here.
        if (side != current) PaintView(*view, WeaponSectorState::Unknown, false, false);
    }
    RefreshCurrentSector();
}

void SelfSectorViewController::RefreshCurrentSector() {
    const WeaponSector* sector = _weapon->CurrentSector();
    // With no current sector nothing is repainted and no message goes out.
    if (!sector) return;
    const auto found = _sectorViews.find(sector->Type());
    if (found == _sectorViews.end()) {
        return Log::Error("_sectorViews.Sectors does not contain sector {}!", static_cast<int>(sector->Type()));
    }

    SectorViewTurnable& view = *found->second;
    view.UpdateAngle(sector->CurrentOffsetAngle());
    const Ships& ships = FindShips(view);
    PaintView(view, sector->State(), HasValidTarget(ships), true);
    FindTargetsToShowNames(ships);
    // Raised even with an empty list, so listeners also learn that the last ship has left the
    // sector.
    Messenger::Common().RaiseEvent(_targetsForNameSwitch);
}

bool SelfSectorViewController::IsValidTarget(const Ship& ship) const {
    return &ship != OwnShip() && ship.IsEnemyToSelf();
}

void SelfSectorViewController::FindTargetsToShowNames(const Ships& ships) {
    // Takes allies as well as enemies, unlike the target test. The list is a copy, as `ships` is
    // overwritten by the next search.
    _targetsForNameSwitch.targets.assign(ships.begin(), ships.end());
    std::erase(_targetsForNameSwitch.targets, OwnShip());
}

void SelfSectorViewController::PaintView(SectorView& view, WeaponSectorState sectorState, bool haveTarget,
                                         bool isActive) const {
    // The order matters: a sector that is inactive or `Unknown` is hidden whatever the target, and
    // one that is not `Ready` shows `Loading` even with an enemy in it.
    if (!isActive || sectorState == WeaponSectorState::Unknown) return view.SetState(ViewState::Invisible);
    if (sectorState != WeaponSectorState::Ready) return view.SetState(ViewState::Loading);
    view.SetState(haveTarget ? ViewState::OnTarget : ViewState::Ready);
}

void EnemySectorViewController::RefreshAllSectors() {
    const bool isHostile = _weapon->Ship() && _weapon->Ship()->IsEnemyToSelf();
    for (const auto& [side, view] : _sectorViews) {
        // For a ship that is no enemy the search is skipped, but the view is still painted, which
        // hides it if the ship was hostile before. The sector state passed here is ignored by this
        // class's `PaintView`.
        PaintView(*view, WeaponSectorState::Ready, isHostile && HasValidTarget(FindShips(*view)), true);
    }
}

bool EnemySectorViewController::IsValidTarget(const Ship& ship) const {
    return &ship == OwnShip();
}

void EnemySectorViewController::PaintView(SectorView& view, WeaponSectorState, bool haveTarget, bool isActive) const {
    view.SetState(haveTarget && isActive ? ViewState::EnemyOnTarget : ViewState::Invisible);
}

}  // namespace Quorvane
