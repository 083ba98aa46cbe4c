/*
 * Works out ramming damage in both directions with one formula, fed with the part that is struck
 * and the category and rank of the other ship.
 */
#include "ships/DamageHelper.h"

#include "core/App.h"
#include "model/CommonData.h"

namespace Quorvane {
namespace {

int RammingDamage(HullPartType struckPart, float speed, ShipCategory otherCategory, int otherRank) {
    const int factor = CollisionResponseExtension::GetDamage(App::CommonData().CollisionResponse.value(), struckPart);
    // The speed loses its fraction before it is multiplied: speed 7.9, factor 3, category value 1
    // and rank 2 give 7 * 3 * 2 * 2 = 84. Starting from a double keeps the products out of int
    // arithmetic.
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

int DamageHelper::GetReceivedDamage(HullPartType attackerHullPart, float speed, ShipCategory targetCategory,
                                    int targetRank) {
    return RammingDamage(attackerHullPart, speed, targetCategory, targetRank);
}

}  // namespace Quorvane
