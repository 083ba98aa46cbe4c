#pragma once

#include "base/Lifetime.h"

namespace Quorvane {

class EventsManager;

/// Holds the chosen control scheme.
// TODO: a shell.
class BattleInputCommon : public Lifetime {
public:
    explicit BattleInputCommon(EventsManager&) {}
};

}  // namespace Quorvane
