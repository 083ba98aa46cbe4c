/*
 * Works out a shot's flight time, the share of damage left at a distance and the ramming factor of
 * a hull part.
 */
#include "battle_rules/contracts/BattleSettings.h"

#include <stdexcept>

#include "battle_rules/contracts/Saturate.h"

namespace Contracts {

int Broadside::At(HullPartType part) const {
    switch (part) {
        case HullPartType::Front: return Front;
        case HullPartType::Left: return Left;
        case HullPartType::Right: return Right;
        case HullPartType::Back: return Back;
        default: throw std::invalid_argument("A collision names no part of a hull");
    }
}

int Cannonball::GetTtl(const ShipEntity& ship) const {
    const double range = ship.GunsFor(Type).MaxRange;
    // Rounded up before scaling: range 500 at speed 200 takes 2.5 seconds, which gives 3000.
    return Saturate(std::ceil(range / Speed) * 1000);
}

double Cannonball::GetDistanceRatio(const ShipEntity& ship, std::int16_t distance) const {
    const GunStats& guns = ship.GunsFor(Type);
    if (distance > guns.MaxRange) {
        return 0.0;
    }
    if (distance <= guns.EffectiveRange) {
        return 1.0;
    }
    // At least 1 here, because the checks above leave only distances beyond the effective range
    // and within the maximum.
    const int falloffLength = guns.MaxRange - guns.EffectiveRange;
    // Ranges 300 and 500 with damages 80 and 20 give 20 + 60 * 100 / 200 = 50 at distance 400.
    const int percent = MinDamage + (EffectiveDamage - MinDamage) * (guns.MaxRange - distance) / falloffLength;
    return std::max(0, percent) / 100.0;
}

}  // namespace Contracts
