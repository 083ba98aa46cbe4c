#pragma once

#include "ui/port/UIMoney.h"

namespace Quorvane {

/// The money panel of the port's main screens, bound under its own id.
class UIMoneyMain : public UIMoney {
protected:
    void ButtonBinding() override;
    void ButtonUnBinding() override;
};

void Lay(UIMoneyMain& money, Node& root);

}  // namespace Quorvane
