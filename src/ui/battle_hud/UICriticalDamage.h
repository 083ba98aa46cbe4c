#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UICriticalDamage : public BaseUI {
public:
    void PlayHide() { Hide(); }
};

}  // namespace Quorvane
