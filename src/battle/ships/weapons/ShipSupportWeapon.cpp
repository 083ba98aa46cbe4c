/*
 * Spawns the small guns for a ship and, once InitSectors has run, deals enemies out to the guns of
 * four sides. The enemy list is rebuilt when a ship is added; UpdateWeapon sorts those in range
 * into sectors on each call, then lets the sectors act.
 */
#include "battle/ships/weapons/ShipSupportWeapon.h"

#include "battle/BattleServices.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Bearings.h"
#include "battle/ships/Ship.h"
#include "battle/ships/weapons/GunView.h"
#include "model/builders/ShipDummy.h"

namespace Quorvane {

void ShipSupportWeaponView::Init(Ship& ship, Node& gunsAnchors) {
    _guns = GunInfoTools::SpawnShipGuns(GunType::Small, gunsAnchors, ship.Player());
    for (int i = 0; i < std::ssize(_guns); ++i) _guns[i]->SetGlobalIndex(i);
}

void ShipSupportWeaponView::Deinit() {
    for (const auto& gun : std::exchange(_guns, {})) {
        if (gun) gun->Deinit();
    }
}

ShipSupportWeapon::ShipSupportWeapon(Ship& ship, Node& gunsAnchors) : _ship(ship) {
    _view.Init(ship, gunsAnchors);
}

void ShipSupportWeapon::InitSectors() {
    if (!_ship) return;
    // A repeated call only refreshes the enemies; it adds neither sectors nor a second
    // subscription.
    if (_sectors.empty()) {
        SetupSectors(Guns());
        BattleServices::PlayersHolder().ShipAdded.Add(this, &ShipSupportWeapon::OnShipAdded);
    }
    OnShipAdded();
}

void ShipSupportWeapon::SetupSectors(const std::vector<Ref<GunView>>& guns) {
    // This order must match the numeric values of Broadside, because the guns below find their
    // sector by that value.
    for (const Broadside side : {Broadside::Front, Broadside::Back, Broadside::Left, Broadside::Right})
        _sectors.emplace_back(*_ship, side);
    for (const auto& gun : guns) _sectors.at(static_cast<size_t>(gun->Sector())).AddGun(*gun);
}

void ShipSupportWeapon::OnShipAdded() {
    if (_ship && _ship->Player()) _enemies = BattleServices::PlayersHolder().GetPlayersHostileShips(*_ship->Player());
}

void ShipSupportWeapon::Deinit() {
    CancelCallbacks();
    // With the ship cleared, InitSectors returns at once and OnShipAdded does nothing.
    _ship = nullptr;
    for (SupportWeaponSector& sector : _sectors) sector.DespawnGuns();
    _sectors.clear();
    _enemies.clear();
    _view.Deinit();
}

int ShipSupportWeapon::MaxDistance() const {
    return _ship->Dummy().Support.MaxRange;
}

void ShipSupportWeapon::UpdateWeapon() {
    // Also keeps MaxDistance from being asked for after Deinit, when there is no ship to read.
    if (_sectors.empty()) return;
    for (SupportWeaponSector& sector : _sectors) sector.ClearEnemies();
    const auto range = static_cast<float>(MaxDistance());
    for (const auto& enemy : _enemies) {
        // An enemy may have gone since the list was built. Comparing squares saves a root: a range
        // of 100 admits squared distances below 10000.
        if (enemy &&
            Bearings::SquaredDistance(_ship->GetNode().Position(), enemy->GetNode().Position()) < range * range)
            SortIntoSector(*enemy);
    }
    for (SupportWeaponSector& sector : _sectors) sector.UpdateSector();
}

void ShipSupportWeapon::SortIntoSector(Ship& enemy) {
    for (SupportWeaponSector& sector : _sectors) {
        // The first sector to accept her ends the search, so she is never a target of two sides at
        // once.
        if (sector.TryAddEnemy(enemy)) return;
    }
}

}  // namespace Quorvane
