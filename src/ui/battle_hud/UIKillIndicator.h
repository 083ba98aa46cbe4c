#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIKillIndicator : public BaseUI {
public:
    void AddKill(auto&) {}
};

}  // namespace Quorvane
