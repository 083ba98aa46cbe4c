#pragma once

#include "core/Game.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

class Ship;

/// A toggle that locks on to one enemy ship. Under a `ToggleGroup`, at most one of several is locked.
class UIBattleTargetButton : public Component {
public:
    // Set by the layout.
    Ref<Toggle> toggle;
    Ref<Image> shipIcon;
    Ref<Node> lockedOverlay;

    /// The ship when it is locked, and null when it is released.
    Event<Ship*> ShipLockClicked;

    void Init(Ship& ship);
    void DeInit();
    void Untoggle() { toggle->SetIsOn(false); }

private:
    void OnToggleChanged(bool toggled);

    Ref<Ship> _ship;
};

void Lay(UIBattleTargetButton& button, Node& root);

}  // namespace Quorvane
