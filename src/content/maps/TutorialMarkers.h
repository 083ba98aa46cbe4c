#pragma once

namespace Quorvane {

class MapBattle;

/// The places that the first lessons have the player look at and sail to, all switched off.
void AddTutorialMarkers(MapBattle& map);

}  // namespace Quorvane
