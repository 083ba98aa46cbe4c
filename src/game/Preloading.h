#pragma once

// The pools that start-up fills while the splash is up, so that no battle and no screen has to wait for them.
namespace Quorvane {

void PreSpawnBattlePools();
void PreSpawnScreens();

}  // namespace Quorvane
