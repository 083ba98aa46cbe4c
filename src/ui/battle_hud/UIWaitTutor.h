#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIWaitTutor : public BaseUICloseable {
public:
    void BattleGather(int) {}
};

}  // namespace Quorvane
