#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIBattle : public BaseUI {
public:
    void Initialize() {}
};

}  // namespace Quorvane
