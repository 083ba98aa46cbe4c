#pragma once

#include "base/Lifetime.h"

namespace Quorvane {

class EventsManager;
class Match;

/// Turns every end of a battle into the flow back to the port.
// TODO: a shell.
class BattleFinalizer : public Lifetime {
public:
    BattleFinalizer(EventsManager&, Match&) {}
};

}  // namespace Quorvane
