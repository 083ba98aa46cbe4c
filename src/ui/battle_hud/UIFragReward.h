#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIFragReward : public BaseUI {
public:
    using BaseUI::Show;
    void Show(const auto&) {}
};

}  // namespace Quorvane
