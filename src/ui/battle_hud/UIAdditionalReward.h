#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIAdditionalReward : public BaseUICloseable {
public:
    /// The player has watched the video that doubles the reward.
    bool isTakedX2 = false;
};

}  // namespace Quorvane
