#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
struct MainMenuTabs {
    enum class TabsIndex { Shop = 2, Port = 3 };
};

// TODO: a shell.
class UIMainMenuShipsPanel : public BaseUIBehaviour {
public:
    void ForceTab(MainMenuTabs::TabsIndex) {}
    void Refresh(MainMenuTabs::TabsIndex) {}
};

}  // namespace Quorvane
