#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UITutorial : public BaseUI {
public:
    void HideArrow() {}
    void HideSkipButton() {}
};

}  // namespace Quorvane
