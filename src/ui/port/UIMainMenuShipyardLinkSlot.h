#pragma once

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// The last card of the port's strip while the player lacks a ship: it leads to the shipyard's tree. Pooled.
class UIMainMenuShipyardLinkSlot : public BaseUI {
public:
    /// Binds under its `UIId`, which the layout sets clear of the main menu's own shipyard buttons.
    Ref<Button> _button;  // Set by the layout.

    const Ref<Button>& Button() const { return _button; }
    void OnShipyardClick();

protected:
    void OnSpawn() override;
    void OnDespawn() override;
};

void Lay(UIMainMenuShipyardLinkSlot& card, Node& root);

}  // namespace Quorvane
