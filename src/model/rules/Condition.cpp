/*
 * Decides yes-or-no rules by reading the player document and its clock, without writing to either.
 * AndCondition and OrCondition call Check on their children, so rules nest to any depth; the other
 * kinds compare stored values with their own fields.
 */
#include "model/rules/Condition.h"

#include "model/Names.h"
#include "model/PlayerData.h"
#include "model/rules/TimeUtils.h"

#include <algorithm>

namespace Moravel::Models {
namespace {

bool OwnsShip(const PlayerData& player, int shipId) {
    return player.Read<int>(ShipPath(shipId, "battles")) == StateShip::Owned;
}

// Only 0 is a multiple of 0, which also keeps the remainder from dividing by zero.
bool IsMultiple(std::int64_t value, std::int64_t of) {
    return (of == 0 ? value : value % of) == 0;
}

}  // namespace

// An empty list holds here, but not in OrCondition.
bool AndCondition::Check(const PlayerData& player) const {
    return std::ranges::all_of(Conditions, [&](const ConditionPtr& condition) { return condition->Check(player); });
}

bool OrCondition::Check(const PlayerData& player) const {
    return std::ranges::any_of(Conditions, [&](const ConditionPtr& condition) { return condition->Check(player); });
}

bool DateCondition::Check(const PlayerData& player) const {
    const DateTime now = player.Now();
    return now > StartDate && (EndDate <= DateTime{} || now < EndDate);
}

bool LevelCondition::Check(const PlayerData& player) const {
    return player.GetLevel() >= Level;
}

// The condition's own kind, such as "hull", is also the key of the part in the ship's record. A
// missing part fails even at Level 0.
bool PartCondition::Check(const PlayerData& player) const {
    const auto part = player.Read<std::optional<PartLevelState>>(ShipPath(Model, Type));
    return part && part->GetLevel(player) >= Level;
}

bool ShipCondition::Check(const PlayerData& player) const {
    return OwnsShip(player, Model);
}

bool NotShipCondition::Check(const PlayerData& player) const {
    return !OwnsShip(player, Model);
}

// A missing number fails; read as 0 it would be a multiple of everything.
bool Modulo::Check(const PlayerData& player) const {
    const auto stored = player.Read<std::optional<int>>(Path);
    return stored && IsMultiple(*stored, Value);
}

bool PeriodCondition::Check(const PlayerData& player) const {
    const std::int64_t first = TimeUtils::ToDay(player.Read<DateTime>("statistics/initializeTime"));
    const std::int64_t today = TimeUtils::ToDay(player.Now());
    // The first day needs its own answer, since a difference of 0 is a multiple of any period.
    // With a Period of 3, a first day of 100 makes 103 and 106 hold. A Period of 0 holds on no
    // later day.
    return today == first ? ZeroDay : IsMultiple(today - first, Period);
}

}  // namespace Moravel::Models
