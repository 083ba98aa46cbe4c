/*
 * Runs the waiting screen: one random panel of advice, a moving bar, and a clock that the second
 * tick counts down. It opens with no time known, and `BattleGather` then brings in the room and
 * its seconds.
 */
#include "ui/battle_hud/UIWaitTutor.h"

#include "battle/BattleFinalizer.h"
#include "battle/BattleServices.h"
#include "core/boot/Boot.h"
#include "core/util/Utils.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/PhaseScreens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"

namespace Quorvane {

void UIWaitTutor::OnSpawn() {
    UIServices::UIManager().Bind(cancel, UIEnums::UIWaitTutor_Cancel, [this] { Cancel(); });
    UIServices::UIManager().Bind(feedbackButton, UIEnums::UIWaitTutor_Feedback, [] {
        UIServices::UI().OpenFeedbackWindow("[MatchMaking]");
        UISound::Post("UI_ClickFeedback");
    });
}

void UIWaitTutor::OnShow() {
    const Ref<Node> chosen = RandomHelper::Random().Pick(panels);
    for (const auto& panel : panels) panel->SetActive(panel == chosen);
    room->SetActive(false);
    waitBar->uvRect.value().x = 0;
    // The count stops at 0 and the screen stays open; from there the loading mark stands in for
    // the clock.
    Boot::OnSecondTick().Add(*this, [this] {
        if (_secondsToTick > 0) ShowSeconds(_secondsToTick - 1);
    });
    ShowSeconds(0);
}

void UIWaitTutor::OnHide() {
    Boot::OnSecondTick().RemoveAll(*this);
}

void UIWaitTutor::OnFrame() {
    waitBar->uvRect.value().x += moveSpeed * GetEngine().Time().delta;
}

void UIWaitTutor::HandleHardwareBackButton(FlagEventArgs& press) {
    OpenBattleSettingsOnBack(press);
}

void UIWaitTutor::BattleGather(int seconds) {
    // Must come first: `OnShow` hides the room and sets the seconds to 0, which would undo the two
    // lines below.
    Show();
    room->SetActive(true);
    ShowSeconds(seconds);
}

void UIWaitTutor::ShowSeconds(int seconds) {
    _secondsToTick = seconds;
    // Exactly one of the two is on: 1 second left still shows the clock, 0 shows the loading mark.
    timeOriginal->SetActive(seconds > 0);
    timeLoading->SetActive(seconds <= 0);
    time->SetText(Utils::TimeSpanStr(TimeSpan::FromSeconds(seconds)));
}

// Leaves the room but does not itself hide this screen.
void UIWaitTutor::Cancel() {
    room->SetActive(false);
    BattleServices::BattleFinalizer().LeaveRoom();
    UISound::Post("UI_ClickBack");
}

}  // namespace Quorvane
