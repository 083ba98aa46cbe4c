#pragma once

#include "base/Event.h"

namespace Quorvane {

enum class TypeControl { Classic, Hybrid, Steering };

/// Holds the player's choice of control scheme, which outlives the run.
class BattleInputCommon : public Lifetime {
public:
    /// The previous scheme and the new one. Raised on every write, even when the two are equal.
    Event<TypeControl, TypeControl> InputModeChanged;

    /// Whatever number is stored, which need not be a scheme.
    TypeControl CurrentInput() const;
    void SetCurrentInput(TypeControl type);
};

}  // namespace Quorvane
