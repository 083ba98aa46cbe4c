#pragma once

#include "base/Curve.h"
#include "core/Game.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// Runs an image's alpha along a curve, over and over, from the moment it is shown.
class UIBlink : public Component {
public:
    // Set by the layout.
    Ref<Image> image;
    /// Seconds for one pass of the curve.
    float timeScale = 1;
    Curve curve{{0, 1}, {0.5f, 0.25f}, {1, 1}};

    void ResetTime() { _currTime = GetEngine().Time().now; }

protected:
    void OnEnable() override { ResetTime(); }
    void OnFrame() override;

private:
    double _currTime = 0;
};

/// Scrolls a repeating picture sideways, for a wait of unknown length.
class UILoadProgress : public Component {
public:
    // Set by the layout.
    Ref<Image> waitBar;
    /// Widths of the picture a second.
    float moveSpeed = 1;

protected:
    void OnFrame() override;
};

}  // namespace Quorvane
