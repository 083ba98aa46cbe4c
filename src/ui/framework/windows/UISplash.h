#pragma once

#include <functional>

#include "core/components/BaseUI.h"
#include "platform/tween/Animator.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// Covers start-up and every change of scene.
class UISplash : public BaseUIBehaviour {
public:
    // Set by the layout.
    Sprite toBattleSplash;
    Sprite toHangarSplash;
    Ref<Image> image;
    Ref<Text> version;
    Ref<Button> button;
    Ref<Image> fullProgressbarImage;
    /// Its "ProgressManual" draws the bar, which is full at 0.5.
    Ref<Animator> progressFillerAnimator;
    Ref<Button> feedbackButton;

    void SetShow(bool show, bool toBattle);
    /// `SetLoading`, and an offer to write to the support when the splash is still up after half a minute.
    void SetInitLoading();
    void SetLoading();
    void SetLoadingProgress(float progress, bool x2Divide = false);
    void SetLoadingComplete();
    /// Shows the continue button, which runs the callback once.
    void SetWaitUser(std::function<void()> callback);
    void OnButton();

protected:
    void OnCreate() override;

private:
    std::function<void()> _callback;
};

void Lay(UISplash& splash, Node& root);

}  // namespace Quorvane
