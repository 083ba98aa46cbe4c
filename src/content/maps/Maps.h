#pragma once

#include "core/Game.h"

namespace Quorvane {

constexpr std::string_view PortScene = "Map_Bay_001";

void RegisterPort(Templates& templates);
/// The scenes of `MapsBattle`, and their charts as the sprites "Minimap_<scene>".
void RegisterBattleMaps(Engine& engine);

}  // namespace Quorvane
