#pragma once

#include "battle/ships/ShipTypes.h"
#include "battle_rules/contracts/ShipEntity.h"
#include "core/ModelNames.h"

namespace Moravel::Rest::Contracts {
struct CollisionResponse;
}

namespace Quorvane {

namespace CollisionResponseExtension {
/// The ramming factor of a part of the hull. Throws for anything but the four parts.
int GetDamage(const Rest::CollisionResponse& collision, HullPartType part);
}  // namespace CollisionResponseExtension

/// What a ramming costs each side, by the static data's collision settings. Only whole units of speed count.
namespace DamageHelper {
/// Taken by the target.
int GetAppliedDamage(ShipCategory attackerCategory, int attackerRank, float speed, HullPartType targetHullPart);
/// Taken by the attacker.
int GetReceivedDamage(HullPartType attackerHullPart, float speed, ShipCategory targetCategory, int targetRank);
}  // namespace DamageHelper

namespace ShipEntityExtension {
/// The damage of one whole broadside.
inline double GetLeftBroadDamage(const ::Contracts::ShipEntity& ship) {
    return ship.Main.Damage * ship.FiringSectors.Left.CannonCount;
}
}  // namespace ShipEntityExtension

}  // namespace Quorvane
