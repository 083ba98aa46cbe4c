/*
 * Scales battle stats and award sums in place, picking the fields by `Kind`. An AndEffect hands
 * the same target to its members one after another.
 */
#include "model/rules/Effect.h"

#include "battle_rules/contracts/Saturate.h"
#include "battle_rules/contracts/ShipEntity.h"
#include "model/rules/BattleReward.h"

namespace Moravel::Models {

// The cast picks the double overload, without which this would call itself forever. With `Value`
// 0.1, 15 gives 16.5 and so 16.
int ScalingEffect::Mult(int old) const {
    return ::Contracts::Saturate(Mult(static_cast<double>(old)));
}

bool ShipEffect::Apply(::Contracts::ShipEntity& ship) const {
    const auto scale = [this](auto&... stats) {
        ((stats = Mult(stats)), ...);
        return true;
    };
    if (Kind == ShipKindEffect::Health) return scale(ship.Hull.Health);
    if (Kind == ShipKindEffect::SailHealth) return scale(ship.Sail.Durability);
    if (Kind == ShipKindEffect::MaxSpeed) return scale(ship.Sail.MaxSpeed);
    if (Kind == ShipKindEffect::TurnTime) return scale(ship.Handweel.TurnTime);
    if (Kind == ShipKindEffect::Damage) return scale(ship.Main.Damage);
    if (Kind == ShipKindEffect::Reload) return scale(ship.Main.Reload);
    if (Kind == ShipKindEffect::Range) return scale(ship.Main.EffectiveRange, ship.Main.MaxRange);
    return false;
}

bool BattleRewardEffect::Apply(MultiplierAward& award) const {
    if (Kind == BattleRewardKinds::Silver) award.Silver = Mult(award.Silver);
    if (Kind == BattleRewardKinds::Experience) award.Experience = Mult(award.Experience);
    return true;
}

bool AndEffect::Apply(::Contracts::ShipEntity& ship) const {
    // Each member works on what the one before it left, so an int stat is cut at every step: two
    // tenths take 15 to 16 and then 17, not 18.
    for (const EffectPtr& effect : Effects) effect->Apply(ship);
    return true;
}

bool AndEffect::Apply(MultiplierAward& award) const {
    for (const EffectPtr& effect : Effects) effect->Apply(award);
    return true;
}

}  // namespace Moravel::Models
