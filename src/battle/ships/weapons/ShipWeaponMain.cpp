/*
 * Commands the heavy guns, grouped in one sector for each side. Init spawns and numbers the guns,
 * then hands them to their sectors; UpdateWeapon drives the sectors. The firing methods check that
 * a sector is ready and pass the loaded ammunition to its ready squads, which shoot in later
 * updates. The state of the current side is remembered separately, to notice when it becomes ready
 * again. Changing ammunition reloads all sectors.
 */
#include "battle/ships/weapons/ShipWeaponMain.h"

#include <algorithm>

#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/MatchHud.h"
#include "battle/ships/Ship.h"
#include "battle/ships/ShipHud.h"
#include "battle/ships/weapons/GunSquad.h"
#include "battle/ships/weapons/GunView.h"
#include "battle/ships/weapons/WeaponSector.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "model/builders/ShipDummy.h"

namespace Quorvane {
namespace {

bool IsReady(const ShipWeaponMain::SectorMap::value_type& entry) {
    return entry.second->State() == WeaponSectorState::Ready;
}

}  // namespace

void ShipWeaponMain::Init(Quorvane::Ship& ship, Node& gunsAnchors) {
    // Comes first, because it calls Deinit, which would throw away sectors made before it.
    InitGuns(ship, gunsAnchors);
    for (const Side side : {Side::Front, Side::Back, Side::Left, Side::Right}) {
        _sectors[side] = Boot::Spawn<Quorvane::WeaponSector>(GetNode()).Init(ship, side);
    }
    for (const auto& gun : _guns) _sectors.at(gun->Sector())->AddGun(*gun);
    _ballType = CannonballType::Normal;
}

void ShipWeaponMain::InitGuns(Quorvane::Ship& ship, Node& gunsAnchors) {
    Deinit();
    _ship = ship;
    _guns = GunInfoTools::SpawnShipGuns(GunType::Heavy, gunsAnchors, ship.Player());
    // Every client must number the guns alike, also where two sides count theirs from the same index.
    std::ranges::sort(_guns, {},
                      [](const auto& gun) { return std::pair(gun->Index(), gun->GetNode().Parent()->SiblingIndex()); });
    // If a left and a right gun both have index 0, under anchors that are children 2 and 5 of
    // their parent, the left one gets the lower number.
    for (int i = 0; i < std::ssize(_guns); ++i) _guns[i]->SetGlobalIndex(i);
}

void ShipWeaponMain::Deinit() {
    _ship = nullptr;
    // The map is emptied before the sectors go, so no entry is left that points to a despawned
    // one.
    for (const auto& [side, sector] : std::exchange(_sectors, {})) sector->Despawn();
    for (const auto& gun : std::exchange(_guns, {})) {
        if (gun) gun->Deinit();
    }
    StopRoutines();
    _targets.clear();
}

int ShipWeaponMain::MaxDistance() const {
    // Answers 0 rather than failing while there is no ship or her data has not been set.
    return _ship && _ship->HasDummy() ? _ship->Dummy().Main.MaxRange : 0;
}

std::vector<Ref<WeaponSector>> ShipWeaponMain::SectorsList() const {
    std::vector<Ref<Quorvane::WeaponSector>> list;
    for (const auto& [side, sector] : _sectors) list.push_back(sector);
    return list;
}

bool ShipWeaponMain::AllSectorsReady() const {
    // True when there are no sectors at all, whereas AnySectorReady is then false.
    return std::ranges::all_of(_sectors, IsReady);
}

bool ShipWeaponMain::AnySectorReady() const {
    return std::ranges::any_of(_sectors, IsReady);
}

WeaponState ShipWeaponMain::GetSectorWeaponState(const Quorvane::WeaponSector& sector) const {
    return sector.IsTotallyReady() ? WeaponState::Ready : WeaponState::Loading;
}

void ShipWeaponMain::UpdateWeapon() {
    for (const auto& [side, sector] : _sectors) sector->UpdateSector();
}

WeaponSector* ShipWeaponMain::CurrentSector() const {
    const auto found = _sectors.find(_broadside);
    // Null before Init and after Deinit, as the map is empty then.
    return found == _sectors.end() ? nullptr : found->second.Get();
}

WeaponSector* ShipWeaponMain::WeaponSector() const {
    // Hidden until the state has been determined once, even if the current side already has a
    // sector.
    return _lastCurrentSectorWeaponState == WeaponState::Unknown ? nullptr : CurrentSector();
}

WeaponState ShipWeaponMain::GetCurrentSectorWeaponState() const {
    return CurrentSector() ? GetSectorWeaponState(*CurrentSector()) : WeaponState::Ready;
}

void ShipWeaponMain::UpdateCurrentSectorWeaponState() {
    const WeaponState state = GetCurrentSectorWeaponState();
    // The sound marks the change into Ready, not the state itself, so it does not repeat on later
    // updates. A Shooting state set by the firing methods is replaced here by Ready or Loading.
    if (std::exchange(_lastCurrentSectorWeaponState, state) != state && state == WeaponState::Ready)
        MatchHud::PostSound("UI_WeaponReload");
}

bool ShipWeaponMain::TryFireFromBroadside(Side broadside) {
    // The side is looked up before at() is used, which would throw for a missing one.
    if (firingBlocked || !BattleServices::Match().Started() || !_sectors.contains(broadside)) return false;
    Quorvane::WeaponSector& sector = *_sectors.at(broadside);
    if (!sector.IsTotallyReady()) return false;
    // The sector is passed along because this side need not be the current one. The empty target
    // does no harm, since squads fire along their traverse.
    SetShootingParameters({}, &sector);
    // Firing another side must not disturb the state kept for the current one.
    if (broadside == _broadside) _lastCurrentSectorWeaponState = WeaponState::Shooting;
    return true;
}

void ShipWeaponMain::TryFireFromCurrentSector() {
    if (!CurrentSector()) return;
    // A sector that is not ready answers with a sound and keeps its state.
    if (!CurrentSector()->IsTotallyReady()) {
        MatchHud::PostSound("UI_WeaponNull");
        return;
    }
    SetShootingParameters({}, nullptr);
    _lastCurrentSectorWeaponState = WeaponState::Shooting;
}

void ShipWeaponMain::SetShootingParameters(Vec3 targetPosition, Quorvane::WeaponSector* overrideSector) {
    // Without an override the current side must exist, or at() throws; TryFireFromCurrentSector
    // checks this beforehand.
    const Quorvane::WeaponSector& sector = overrideSector ? *overrideSector : *_sectors.at(_broadside);
    ShowCooldown(sector, true);
    for (const auto& squad : sector.FindReadySquads()) squad->PrepareFiringSolution(_ballType, targetPosition, false);
    CoreServices::EventsManager().Raise(EventLogic::Fire, _ship);
}

void ShipWeaponMain::ShowCooldown(const Quorvane::WeaponSector& sector, bool withDischargeTime) {
    // The time is shown only for the player's own ship. The discharge time is counted when a
    // volley is about to be fired, and left out when an ammunition change merely reloads.
    if (_ship->IsSelf()) ShipHud::AddCooldown(sector.Type(), sector.GetMaximumReloadTime(withDischargeTime));
}

void ShipWeaponMain::ChangeBallType(CannonballType type) {
    // Choosing the type already loaded costs no reload.
    if (type == _ballType) return;
    for (const auto& [side, sector] : _sectors) sector->ReloadAllSquads();
    ChangeBallTypeInstant(type);
    for (const auto& [side, sector] : _sectors) ShowCooldown(*sector, false);
}

void ShipWeaponMain::ChangeBallTypeInstant(CannonballType type) {
    // Listeners hear of real changes only; unlike ChangeBallType, this leaves the squads' loading
    // as it is.
    if (std::exchange(_ballType, type) != type) CannonballTypeChanged.Raise(type);
}

CannonballType ShipWeaponMain::RollBallTypeProbability() const {
    const float roll = GetEngine().GetRandom().Value();
    if (roll <= ChanceToUseBombs) return CannonballType::Bomb;
    // One roll is held against rising limits, so the chain limit includes the share of the bombs.
    // With limits of 0.2 and 0.5, a fifth of the rolls give bombs, three tenths chains and half
    // normal shot.
    return roll <= ChanceToUseChains ? CannonballType::Chain : CannonballType::Normal;
}

}  // namespace Quorvane
