/*
 * Holds the accessors that need complete battle types. The camera comes by way of the match, while
 * both views are spawned through `Boot`.
 */
#include "battle/BattleServices.h"

#include "battle/MapEdgeView.h"
#include "battle/Match.h"
#include "battle/views/AnimShipDeath.h"
#include "core/boot/Boot.h"

namespace Quorvane {

ShipCamera* BattleServices::ShipCamera() {
    return Match().CurrentShipCamera();
}

MapEdgeView& BattleServices::SpawnMapEdgeView() {
    return Boot::Spawn<MapEdgeView>();
}

AnimShipDeath& BattleServices::SpawnAnimShipDeath() {
    return Boot::Spawn<AnimShipDeath>(ShipDeathAnimName);
}

}  // namespace Quorvane
