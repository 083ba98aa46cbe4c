/*
 * Drives the loading screen through its states: loading, complete, and waiting for the player.
 * SetLoading is the reset that the others build on; it drops the pending callback and hides the
 * button and the full bar. SetWaitUser then stores a callback that the next press of the button
 * runs.
 */
#include "ui/framework/windows/UISplash.h"

#include "core/CoreServices.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {

namespace {

constexpr double SecondsUntilHelp = 30;

}  // namespace

void UISplash::OnCreate() {
    version->SetText(CoreServices::Version().ToString());
    UIServices::UIManager().Bind(button, UIEnums::UISplash_button, [this] { OnButton(); });
    UIServices::UIManager().Bind(feedbackButton, UIEnums::UISplash_Feedback,
                                 [] { UIServices::UI().OpenFeedbackWindow("[ServerConnect]"); });
    feedbackButton->GetNode().SetActive(false);
    SetInitLoading();
}

void UISplash::SetShow(bool show, bool toBattle) {
    SetEnabled(show);
    if (show) image->SetSprite(toBattle ? toBattleSplash : toHangarSplash);
}

void UISplash::SetInitLoading() {
    SetLoading();
    After(SecondsUntilHelp, [this] { feedbackButton->GetNode().SetActive(true); });
}

void UISplash::SetLoading() {
    _callback = nullptr;
    button->GetNode().SetActive(false);
    fullProgressbarImage->GetNode().SetActive(false);
}

void UISplash::SetLoadingProgress(float progress, bool x2Divide) {
    // The animator's range ends at 0.5, a full bar. A progress of 0.6 gives 0.3 when halved, and
    // is cut to 0.5 when not.
    progressFillerAnimator->SetFloat("ProgressManual", Math::Clamp(x2Divide ? progress / 2 : progress, 0, 0.5f));
}

void UISplash::SetLoadingComplete() {
    fullProgressbarImage->GetNode().SetActive(true);
    button->GetNode().SetActive(true);
}

void UISplash::SetWaitUser(std::function<void()> callback) {
    _callback = std::move(callback);
    button->GetNode().SetActive(true);
}

void UISplash::OnButton() {
    // Emptied before the call, so a second press does nothing and the callback may itself set a
    // new one.
    if (const auto callback = std::exchange(_callback, nullptr)) callback();
}

}  // namespace Quorvane
