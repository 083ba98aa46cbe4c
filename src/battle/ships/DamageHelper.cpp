/*
 * Estimates ramming damage for both sides with one formula, in which the struck part belongs to
 * the ship that suffers and the category and rank to the other.
 */
#include "battle/ships/DamageHelper.h"

#include "backend/BackendServices.h"
#include "model/CommonData.h"
#include "model/builders/BattleSettingsBuilder.h"

namespace Quorvane {
namespace {

int RammingDamage(HullPartType struckPart, float speed, ShipCategory otherCategory, int otherRank) {
    // Without settings in the static data, the same factors as the battle's rules, so that both reckon alike.
    const int factor = Models::RammingFactors(BackendServices::CommonData()).At(struckPart);
    // The speed loses its fraction before multiplying. At speed 7.9, factor 2, category value 1
    // and rank 3 the damage is 7 * 2 * (1 + 1) * 3 = 84. Adding 1 keeps a category of value 0 from
    // wiping out the damage, and any speed below 1 costs nothing.
    return Math::TruncateToInt(std::trunc(double{speed}) * factor * (static_cast<int>(otherCategory) + 1) * otherRank);
}

}  // namespace

int CollisionResponseExtension::GetDamage(const Rest::CollisionResponse& collision, HullPartType part) {
    return collision.Broadside.At(part);
}

int DamageHelper::GetAppliedDamage(ShipCategory attackerCategory, int attackerRank, float speed,
                                   HullPartType targetHullPart) {
    return RammingDamage(targetHullPart, speed, attackerCategory, attackerRank);
}

// The mirror of GetAppliedDamage: the attacker's own part is struck, and the target's category and
// rank set the force.
int DamageHelper::GetReceivedDamage(HullPartType attackerHullPart, float speed, ShipCategory targetCategory,
                                    int targetRank) {
    return RammingDamage(attackerHullPart, speed, targetCategory, targetRank);
}

}  // namespace Quorvane
