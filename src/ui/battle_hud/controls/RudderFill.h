#pragma once

#include "core/Game.h"
#include "platform/widgets/Image.h"

namespace Quorvane {

/// How far the rudder is over, as a ring that closes round the button of its side: a panel without a roll gauge
/// would otherwise show a turn only once the bow swings.
class RudderFill : public Component {
public:
    Ref<Image> port, starboard;  // Set by the layout.

    /// From -1, hard to port, to 1, hard to starboard.
    void Show(float steer);
};

}  // namespace Quorvane
