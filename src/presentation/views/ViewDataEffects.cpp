/*
 * Starts the set-up routines of the effect registries and hands the release of sail textures to
 * `ShipViewDataMap`.
 */
#include "presentation/sound/AudioEffectsViewData.h"
#include "presentation/views/EffectsViewData.h"
#include "presentation/views/ShipViewData.h"
#include "presentation/views/ViewData.h"

namespace Quorvane {

void ViewData::WarmUpEffects() {
    // An unset registry is skipped here, whereas `SoundEffects()` and `Effects()` would throw.
    if (soundEffects) StartRoutine(soundEffects->Init());
    if (effects) StartRoutine(effects->Init());
}

void ViewData::UnloadAllSkins() {
    ShipViewDataMap::UnloadAllSkins();
}

}  // namespace Quorvane
