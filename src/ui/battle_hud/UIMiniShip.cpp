/*
 * Dresses a marker for its ship and hides it when she sinks.
 */
#include "ui/battle_hud/UIMiniShip.h"

#include "battle/ships/Ship.h"

namespace Quorvane {

UIMiniShip& UIMiniShip::Init(Quorvane::Ship& ship) {
    _ship = ship;
    imageShip->SetSprite(shipTypes.at(static_cast<size_t>(ship.Category())));
    // The player's ship is tested first, so `myShip` wins over the side's colour.
    imageShip->SetColor(ship.IsMine() ? myShip : ship.IsEnemyToSelf() ? enemyShip : teamShip);
    Show();
    return *this;
}

void UIMiniShip::SetDead() {
    imageShip->SetSprite(deadPic);
    Hide();
}

}  // namespace Quorvane
