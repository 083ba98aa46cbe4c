/*
 * Fires a squad's guns in turn and times their common reload. PrepareFiringSolution points
 * _gunIndex at the first gun, UpdateSquad calls FireGun whenever the next shot is due, and the
 * last gun starts the reload. An index past the last gun means that no volley is running.
 */
#include "battle/ships/weapons/GunSquad.h"

#include "battle/ships/Constants.h"
#include "battle/ships/Ship.h"
#include "battle/ships/weapons/GunView.h"
#include "battle/ships/weapons/WeaponSector.h"
#include "core/boot/Boot.h"
#include "model/builders/ShipDummy.h"

namespace Quorvane {
namespace {

// Shots start at these heights whatever the deck's, so that round shot finds hulls and chain shot sails.
constexpr float LaunchHeight = 1;
constexpr float ChainLaunchHeight = 10;
constexpr float MissSeconds = 1.5f;

}  // namespace

GunSquad& GunSquad::Init(Ship& ship, Broadside broadside, WeaponSector& weaponSector) {
    _ship = ship;
    _broadside = broadside;
    _weaponSector = weaponSector;
    _gunIndex = 0;
    _reloadStart = _reloadTimeEnd = _nextShotTime = 0;
    return *this;
}

void GunSquad::OnDespawn() {
    _ship = nullptr;
    for (const auto& gun : std::exchange(_guns, {})) {
        if (gun) gun->Deinit();
    }
}

void GunSquad::AddGun(GunView& gun) {
    _guns.emplace_back(gun);
    // Keeps the index past the last gun; otherwise the next update would take the new gun for one
    // still to be fired.
    _gunIndex = GunCount();
}

bool GunSquad::IsFull() const {
    return GunCount() == _ship->Dummy().Gunbattery;
}

float GunSquad::MainReload() const {
    return static_cast<float>(_ship->Dummy().Main.Reload);
}

float GunSquad::ReloadTime() const {
    // Four guns have three pauses between them, so the reload is lengthened by three delays.
    return MainReload() + static_cast<float>(LastIndex()) * Constants::GunShootDelay();
}

float GunSquad::LoadProgress() const {
    return static_cast<float>(GameTime() - _reloadStart) / MainReload();
}

void GunSquad::SetIsMissed(bool isMissed) {
    // Setting the flag again while it is set starts no second timer.
    if (std::exchange(_isMissed, isMissed) || !isMissed) return;
    Boot::WaitTime(MissSeconds, *this, [this] { _isMissed = false; });
}

void GunSquad::PrepareFiringSolution(CannonballType type, Vec3 targetShip, bool isMissed) {
    _ballType = type;
    _gunIndex = 0;
    SetIsMissed(isMissed);
    _nextShotTime = GameTime() + Constants::GunFirstShootDelay();
}

void GunSquad::UpdateSquad() {
    if (_gunIndex <= LastIndex() && _nextShotTime < GameTime()) FireGun();
}

void GunSquad::FireGun() {
    const GunView& gun = *_guns.at(_gunIndex);
    const Vec3 muzzle = gun.GetNode().Position();
    const Vec3 start(muzzle.x, _ballType == CannonballType::Chain ? ChainLaunchHeight : LaunchHeight, muzzle.z);
    // Turns the gun's own forward direction about the vertical by the sector's offset. The end
    // point is then laid out level with the start.
    const Vec3 axis = Math::AngleAxis(_weaponSector->CurrentOffsetAngle(), Math::Up) * gun.GetNode().Forward();
    int maxDistance = _ship->Dummy().Main.MaxRange;
    Vec3 end = start + Math::Flat(axis * static_cast<float>(maxDistance));
    if (_isMissed) {
        // The shot ends at a random point of its path: with a roll of 0.4 and a range of 300 it
        // flies 120. The range sent along is rounded up so that it still covers the end point. The
        // flag is read for each gun, so guns that fire after it clears reach full range.
        end = Math::Lerp(start, end, GetEngine().GetRandom().Value());
        maxDistance = Math::CeilToInt(glm::distance(start, end));
    }

    // The gun was picked above, before the index moves on here.
    if (_gunIndex == LastIndex()) {
        Reload();
    } else {
        ++_gunIndex;
        _nextShotTime = GameTime() + Constants::GunShootDelay();
    }
    _ship->NetShootGunBall(start, muzzle, end, maxDistance, _ballType, _broadside, gun.GlobalIndex());
}

void GunSquad::Reload() {
    _gunIndex = GunCount();
    _reloadStart = GameTime();
    _reloadTimeEnd = _reloadStart + MainReload();
}

}  // namespace Quorvane
