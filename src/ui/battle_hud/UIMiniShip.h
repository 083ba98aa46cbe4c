#pragma once

#include <vector>

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

class Ship;

/// A ship's marker on the minimap.
class UIMiniShip : public BaseUI {
public:
    // Set by the layout.
    Ref<Image> imageShip;
    Sprite deadPic;
    Color myShip{1, 1, 1}, teamShip{0, 1, 0}, enemyShip{1, 0, 0};
    /// By `ShipCategory`.
    std::vector<Sprite> shipTypes;

    UIMiniShip& Init(Quorvane::Ship& ship);
    void SetDead();
    /// Null in the pool.
    Quorvane::Ship* Ship() const { return _ship.Get(); }

private:
    void OnDespawn() override { _ship = nullptr; }

    Ref<Quorvane::Ship> _ship;
};

void Lay(UIMiniShip& marker, Node& root);

}  // namespace Quorvane
