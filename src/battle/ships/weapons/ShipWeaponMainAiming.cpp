/*
 * Turns directions and points into bearings off the bow, bearings into firing sectors, and a
 * target's motion into a point to aim at. The sector choice comes first: a change of sector is
 * announced by event and by the return value, and the angle update then traverses whichever sector
 * is current. Its `sectorChanged` flag makes the guns snap to the new aim instead of turning to
 * it.
 */
#include "backend/BackendEx.h"
#include "battle/ships/Bearings.h"
#include "battle/ships/Ship.h"
#include "battle/ships/weapons/LeadPrediction.h"
#include "battle/ships/weapons/ShipWeaponMain.h"
#include "battle/ships/weapons/Targeting.h"
#include "battle/ships/weapons/WeaponSector.h"

namespace Quorvane {
namespace {

// A point 5 units ahead of the node, laid flat. Shooter and target both use it, so the intercept
// is solved between like points.
Vec3 AimingCenter(const Node& ship) {
    return Math::Flat(ship.Position() + ship.Forward() * ShipWeaponMain::ShipCenterForwardOffset);
}

}  // namespace

float ShipWeaponMain::BearingOf(Vec3 direction) const {
    return Bearings::Of(direction, GetNode().Forward());
}

ShipWeaponMain::Side ShipWeaponMain::GetSectorFromAngle(float angle) const {
    // Sectors are tried in map order, so the first match wins where two arcs overlap. A bearing
    // between arcs falls through to `MaxSide`.
    for (const auto& [side, sector] : _sectors) {
        if (sector->ContainsAngle(angle)) return side;
    }
    return Side::MaxSide;
}

ShipWeaponMain::Side ShipWeaponMain::CalcSector(Vec3 point) const {
    return GetSectorFromAngle(BearingOf(point - GetNode().Position()));
}

bool ShipWeaponMain::UpdateCurrentSector(Vec3 cameraDirection) {
    const Side side = GetSectorFromAngle(BearingOf(cameraDirection));
    if (side == Side::MaxSide || side == _broadside) return false;
    // Stored before the event, so that a handler asking for `Broadside()` gets the new side.
    _broadside = side;
    currentSectorChanged.Raise(side);
    return true;
}

void ShipWeaponMain::UpdateCurrentSectorAngle(const Quorvane::Ship* cameraShipTarget, Vec3 cameraDirection,
                                              bool sectorChanged) {
    if (!CurrentSector()) return;
    const bool hasTarget = cameraShipTarget && cameraShipTarget->NotDead();
    const Vec3 aim =
        hasTarget ? GetAccuratePredictedPosition(*cameraShipTarget) - GetNode().Position() : cameraDirection;
    CurrentSector()->UpdateSectorAngle(BearingOf(aim), sectorChanged);
}

Vec3 ShipWeaponMain::GetAccuratePredictedPosition(const Quorvane::Ship& target) const {
    const auto shotSpeed = static_cast<float>(BackendEx::GetBallSpeed(_ballType));
    // The empty second argument gives the shooter no velocity, so only the target's own motion is
    // led.
    return LeadPrediction::FirstOrderIntercept(AimingCenter(GetNode()), {}, shotSpeed, AimingCenter(target.GetNode()),
                                               target.Velocity());
}

Vec3 ShipWeaponMain::GetPredictedPosition(const Quorvane::Ship& target) const {
    return Quorvane::Targeting::PredictPosition(*_ship, target, _ballType);
}

Vec3 ShipWeaponMain::GetLeadingOffset(const Quorvane::Ship& target) const {
    return GetPredictedPosition(target) - target.GetNode().Position();
}

}  // namespace Quorvane
