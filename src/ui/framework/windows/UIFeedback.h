#pragma once

#include <array>

#include "base/DateTime.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

/// Composes a mail to the support, one in five minutes at most.
class UIFeedback : public BaseUICloseable {
public:
    static constexpr int WAIT_TIME_MINUTES = 5;
    /// Sent as they stand, whatever the player's language.
    static constexpr std::array<std::string_view, 6> Subjects{
        "Payment problem", "Game progress lost", "Connection problem", "Gameplay error", "Report player", "Suggestion"};

    // Set by the layout.
    std::array<Ref<Toggle>, Subjects.size()> subjectToggles;
    Ref<ToggleGroup> toggleGroup;
    Ref<Button> submitButton;
    Ref<Button> cancelButton;
    Ref<Button> backButton;
    Ref<Node> waitForTimer;
    Ref<Text> timerText;
    Ref<InputField> inputField;

    void SetSource(std::string fromSource) { _source = std::move(fromSource); }
    bool IsVisible() const { return Showed(); }

protected:
    void OnSpawn() override;
    void OnShow() override;
    void OnHide() override;

private:
    /// Not positive once another mail may be sent.
    static TimeSpan TimeToWait();
    void SetupButtons();
    Routine CountDown();
    void OnSubjectChosen(int index);
    void Submit();

    std::string _source;
    std::string _subject;
};

void Lay(UIFeedback& form, Node& root);

}  // namespace Quorvane
