/*
 * Runs the one message box that all requests share. A request goes through OpenText or OpenRewards
 * to Open, which raises the request count, shows the window and clears what the last request left.
 * Only then are the parts it needs switched on and its callbacks stored. A button goes through
 * Answer, which hides before calling; the back key has its own path, which calls first.
 */
#include "ui/framework/windows/UIDialogWindow.h"

#include "core/localization/Localization.h"
#include "ui/framework/UISound.h"
#include "ui/framework/rewards/IRewardView.h"
#include "ui/shop/UIResorceView.h"

namespace Quorvane {

namespace {

constexpr char Ok[] = "OK";

}  // namespace

void UIDialogWindow::ShowMessage(const std::string& description) {
    OpenText("ShowMessage", description, Ok);
    backgroudButton->SetInteractable(true);
}

void UIDialogWindow::ShowMessageWithButton(const std::string& description, Callback callback) {
    OpenText("ShowMessageWithButton", description, Ok);
    backgroudButton->SetInteractable(false);
    // Stored only after OpenText, whose Clear would wipe it. With the background off, the OK
    // button and the back key are left to run it.
    _closeAction = std::move(callback);
}

void UIDialogWindow::ShowQuestion(const std::string& description, Callback yesCallback, Callback cancel) {
    OpenText("ShowQuestion", description, Loc("dialog_window_no"));
    backgroudButton->SetInteractable(true);
    yesBtn->GetNode().SetActive(true);
    _acceptAction = std::move(yesCallback);
    _closeAction = std::move(cancel);
}

void UIDialogWindow::ShowMessageLink(const std::string& description, std::string labelLinkBtn, Callback linkCallback) {
    OpenText("ShowMessageLink", description, Loc("dialog_window_close"));
    linkBtn->GetNode().SetActive(true);
    linkTxt->SetText(std::move(labelLinkBtn));
    _acceptAction = std::move(linkCallback);
}

void UIDialogWindow::ShowRewardMessage(const std::string& description,
                                       const std::vector<const IRewardView*>& rewardView) {
    OpenRewards("ShowRewardMessage", description, rewardView);
}

void UIDialogWindow::ShowRewardMessage(const std::string& description,
                                       const std::vector<const IRewardView*>& rewardView, Callback closeCallback) {
    OpenRewards("ShowRewardMessage w callback", description, rewardView);
    _closeAction = std::move(closeCallback);
}

void UIDialogWindow::OnCreate() {
    yesBtn->Clicked.Add(*this, [this] { Answer(_acceptAction); });
    linkBtn->Clicked.Add(*this, [this] { Answer(_acceptAction); });
    closeBtn->Clicked.Add(*this, [this] { Answer(_closeAction); });
    // A press outside the box is one more way of closing it, and the one who asked must hear of it as of the others.
    backgroudButton->Clicked.Add(*this, [this] { Answer(_closeAction); });
}

void UIDialogWindow::OnEnable() {
    UISound::Post("UI_WindowOpen");
}

void UIDialogWindow::OnHide() {
    Clear();
    UISound::Post("UI_ClickBack");
}

void UIDialogWindow::HandleHardwareBackButton(FlagEventArgs& press) {
    // Marks the press as handled, and leaves it alone if that was already done.
    if (std::exchange(press.flag, true)) return;
    // If the count was 4 and the callback shows another message, it becomes 5, and the window
    // stays open for that one.
    const int request = _requestCount;
    // Emptied before the call, so that it cannot run a second time.
    if (const Callback closeAction = std::exchange(_closeAction, nullptr)) closeAction();
    // The callback may have put a message of its own here.
    if (request == _requestCount) Hide();
}

void UIDialogWindow::Open(std::string_view kind, const std::string& description, std::string closeLabel) {
    Log::Info("{} {}", kind, description);
    ++_requestCount;
    Show();
    Clear();
    closeBtn->GetNode().SetActive(true);
    closeTxt->SetText(std::move(closeLabel));
}

void UIDialogWindow::OpenText(std::string_view kind, const std::string& description, std::string closeLabel) {
    // The text is read first: Open destroys the old callbacks, and a string that one of them owns
    // would go with them.
    descriptionTextMessage->SetText(description);
    Open(kind, description, std::move(closeLabel));
    textMessage->SetActive(true);
}

void UIDialogWindow::OpenRewards(std::string_view kind, const std::string& description,
                                 const std::vector<const IRewardView*>& rewards) {
    descriptionRewardMessage->SetText(description);
    Open(kind, description, Ok);
    rewardMessage->SetActive(true);
    backgroudButton->SetInteractable(true);
    // Added after Open, since Clear empties this view.
    for (const IRewardView* reward : rewards) resources->View(ToText(reward->GetValue()), reward->GetIcon());
}

void UIDialogWindow::Clear() {
    _acceptAction = _closeAction = nullptr;
    textMessage->SetActive(false);
    rewardMessage->SetActive(false);
    resources->DeInit();
    // Open then brings back the close button, and a question or a link its own button.
    for (const auto& button : {yesBtn, linkBtn, closeBtn}) button->GetNode().SetActive(false);
}

// Takes a copy, because Hide leads to Clear, which empties the stored callbacks. Hiding comes
// first so that the callback can open a message of its own without having it closed again.
void UIDialogWindow::Answer(Callback callback) {
    Hide();
    if (callback) callback();
}

}  // namespace Quorvane
