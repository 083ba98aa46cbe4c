#pragma once

#include "core/Game.h"

namespace Quorvane {

/// A probe for the two kinds of command queue: put it in a scene and read the log. The batch's three steps start at
/// once and never finish; the sequence's three follow each other five seconds apart.
class TestCommand : public Component {
protected:
    void OnStart() override;
};

}  // namespace Quorvane
