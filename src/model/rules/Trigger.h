#pragma once

#include "model/ModelFwd.h"
#include "model/state/CounterValues.h"

#include <vector>

namespace Moravel::Models {

namespace TriggerTypes {
inline constexpr char And[] = "and";
inline constexpr char Static[] = "static";
inline constexpr char Dynamic[] = "dynamic";
}  // namespace TriggerTypes

/// The goal of an achievement level.
struct Trigger {
    std::string Type;
    JSON_MEMBERS(Type)
    JSON_FAMILY(Trigger);

    virtual ~Trigger() = default;
    /// Whether the goal is reached. The first check of a dynamic goal writes its starting point.
    virtual bool Check(PlayerData&) const { return false; }
    /// Starts the goal afresh from where the player stands.
    virtual void Initialize(PlayerData&, TriggerState&) const {}
};

/// A goal of `Value` for the number at `Reference`. Its own state is kept at `Path`.
struct ReferenceTrigger : Trigger {
    std::string Path;
    std::string Reference;
    int Value = 0;
    JSON_DERIVED(Trigger, Path, Reference, Value)
};

struct StaticTrigger : ReferenceTrigger {
    StaticTrigger() { Type = TriggerTypes::Static; }
    bool Check(PlayerData& player) const override;
};

/// Counts from the moment the goal was set.
struct DynamicTrigger : ReferenceTrigger {
    DynamicTrigger() { Type = TriggerTypes::Dynamic; }
    bool Check(PlayerData& player) const override;
    void Initialize(PlayerData& player, TriggerState& state) const override;
    int GetCurrent(PlayerData& player) const;
};

/// Carries its list, but is never reached.
struct AndTrigger : Trigger {
    std::vector<TriggerPtr> Triggers;
    JSON_DERIVED(Trigger, Triggers)

    AndTrigger() { Type = TriggerTypes::And; }
};

}  // namespace Moravel::Models
