/*
 * Both animators turn `phase` into a position or a size in every frame, between a start and an
 * end.
 */
#include "ui/framework/widgets/TextAnimators.h"

#include <array>

namespace Quorvane {

void TextMoveAnimator::SetDimensions() {
    // In the order of `MoveMode`, whose value is the index: `FromLeft` with a text 200 wide starts
    // at x = -200.
    constexpr std::array<Vec2, 4> sides{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    _startPosition = sides.at(static_cast<std::size_t>(moveMode)) * targetText->GetRect().Size();
}

void TextMoveAnimator::OnFrame() {
    targetText->GetRect().SetAnchoredPosition(Math::Lerp(_startPosition, Vec2(), phase));
}

void TextResizeAnimator::OnFrame() {
    const Vec2 size = Math::Lerp(startSizes, _targetSizes, phase);
    if (animateHorizontal) GetRect().SetWidth(size.x);
    if (animateVertical) GetRect().SetHeight(size.y);
}

}  // namespace Quorvane
