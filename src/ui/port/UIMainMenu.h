#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIMainMenu : public BaseUICloseable {
public:
    std::optional<int> ForcedShipId;

    void ShowMenuPanels() {}
};

}  // namespace Quorvane
