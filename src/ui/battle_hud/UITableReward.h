#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UITableReward : public BaseUICloseable {
public:
    bool waitForReward = false;
    void SetFirstTime(bool) {}
};

}  // namespace Quorvane
