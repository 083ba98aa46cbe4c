#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIStatus : public BaseUI {
public:
    void BattleLoad(int) {}
    void BattleStart(int) {}
};

}  // namespace Quorvane
