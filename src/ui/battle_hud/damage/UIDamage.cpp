/*
 * Paints a set of images red and fades them out over a fifth of a second, one step per frame.
 */
#include "ui/battle_hud/damage/UIDamage.h"

#include "battle/ships/ShipTypes.h"

namespace Quorvane {
namespace {

constexpr double FlashSeconds = 0.2;

}  // namespace

void UIDamage::ShowDamage(float normilizedPower) {
    if (IsActiveAndEnabled()) StartRoutine(Flash(normilizedPower));
}

Routine UIDamage::Flash(float power) {
    const double start = GameTime();
    for (float progress = 0; progress < 1;) {
        // With a power of 0.8, 0.05 seconds after the start give a progress of 0.25 and an opacity
        // of 0.6.
        progress = static_cast<float>((GameTime() - start) / FlashSeconds);
        Paint({1, 0, 0, Math::Lerp(power, 0, progress)});
        co_await Wait::NextFrame();
    }
}

void UIDamage::Paint(Color color) const {
    for (const auto& image : images) image->SetColor(color);
}

}  // namespace Quorvane
