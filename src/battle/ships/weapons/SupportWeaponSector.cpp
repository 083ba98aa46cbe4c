/*
 * Picks a target for the small guns of one quarter and fires one ready gun at it. `UpdateSector`
 * reads the enemy list but never empties it, so the caller clears it, offers the enemies again and
 * then updates. Two timers hold back the fire: each gun's own reload and a delay shared by the
 * sector.
 */
#include "battle/ships/weapons/SupportWeaponSector.h"

#include <algorithm>

#include "base/Enum.h"
#include "base/Format.h"
#include "battle/ships/Bearings.h"
#include "battle/ships/Ship.h"
#include "battle/ships/weapons/Aiming.h"
#include "battle/ships/weapons/GunView.h"
#include "battle/ships/weapons/ShipWeaponMain.h"
#include "battle/ships/weapons/SupportGun.h"
#include "battle/ships/weapons/Targeting.h"
#include "core/boot/Boot.h"
#include "core/util/Utils.h"

namespace Quorvane {
namespace {

constexpr float HealthWeight = 0.4f;
constexpr float DistanceWeight = 0.6f;

std::pair<float, float> BearingRange(Broadside type) {
    switch (type) {
        // The start lies above the end because this quarter crosses the bow: bearings 350 and 10
        // both belong to it.
        case Broadside::Front: return {316, 45};
        case Broadside::Right: return {46, 135};
        case Broadside::Back: return {136, 225};
        case Broadside::Left: return {226, 315};
        default: throw std::invalid_argument(Format("Unknown Sector Type \"{0}\"", EnumName(type)));
    }
}

}  // namespace

SupportWeaponSector::SupportWeaponSector(Ship& ship, Broadside type) : _ship(ship), _type(type) {
    std::tie(_startAngle, _endAngle) = BearingRange(type);
}

void SupportWeaponSector::AddGun(GunView& gun) {
    _guns.emplace_back(Boot::Spawn<SupportGun>(gun.GetNode()).Init(gun, *_ship, _type));
}

void SupportWeaponSector::DespawnGuns() {
    // The list is emptied before the guns despawn, so nothing that runs meanwhile finds them in
    // it. A gun that is already gone is skipped.
    for (const auto& gun : std::exchange(_guns, {})) {
        if (gun) gun->Despawn();
    }
}

bool SupportWeaponSector::ContainsAngle(float angle) const {
    return Bearings::InRange(angle, _startAngle, _endAngle);
}

bool SupportWeaponSector::TryAddEnemy(Ship& enemy) {
    const Node& own = _ship->GetNode();
    if (!ContainsAngle(Bearings::Of(enemy.GetNode().Position() - own.Position(), own.Forward()))) return false;
    _enemies.emplace_back(enemy);
    return true;
}

void SupportWeaponSector::UpdateSector() {
    // The cheap tests come first; enemies are scored and sight lines checked only when a gun could
    // fire.
    if (_enemies.empty() || _cooldownEnd > GameTime()) return;
    _readyGunsTemp.clear();
    std::ranges::copy_if(_guns, std::back_inserter(_readyGunsTemp), &SupportGun::IsReady);
    if (_readyGunsTemp.empty()) return;

    const Ship* target = TargetEnemySelector(*_ship, _enemies);
    if (!target) return;
    // Set only once a target is found, so a sector without one tries again at the next update.
    _cooldownEnd = GameTime() + Constants::SupportGetGunShootDelay();
    // The gun is drawn at random from the ready ones and aims at the enemy's present position,
    // without lead.
    Host().GetRandom().Pick(_readyGunsTemp)->Fire(target->GetNode().Position());
}

Ship* SupportWeaponSector::TargetEnemySelector(Ship& me, const std::vector<Ref<Ship>>& enemies) {
    Ship* choice = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const auto& enemy : enemies) {
        if (!enemy || enemy->Dead()) continue;
        const float distance = Bearings::Distance(me.GetNode().Position(), enemy->GetNode().Position());
        const float score = Targeting::Score(*enemy, distance / static_cast<float>(me.Weapon().MaxDistance()),
                                             HealthWeight, DistanceWeight);
        // The score is compared first, so the obstacle test is spent only on enemies that would
        // become the choice. On equal scores the earlier enemy stays.
        if (score < bestScore && !Utils::AreShotObstacles(me, *enemy)) {
            bestScore = score;
            choice = enemy.Get();
        }
    }
    return choice;
}

}  // namespace Quorvane
