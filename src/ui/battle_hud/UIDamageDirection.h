#pragma once

#include "core/components/BaseUI.h"
#include "platform/tween/Animator.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// An arc around the middle of the screen that shows where a hit came from.
class UIDamageDirection : public BaseUI {
public:
    // Set by the layout.
    Ref<RectTransform> pivot;
    Ref<Image> image;
    Ref<Timeline> anim;

    /// Degrees anticlockwise from straight ahead.
    void Damage(float angle);

private:
    void OnEnable() override { image->SetAlpha(0); }
};

void Lay(UIDamageDirection& arrow, Node& root);

}  // namespace Quorvane
