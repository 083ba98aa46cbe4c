#pragma once

#include "base/Event.h"

namespace Quorvane {

class EventsManager;
enum class TypeControl { Classic, Hybrid, Steering };

/// Holds the chosen control scheme.
// TODO: a shell.
class BattleInputCommon : public Lifetime {
public:
    Event<TypeControl, TypeControl> InputModeChanged;
    TypeControl CurrentInput() const { return {}; }
    explicit BattleInputCommon(EventsManager&) {}
};

}  // namespace Quorvane
