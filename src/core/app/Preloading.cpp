/*
 * Spawns the ship death animation through Boot, under the name in ShipDeathAnimName.
 */
#include "core/App.h"
#include "core/boot/Boot.h"
#include "presentation/views/AnimShipDeath.h"

namespace Quorvane {

AnimShipDeath& App::SpawnAnimShipDeath() {
    return Boot::Spawn<AnimShipDeath>(ShipDeathAnimName);
}

}  // namespace Quorvane
