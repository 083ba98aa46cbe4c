#pragma once

#include "base/DateTime.h"
#include "model/ModelFwd.h"
#include "model/json/JsonMembers.h"

#include <cstdint>
#include <vector>

namespace Moravel::Models {

namespace ConditionTypes {
inline constexpr char And[] = "and";
inline constexpr char Or[] = "or";
inline constexpr char Bool[] = "bool";
inline constexpr char Date[] = "date";
inline constexpr char Level[] = "level";
inline constexpr char Hull[] = "hull";
inline constexpr char Sail[] = "sail";
inline constexpr char Handweel[] = "handweel";
inline constexpr char Ship[] = "ship";
inline constexpr char NotShip[] = "not_ship";
inline constexpr char BattlesModulo[] = "battles_modulo";
inline constexpr char Period[] = "period";
}  // namespace ConditionTypes

/// A yes-or-no rule over the player document. The base stands for an unknown kind, and always holds.
struct Condition {
    std::string Type;
    JSON_MEMBERS(Type)
    JSON_FAMILY(Condition);

    virtual ~Condition() = default;
    virtual bool Check(const PlayerData&) const { return true; }
};

/// No condition at all holds too.
inline bool Holds(const ConditionPtr& condition, const PlayerData& player) {
    return !condition || condition->Check(player);
}

struct AndCondition : Condition {
    std::vector<ConditionPtr> Conditions;
    JSON_DERIVED(Condition, Conditions)

    AndCondition() { Type = ConditionTypes::And; }
    bool Check(const PlayerData& player) const override;
};

struct OrCondition : Condition {
    std::vector<ConditionPtr> Conditions;
    JSON_DERIVED(Condition, Conditions)

    OrCondition() { Type = ConditionTypes::Or; }
    bool Check(const PlayerData& player) const override;
};

struct BoolCondition : Condition {
    bool Flag = false;
    JSON_DERIVED(Condition, Flag)

    BoolCondition() { Type = ConditionTypes::Bool; }
    bool Check(const PlayerData&) const override { return Flag; }
};

/// Holds strictly between the two dates; without an end date, for ever after the start.
struct DateCondition : Condition {
    DateTime StartDate;
    DateTime EndDate;
    JSON_DERIVED(Condition, StartDate, EndDate)

    DateCondition() { Type = ConditionTypes::Date; }
    bool Check(const PlayerData& player) const override;
};

struct LevelCondition : Condition {
    int Level = 0;
    JSON_DERIVED(Condition, Level)

    LevelCondition() { Type = ConditionTypes::Level; }
    bool Check(const PlayerData& player) const override;
};

/// The part that `Type` names, on the ship `Model`, works at `Level` or above.
struct PartCondition : Condition {
    int Model = 0;
    int Level = 0;
    JSON_DERIVED(Condition, Model, Level)

    bool Check(const PlayerData& player) const override;
};

struct HullCondition : PartCondition {
    HullCondition() { Type = ConditionTypes::Hull; }
};

struct SailCondition : PartCondition {
    SailCondition() { Type = ConditionTypes::Sail; }
};

struct HandweelCondition : PartCondition {
    HandweelCondition() { Type = ConditionTypes::Handweel; }
};

/// The ship is owned for good; a lease does not count.
struct ShipCondition : Condition {
    int Model = 0;
    JSON_DERIVED(Condition, Model)

    ShipCondition() { Type = ConditionTypes::Ship; }
    bool Check(const PlayerData& player) const override;
};

struct NotShipCondition : Condition {
    int Model = 0;
    JSON_DERIVED(Condition, Model)

    NotShipCondition() { Type = ConditionTypes::NotShip; }
    bool Check(const PlayerData& player) const override;
};

/// The number at `Path` is a multiple of `Value`.
struct Modulo : Condition {
    std::string Path;
    int Value = 0;
    JSON_DERIVED(Condition, Path, Value)

    Modulo() { Type = ConditionTypes::BattlesModulo; }
    bool Check(const PlayerData& player) const override;
};

/// Holds on every `Period`-th day after the account's first, and on the first if `ZeroDay` is set.
struct PeriodCondition : Condition {
    std::int64_t Period = 0;
    bool ZeroDay = false;
    JSON_DERIVED(Condition, Period, ZeroDay)

    PeriodCondition() { Type = ConditionTypes::Period; }
    bool Check(const PlayerData& player) const override;
};

}  // namespace Moravel::Models
