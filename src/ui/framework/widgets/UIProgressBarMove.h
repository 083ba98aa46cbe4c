#pragma once

#include "core/Game.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// A bar whose filler slides in from the left behind a mask.
class UIProgressBarMove : public Component {
public:
    /// 0..1, set by the screen that holds the bar.
    float Progress = 0;

    // Set by the layout.
    Ref<Mask> BarBack;
    Ref<Image> BarFiller;

    void Refresh(bool force);

protected:
    void OnStart() override { Refresh(true); }
    void OnFrame() override { Refresh(false); }

private:
    float _lastProgress = 0;
};

/// A themed bar of that kind.
UIProgressBarMove& AddSlidingBar(Node& parent, Color color, float height);

/// Keeps its node at the edge of an image's horizontal fill. Both are anchored at the image's pivot.
class UIFillerEdgeMover : public Widget {
public:
    // Set by the layout.
    Ref<Image> fillerSource;
    float targetOffset = 0;

protected:
    void OnLateFrame() override;
};

}  // namespace Quorvane
