#pragma once

#include "core/Game.h"
#include "platform/widgets/Text.h"

namespace Quorvane {

enum class MoveMode { FromBottom, FromTop, FromLeft, FromRight };

/// Slides a text in by its own size as `phase` runs from 0 to 1. Call `SetDimensions` when the text has changed.
class TextMoveAnimator : public Component {
public:
    // Set by the layout.
    Ref<Text> targetText;
    MoveMode moveMode = MoveMode::FromBottom;

    float phase = 0;

    void SetDimensions();

protected:
    void OnFrame() override;

private:
    Vec2 _startPosition{};
};

/// Grows its node to the size of a text as `phase` runs from 0 to 1. Call `SetDimensions` when the text has changed.
/// Along an axis that is not animated the node is left to its layout.
class TextResizeAnimator : public Widget {
public:
    // Set by the layout.
    Ref<Text> targetText;
    bool animateHorizontal = false;
    bool animateVertical = false;
    Vec2 startSizes{};

    float phase = 0;

    void SetDimensions() { _targetSizes = targetText->GetRect().Size(); }

protected:
    void OnFrame() override;

private:
    Vec2 _targetSizes{};
};

}  // namespace Quorvane
