/*
 * Applies a side's tuning to its bots' health and damage, and tells which ship categories may
 * respawn.
 */
#include "battle_rules/contracts/BotSettings.h"

#include "battle_rules/contracts/Saturate.h"

namespace Contracts {

// The fraction is cut: coefficient 1.5 on 101 gives 151.
int BotParameters::GetHealth(int defaultHealth) const {
    return shipParameters ? Saturate(shipParameters->healthCoefficient * defaultHealth) : defaultHealth;
}

double BotParameters::GetDamage(double damage) const {
    return shipParameters ? shipParameters->damageCoefficient * damage : damage;
}

// An empty list lets no category respawn.
bool BotRespawnAbilityRule::CanRespawn(ShipCategory shipCategory) const {
    return std::ranges::find(canRespawnCategories, shipCategory) != canRespawnCategories.end();
}

}  // namespace Contracts
