#pragma once

#include "core/components/BaseUI.h"
#include "platform/tween/Animator.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// The red pulse around the screen while the player's hull is nearly gone.
class UICriticalDamage : public BaseUI {
public:
    // Set by the layout.
    Ref<CanvasGroup> canvasGroup;
    Ref<Timeline> FadeInDirector, FadeOutDirector, LoopDirector;

    void PlayShow();
    /// Fades out, and stays shown.
    void PlayHide();

private:
    void OnShow() override { PlayShow(); }
    void OnHide() override;
};

void Lay(UICriticalDamage& overlay, Node& root);

}  // namespace Quorvane
