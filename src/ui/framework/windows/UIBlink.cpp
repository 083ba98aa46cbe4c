/*
 * Animates an image each frame, by its alpha or by its texture offset.
 */
#include "ui/framework/windows/UIBlink.h"

namespace Quorvane {

void UIBlink::OnFrame() {
    const auto phase = static_cast<float>((GetEngine().Time().now - _currTime) / timeScale);
    image->SetAlpha(curve.Evaluate(phase));
    if (phase > 1) ResetTime();
}

void UILoadProgress::OnFrame() {
    Rect shown = waitBar->uvRect.value_or(Rect{0, 0, 1, 1});
    // Wrapped into 0..1: 0.1 moved by -0.3 becomes 0.8.
    shown.x = Math::Repeat(shown.x + moveSpeed * DeltaTime(), 1);
    waitBar->uvRect = shown;
}

}  // namespace Quorvane
