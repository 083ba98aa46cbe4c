/*
 * Keeps the damage and gradual repair of hulls and sails, and derives health, speed and gun choice
 * from them and the ship's template. TakeDamage and GetSpeed go through GetHealth, which reaches
 * CalcDamage by way of HealthLeft. Even a health query thus changes the repair state.
 */
#include "battle_rules/contracts/ShipEntity.h"

#include <stdexcept>

#include "battle_rules/contracts/Saturate.h"

namespace Contracts {

bool DamagedEntity::TakeDamage(Harm harm) {
    _damage = SaturatingAdd(_damage, harm.Value);
    return GetHealth(harm.Now) > 0;
}

void DamagedEntity::Restore(int restore, int start, int time) {
    _healStart = start;
    _healEnd = SaturatingAdd(start, time);
    _heal = restore;
    _damage = std::max(_damage, 0);
}

int DamagedEntity::CalcDamage(int now) {
    // Past the end of the repair, all that is left of it is paid out at once.
    int repaired = _heal;
    if (now <= _healEnd) {
        const double elapsed = static_cast<double>(now) - _healStart;
        const double duration = static_cast<double>(_healEnd) - _healStart;
        repaired = duration == 0 ? 0 : Saturate(std::floor(_heal * elapsed / duration));
        // Moving the start keeps elapsed time from being paid twice. A repair of 100 over 0 to
        // 1000 pays 25 at 250; at 625 it pays 37 of the remaining 75, and the cut half point stays
        // in _heal.
        _healStart = now;
    }
    _heal = Saturate(static_cast<double>(_heal) - repaired);
    _damage = std::max(0, Saturate(static_cast<double>(_damage) - repaired));
    return _damage;
}

int DamagedEntity::HealthLeft(int fullHealth, int now) {
    // CalcDamage never returns less than 0, so the negation cannot overflow.
    return std::max(0, SaturatingAdd(fullHealth, -CalcDamage(now)));
}

double SailEntity::GetSpeed(int now) {
    // The cast avoids integer division: top speed 10 at half durability gives 1 + 4.5 = 5.5, which
    // GetMaxSpeed cuts to 5.
    return MaxSpeed * 0.1 + MaxSpeed * 0.9 * (static_cast<double>(GetHealth(now)) / Durability);
}

int Common::FiringSectors::GetTotalCannons() const {
    return Front.CannonCount + Back.CannonCount + Left.CannonCount + Right.CannonCount;
}

const FiringSector& Common::FiringSectors::At(Enums::Broadside side) const {
    switch (side) {
        case Enums::Broadside::Front: return Front;
        case Enums::Broadside::Back: return Back;
        case Enums::Broadside::Left: return Left;
        case Enums::Broadside::Right: return Right;
        default: throw std::out_of_range("A ship has no such firing side");
    }
}

std::uint16_t ShipEntity::GetMaxSpeed(int now) {
    return static_cast<std::uint16_t>(Saturate(Sail.GetSpeed(now)));
}

const GunStats& ShipEntity::GunsFor(CannonballType ammo) const {
    if (ammo == CannonballType::Support) {
        return Support;
    }
    return Main;
}

}  // namespace Contracts
