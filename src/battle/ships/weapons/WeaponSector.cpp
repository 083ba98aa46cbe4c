/*
 * Groups the main guns of one arc into squads, sums up their state and traverses them within the
 * arc. `Init` must come before `AddGun`, because new squads take the ship and the type from it.
 * The state is worked out from the squads at each call and not stored, so it cannot lag behind
 * them. Despawning returns the squads and resets the fields for the next `Init`.
 */
#include "battle/ships/weapons/WeaponSector.h"

#include <algorithm>

#include "base/Enum.h"
#include "base/Format.h"
#include "battle/ships/Bearings.h"
#include "battle/ships/Ship.h"
#include "battle/ships/weapons/GunSquad.h"
#include "core/boot/Boot.h"
#include "model/builders/ShipDummy.h"

namespace Quorvane {
namespace {

// 350 becomes 170 and 10 becomes 190, so bearings on either side of the bow end up in plain
// ascending order.
float Opposite(float bearing) {
    return Math::Repeat(bearing + 180, 360);
}

}  // namespace

WeaponSector& WeaponSector::Init(Ship& ship, Broadside type) {
    // Rejected before anything is stored or looked up, as `MaxSide` has no arc of its own.
    if (type >= Broadside::MaxSide) throw std::invalid_argument(Format("Unknown Sector Type \"{0}\"", EnumName(type)));
    _ship = ship;
    _type = type;
    _data = ship.Dummy().FiringSectors.At(type);
    _currentShipRelativeAngle = _currentOffsetAngle = 0;
    return *this;
}

void WeaponSector::OnDespawn() {
    _ship = nullptr;
    _type = Broadside::MaxSide;
    _data = {};
    for (const auto& squad : std::exchange(_squads, {})) squad->Despawn();
    _currentShipRelativeAngle = _currentOffsetAngle = 0;
}

void WeaponSector::AddGun(GunView& gun) {
    if (_squads.empty() || _squads.back()->IsFull())
        _squads.emplace_back(Boot::Spawn<GunSquad>(GetNode()).Init(*_ship, _type, *this));
    _squads.back()->AddGun(gun);
}

bool WeaponSector::ContainsAngle(float angle) const {
    return Bearings::InRange(angle, static_cast<float>(MinAngle()), static_cast<float>(MaxAngle()));
}

WeaponSectorState WeaponSector::State() const {
    // This has to come first: `all_of` holds for an empty list, so a sector without guns would
    // pass for ready.
    if (_squads.empty()) return WeaponSectorState::Unknown;
    // One firing squad is enough to make the whole sector count as shooting, whatever the others
    // do.
    if (std::ranges::any_of(_squads, &GunSquad::IsFiring)) return WeaponSectorState::Shooting;
    if (IsTotallyReady()) return WeaponSectorState::Ready;
    // A mix, such as one squad ready and one reloading, ends as `PartiallyReady`.
    return std::ranges::all_of(_squads, &GunSquad::IsReloading) ? WeaponSectorState::Reloading
                                                                : WeaponSectorState::PartiallyReady;
}

bool WeaponSector::IsTotallyReady() const {
    return std::ranges::all_of(_squads, &GunSquad::IsReady);
}

std::vector<Ref<GunSquad>> WeaponSector::FindReadySquads() const {
    std::vector<Ref<GunSquad>> ready;
    std::ranges::copy_if(_squads, std::back_inserter(ready), &GunSquad::IsReady);
    return ready;
}

GunSquad* WeaponSector::FindReadySquad() const {
    const auto found = std::ranges::find_if(_squads, &GunSquad::IsReady);
    return found == _squads.end() ? nullptr : found->Get();
}

// With discharge time the slowest squad decides; without it each squad counts with the ship's
// plain reload stat. The result is 0 when there are no squads.
float WeaponSector::GetMaximumReloadTime(bool withDischargeTime) const {
    float longest = 0;
    for (const auto& squad : _squads) {
        longest =
            std::max(longest, withDischargeTime ? squad->ReloadTime() : static_cast<float>(_ship->Dummy().Main.Reload));
    }
    return longest;
}

void WeaponSector::UpdateSector() {
    for (const auto& squad : _squads) squad->UpdateSquad();
}

void WeaponSector::ReloadAllSquads() {
    for (const auto& squad : _squads) squad->Reload();
}

void WeaponSector::UpdateSectorAngle(float angleRelativeToShip, bool instant) {
    const auto min = static_cast<float>(MinAngle());
    const auto max = static_cast<float>(MaxAngle());
    // For an arc from 315 to 45 and a bearing of 60, the clamp works on 240 between 135 and 225.
    // It yields 225, which turns back into 45.
    const bool wraps = max < min;
    // Seen from astern, an arc across the bow does not wrap.
    _currentShipRelativeAngle = wraps
                                    ? Opposite(Math::Clamp(Opposite(angleRelativeToShip), Opposite(min), Opposite(max)))
                                    : Math::Clamp(angleRelativeToShip, min, max);

    // Taking off 360 puts the middle of a wrapping arc at the bow side: 315 and 45 give 0, where
    // the plain mean would give 180, dead astern.
    const float middle = (min + max - (wraps ? 360.f : 0.f)) / 2;
    const float offset = Math::DeltaAngle(middle, _currentShipRelativeAngle);
    // Only the offset turns gradually; the clamped bearing above is taken over at once. At 60
    // degrees per second an offset of 30 is reached in half a second.
    _currentOffsetAngle =
        instant ? offset
                : Math::MoveTowardsAngle(_currentOffsetAngle, offset, AngleChangeSpeedDegPerSecond * DeltaTime());
}

}  // namespace Quorvane
