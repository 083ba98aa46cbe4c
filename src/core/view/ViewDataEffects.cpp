#include "core/view/ViewData.h"
#include "presentation/views/EffectsViewData.h"
#include "presentation/views/ShipViewData.h"

namespace Quorvane {

void ViewData::WarmUpEffects() {
    // TODO: the same for soundEffects.
    if (effects) StartRoutine(effects->Init());
}

void ViewData::UnloadAllSkins() {
    ShipViewDataMap::UnloadAllSkins();
}

}  // namespace Quorvane
