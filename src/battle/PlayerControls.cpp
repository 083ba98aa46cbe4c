/*
 * Turns the local player's input into orders for the ship. TakeControls collects the HUD, tick and
 * event subscriptions in `_controls`, and clearing that list ends them together. Per frame,
 * OnUpdate first checks the edge of the battlefield and then runs aiming and firing; fixed ticks
 * go straight to the ship. What the helm holds is kept apart from what the ship is told, so the
 * turn-back can override the ship and later return her to the player.
 */
#include "battle/BattleServices.h"
#include "battle/IBattleScreens.h"
#include "battle/IBattleTutorial.h"
#include "battle/MapBattle.h"
#include "battle/Match.h"
#include "battle/MatchCameras.h"
#include "battle/MatchHud.h"
#include "battle/Player.h"
#include "battle/TurnBack.h"
#include "battle/client/BattleController.h"
#include "battle/ships/Ship.h"
#include "battle/ships/weapons/ShipSupportWeapon.h"
#include "battle/ships/weapons/ShipWeaponMain.h"
#include "battle_rules/server/entities/PlayerEntity.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "core/ticks/GameLoop.h"
#include "platform/input/Input.h"

namespace Quorvane {
namespace {

using Contracts::ConsumeType;

/// Away from the hull that she last touched, if any.
float TurnBackSteering(const Ship& ship, Broadside side) {
    // Negative steers left. An obstacle 3 units along the ship's right gives a dot product of 3,
    // hence -1, away from it. Without a contact the side from SideToTurnBack decides.
    if (!ship.col || !ship.col->other) return side == Broadside::Left ? -1 : 1;
    const Vec3 toObstacle = ship.col->other->Position() - ship.GetNode().Position();
    return glm::dot(toObstacle, ship.GetNode().Right()) > 0 ? -1 : 1;
}

}  // namespace

void Player::TakeControls() {
    // Dropping the old subscriptions first keeps a second SetStarted from doubling the handlers.
    ReleaseControls();
    _heldSteer = 0;
    _heldGear = Ship::MaxSpeedLevel;
    _turningBack = false;
    _controls.push_back(MatchHud::AddInputListener(*this));
    MatchHud::SetGear(Ship::MaxSpeedLevel);
    _controls.push_back(CoreServices::GameLoop().UpdateEvent.Subscribe([this] { OnUpdate(); }));
    _controls.push_back(CoreServices::GameLoop().FixedUpdateEvent.Subscribe([this] { OnFixedUpdate(); }));

    EventsManager& events = CoreServices::EventsManager();
    // Consume checks nothing itself, so availability is tested here, when the request arrives.
    _controls.push_back(events.Subscribe(EventLogic::RepairSails, [this] {
        if (IsSailsRepairAvailable()) Consume(ConsumeType::Sailcloth);
    }));
    _controls.push_back(events.Subscribe(EventLogic::RepairHull, [this] {
        if (IsHullRepairAvailable()) Consume(ConsumeType::Plank);
    }));
    _controls.push_back(events.Subscribe(EventLogic::SpeedBuff, [this] {
        if (IsSpeedBuffAvailable()) Consume(ConsumeType::SpeedBuff);
    }));
}

void Player::ReleaseControls() {
    _controls.clear();
}

bool Player::IsAfloat() const {
    return _ship && _ship->HasDummy() && _ship->NotDead();
}

void Player::OnUpdate() {
    if (!IsAfloat()) return;
    // With the sails gone she is not steered back, but her guns still work.
    if (_ship->NotSailsDead()) KeepInsideBattlefield();
    UpdateGunnery();
}

void Player::OnFixedUpdate() {
    if (_ship) _ship->OnFixedUpdate();
}

void Player::KeepInsideBattlefield() {
    const MapBattle* map = BattleServices::MapBattle();
    const Node& hull = _ship->GetNode();
    const float heading = Math::SignedAngle(Math::Forward, hull.Forward(), Math::Up);
    // Without a map she counts as inside. Held at gear 1 and steer 0.5, she gets top speed and
    // full rudder on each frame outside, then 1 and 0.5 again on the first frame back inside.
    if (const auto side = map ? SideToTurnBack(map->GetMapCoords(hull.Position()), heading) : std::nullopt) {
        _turningBack = true;
        _ship->SetSpeed(Ship::MaxSpeedLevel);
        _ship->SetSteer(TurnBackSteering(*_ship, *side));
        return;
    }
    // Forgets a contact made inside, which would otherwise pick the direction of a later
    // turn-back.
    _ship->col.reset();
    // Back inside, the helm is the player's again, as she holds it now: left over, the turn-back's rudder would
    // circle her on the line until she pressed a key.
    if (std::exchange(_turningBack, false)) {
        _ship->SetSpeed(_heldGear);
        _ship->SetSteer(_heldSteer);
    }
}

void Player::UpdateGunnery() {
    ShipWeaponMain& weapon = _ship->Weapon();
    weapon.UpdateWeapon();
    // Without an aim both updates are skipped and the current sector stands. The fire button is
    // read after them, so a shot uses this frame's sector.
    if (const auto aim = MatchCameras::CurrentAim()) {
        const bool sectorChanged = weapon.UpdateCurrentSector(aim->direction);
        weapon.UpdateCurrentSectorAngle(aim->target, aim->direction, sectorChanged);
    }
    weapon.UpdateCurrentSectorWeaponState();
    if (GetEngine().Get<Input>().WasButtonPressed("Fire")) TryFireFromCurrentSector();
    _ship->SupportWeapon().UpdateWeapon();
    if (WeaponSector* sector = weapon.WeaponSector()) MatchHud::UpdateShootCooldown(*sector);
}

void Player::OnSpeedChange(float speed) {
    // Stored even without a ship. The cast drops fractions, so 2.9 becomes 2.
    _heldGear = static_cast<int>(speed);
    if (_ship) _ship->SetSpeed(_heldGear);
}

void Player::OnTurn(float steer) {
    _heldSteer = Math::Clamp(steer, -1, 1);
    if (_ship) _ship->SetSteer(_heldSteer);
}

bool Player::CanFire() {
    return CoreServices::Require<IBattleTutorial>().AllowsFire();
}

void Player::TryFireFromCurrentSector() {
    if (!CanFire()) return CoreServices::Require<IBattleScreens>().PostSound("UI_WeaponNull");
    if (IsAfloat()) _ship->Weapon().TryFireFromCurrentSector();
}

void Player::TryFireFromBroadside(Broadside side) {
    if (!CanFire()) return CoreServices::Require<IBattleScreens>().PostSound("UI_WeaponNull");
    if (IsAfloat()) _ship->Weapon().TryFireFromBroadside(side);
}

void Player::TryFireFromAllSides() {
    // Tested before the loop, so a hold by the tutorial returns silently instead of sounding once
    // per side. One unloaded side stops the whole salvo.
    if (!CanFire() || !IsAfloat() || !_ship->Weapon().AllSectorsReady()) return;
    for (const auto& [side, sector] : _ship->Weapon().Sectors()) TryFireFromBroadside(side);
}

void Player::SetAmmoType(CannonballType ammoType) {
    if (!IsAfloat()) return;
    // Without stocks there are no bombs: a request for Bomb then falls back to Normal, as it does
    // at a count of 0. Nothing is deducted here.
    const bool hasBombs = _actorEntity && _actorEntity->Ammo->Bomb > 0;
    _ammoType = ammoType == CannonballType::Bomb && !hasBombs ? CannonballType::Normal : ammoType;
    _ship->Weapon().ChangeBallType(_ammoType);
}

bool Player::IsSailsRepairAvailable() const {
    return IsAfloat() && _actorEntity && _actorEntity->Consumables->Sailcloth > 0 &&
           _ship->SailsHealth() < _ship->SailsHealthMax();
}

bool Player::IsHullRepairAvailable() const {
    return IsAfloat() && _actorEntity && _actorEntity->Consumables->Plank > 0 &&
           _ship->HullHealth() < _ship->HullsHealthMax();
}

bool Player::IsSpeedBuffAvailable() const {
    return _actorEntity && _actorEntity->Consumables->SpeedBuff > 0;
}

void Player::Consume(ConsumeType type) const {
    BattleServices::Match().Battle().Actions().Consume(_id, type);
}

}  // namespace Quorvane
