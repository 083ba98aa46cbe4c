#pragma once

#include "core/Game.h"
#include "platform/widgets/Toggle.h"

namespace Quorvane {

/// A toggle group that tells which toggle has turned on. It knows those that are under it when it is first shown, and
/// takes into the group those of them that are in none.
class Toggler : public ToggleGroup {
public:
    Event<Toggle&> OnChanged;

protected:
    void OnCreate() override;
};

}  // namespace Quorvane
