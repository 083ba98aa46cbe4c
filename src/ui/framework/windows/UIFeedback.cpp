/*
 * Lets the player choose a subject, write a message and mail it, with a minimum wait between two
 * letters. OnSpawn binds the widgets; each showing starts empty, with its own countdown.
 * SetupButtons decides between submit button and timer, and it runs after a change of subject or
 * text and when the wait ends.
 */
#include "ui/framework/windows/UIFeedback.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "core/settings/Settings.h"
#include "services/MailMessageSender.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"

namespace Quorvane {

namespace {

constexpr std::size_t ShortestMessage = 10;

}  // namespace

void UIFeedback::OnSpawn() {
    UIManager& manager = UIServices::UIManager();
    for (int i = 0; i < std::ssize(subjectToggles); ++i) {
        // The index goes in with the key and comes back as key.val, which picks the subject.
        manager.Bind(
            subjectToggles[i], UIEnums::UIFeedback_SubjectChange, [this](UIKey key) { OnSubjectChosen(key.val); }, i,
            [this] { return IsVisible(); });
    }
    manager.Bind(submitButton, UIEnums::UIFeedback_Submit, [this] { Submit(); });
    manager.Bind(cancelButton, UIEnums::UIFeedback_Cancel, [this] { Hide(); }, 0);
    manager.Bind(backButton, UIEnums::UIFeedback_Cancel, [this] { Hide(); }, 1);
    inputField->ValueChanged.Add(this, &UIFeedback::SetupButtons);
}

void UIFeedback::OnShow() {
    toggleGroup->SetAllTogglesOff();
    _subject.clear();
    inputField->SetText({});
    SetupButtons();
    StartRoutine(CountDown());
}

void UIFeedback::OnHide() {
    toggleGroup->SetAllTogglesOff();
    // Ends the countdown, so that the next showing does not add a second one.
    StopRoutines();
    UISound::Post("UI_ClickBack");
}

TimeSpan UIFeedback::TimeToWait() {
    const TimeSpan sinceLastMail = Host().Clock().UtcNow() - Settings::Inst().LastMailSentDateTime.DateTimeUTC();
    // With a wait of 5 minutes, a letter sent 2 minutes ago leaves 3; zero or less means that
    // sending is allowed.
    return TimeSpan::FromMinutes(WAIT_TIME_MINUTES) - sinceLastMail;
}

void UIFeedback::SetupButtons() {
    const bool waiting = TimeToWait() > TimeSpan{};
    const bool complete = !_subject.empty() && Strings::Length(inputField->GetText()) >= ShortestMessage;
    submitButton->GetNode().SetActive(!waiting);
    submitButton->SetInteractable(!waiting && complete);
    waitForTimer->SetActive(waiting);
}

Routine UIFeedback::CountDown() {
    // Worked out from the clock on each pass, so late wake-ups do not add up.
    for (TimeSpan left = TimeToWait(); left > TimeSpan{}; left = TimeToWait()) {
        timerText->SetText(Format("{0:D2}:{1:D2}", left.Minutes(), left.Seconds()));
        co_await Wait::Seconds(1);
    }
    SetupButtons();
}

void UIFeedback::OnSubjectChosen(int index) {
    _subject = Subjects.at(index);
    SetupButtons();
    UISound::Post("UI_ClickFeedbackList");
}

void UIFeedback::Submit() {
    MailMessageSender::Send(_subject, inputField->GetText(), _source);
    // Kept in the settings and not in the form, so reopening the form does not shorten the wait.
    Settings::Inst().LastMailSentDateTime.SetDateTime(Host().Clock().UtcNow());
    Hide();
    UISound::Post("UI_ClickButton");
}

}  // namespace Quorvane
