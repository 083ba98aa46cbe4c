#include "core/view/ViewData.h"

namespace Quorvane {

// TODO: StartRoutine(effects->Init()) and the same for soundEffects; ShipViewDataMap::UnloadAllSkins().
void ViewData::WarmUpEffects() {}
void ViewData::UnloadAllSkins() {}

}  // namespace Quorvane
