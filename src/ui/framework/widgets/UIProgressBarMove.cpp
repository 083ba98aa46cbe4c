/*
 * Slides a full-width filler behind a mask to show progress, and keeps a marker at the edge of a
 * horizontally filled image.
 */
#include "ui/framework/widgets/UIProgressBarMove.h"

#include "ui/theme/Theme.h"

namespace Quorvane {

void UIProgressBarMove::Refresh(bool force) {
    constexpr float smallestChange = 0.001f;
    if (!BarFiller || !BarBack || (!force && std::abs(Progress - _lastProgress) <= smallestChange)) return;
    _lastProgress = Progress;

    // Moved by its anchors, it keeps its place when a layout resizes the bar.
    RectTransform& filler = BarFiller->GetRect();
    filler.Stretch();
    // At a progress of 0.25 the anchors run from -0.75 to 0.25, so the left three quarters of the
    // filler lie outside the bar.
    filler.SetAnchors({Progress - 1, 0}, {Progress, 1});
}

UIProgressBarMove& AddSlidingBar(Node& parent, Color color, float height) {
    const auto themed = Theme::ProgressBar(parent, color, height);
    auto& bar = themed.With<UIProgressBarMove>();
    bar.BarFiller = Theme::Skin(themed.fill, themed.fill->GetSprite()).Tint(color);
    bar.BarBack = themed.fill->GetNode().Add<Mask>();
    // Cleared only after the new filler has taken the sprite above.
    themed.fill->SetSprite({});
    // Forced, because a progress of 0 equals the initial _lastProgress and would be skipped.
    bar.Refresh(true);
    return bar;
}

void UIFillerEdgeMover::OnLateFrame() {
    if (!fillerSource || fillerSource->fillMethod != FillMethod::Horizontal) return;
    const Rect source = fillerSource->GetRect().LocalRect();
    RectTransform& target = GetRect();
    const float edge = source.x + source.width * fillerSource->FillAmount();
    target.SetAnchoredPosition({edge + targetOffset - target.Size().x / 2, target.AnchoredPosition().y});
}

}  // namespace Quorvane
