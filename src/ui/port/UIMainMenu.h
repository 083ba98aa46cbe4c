#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

class UIMainMenuShipsPanel;

// TODO: a shell.
class UIMainMenu : public BaseUICloseable {
public:
    Ref<UIMainMenuShipsPanel> shipsPanel;
    std::optional<int> ForcedShipId;

    void ShowMenuPanels() {}
    void HideMenuPanels(std::function<void()> /*callback*/) {}
};

}  // namespace Quorvane
