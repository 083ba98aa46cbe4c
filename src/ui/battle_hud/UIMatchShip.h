#pragma once

#include <vector>

#include "battle/ships/ShipTypes.h"
#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// One ship in a side's line-up: its class, in the colour of its side, dimmed once it has sunk.
class UIMatchShip : public BaseUIBehaviour {
public:
    /// By `ShipCategory`. Set by the layout.
    std::vector<Ref<Image>> types;

    /// -1 while the icon is free.
    int PlayerId = -1;
    bool Alive = false;

    void Init(int playerId, ShipCategory category, bool isEnemy);
    void SetDead(bool isEnemy) { Paint(isEnemy, false); }
    /// Leaves a hidden icon hidden.
    void SetAlive(bool isEnemy) { Paint(isEnemy, true); }
    void Deinit();

private:
    void Paint(bool isEnemy, bool alive);
};

}  // namespace Quorvane
