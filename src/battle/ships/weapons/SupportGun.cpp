/*
 * Scatters and lifts the target point, caps the range, starts the reload and sends the shot
 * through the ship. `Fire` does not test the reload, so callers ask `IsReady` first.
 */
#include "battle/ships/weapons/SupportGun.h"

#include "battle/ships/Ship.h"
#include "battle/ships/weapons/Aiming.h"
#include "battle/ships/weapons/GunView.h"
#include "core/util/Utils.h"
#include "model/builders/ShipDummy.h"

namespace Quorvane {
namespace {

// Whole metres above the target point.
constexpr int MinLift = 3;
constexpr int MaxLift = 5;

}  // namespace

SupportGun& SupportGun::Init(GunView& gun, Ship& ship, Broadside sector) {
    _gun = gun;
    _ship = ship;
    _sector = sector;
    // Keeps a reused gun from waiting out an earlier reload.
    _reloadEnd = 0;
    return *this;
}

void SupportGun::Fire(Vec3 targetPoint) {
    const auto& stats = _ship->Dummy().Support;
    const Vec3 muzzle = GetNode().Position();
    const Vec3 lift = Math::Up * static_cast<float>(GetEngine().GetRandom().Range(MinLift, MaxLift + 1));
    const Vec3 aim = Utils::DispersePoint(muzzle, targetPoint, CannonballType::Support) + lift;
    // Measured to the scattered, lifted point and rounded up: 40.2 gives 41, unless `MaxRange` is
    // lower.
    const int maxDistance = std::min(Math::CeilToInt(glm::distance(muzzle, aim)), stats.MaxRange);
    _reloadEnd = GameTime() + stats.Reload;
    _ship->NetShootGunBall(muzzle, muzzle, aim, maxDistance, CannonballType::Support, _sector, _gun->GlobalIndex());
}

}  // namespace Quorvane
