#pragma once

#include "core/Game.h"

namespace Quorvane {

// TODO: a shell.
class BackFxChestAnim : public Component {
public:
    static void FlashStartAnimEventCall() {}
};

}  // namespace Quorvane
