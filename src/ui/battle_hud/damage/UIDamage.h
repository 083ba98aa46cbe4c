#pragma once

#include <vector>

#include "core/Game.h"
#include "platform/widgets/Image.h"

namespace Quorvane {

/// Flashes the edges of the screen red when the player's ship is hit.
class UIDamage : public Component {
public:
    std::vector<Ref<Image>> images;  // Set by the layout.

    /// The power is the opacity that the flash starts with.
    void ShowDamage(float normilizedPower);
    void Reset() { Paint({0, 0, 0, 0}); }

private:
    Routine Flash(float power);
    void Paint(Color color) const;
};

}  // namespace Quorvane
