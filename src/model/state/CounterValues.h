#pragma once

#include "base/DateTime.h"
#include "model/json/JsonMembers.h"

#include <cstdint>

namespace Moravel::Models {

/// What a period counter stores: its value, and the index of the period that the value belongs to.
struct PeriodCounterValue {
    std::int64_t Period = 0;
    int Value = 0;
    JSON_MEMBERS(Period, Value)
};

/// What a timer counter stores: its value, and when that was last brought up to date.
struct TimeCounterValue {
    DateTime Time;
    int Value = 0;
    JSON_MEMBERS(Time, Value)
};

/// A max counter works on a plain integer, so its path ends in "/value" when it is kept in one of these.
struct MaxCounterValue {
    int Value = 0;
    JSON_MEMBERS(Value)
};

/// A measured number as it stood when the period that ends at `EndTime` began.
struct CachedValue {
    DateTime EndTime;
    int Value = 0;
    JSON_MEMBERS(EndTime, Value)
};

struct TopStatePlayer : CachedValue {};

struct TriggerState {
    int Value = 0;
    JSON_MEMBERS(Value)
};

struct QuestState : TriggerState {
    bool Active = false;
    JSON_DERIVED(TriggerState, Active)
};

struct AchievementState {
    int Level = 0;
    JSON_MEMBERS(Level)
};

}  // namespace Moravel::Models
