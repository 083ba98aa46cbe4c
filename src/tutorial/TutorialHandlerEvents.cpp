/*
 * Connects the tutorial to clicks, events and the room connection, and handles a connection that
 * fails. `Initialize` makes the subscriptions, through which the other handlers are reached. A
 * failure hides the overlay and asks the player: one answer goes to `TryRevertStep`, which
 * restarts the step or its segment and enters the battle again if the step wants one, the other to
 * `TrySkip`. Both do nothing once no step is running.
 */
#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/P2PNet.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "core/localization/Localization.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsData.h"
#include "tutorial/ITutorialStep.h"
#include "tutorial/TutorialHandler.h"
#include "tutorial/TutorialProgress.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/UIBattle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UIDialogWindow.h"
#include "ui/port/RoomsHelper.h"

namespace Quorvane {

void TutorialHandler::Initialize() {
    UIServices::UIManager().BeforeClick.Add(*this, [this](const UIKey& control, bool& allowed) {
        // Can only refuse: a click that another listener has already refused stays refused,
        // whatever the step allows.
        if (allowed && !CanClick(control.key, control.val)) allowed = false;
    });
    CoreServices::EventsManager().Subscribe(EventLogic::TutorialSkip, this, &TutorialHandler::OnSkipTutorial);
    CoreServices::EventsManager().Subscribe(EventLogic::TutorialNext, this, &TutorialHandler::OnNextStep);

    P2PNet& net = BattleServices::Net();
    net.Disconnected.Add(this, &TutorialHandler::OnDisconnected);
    net.FailedToConnect.Add(this, &TutorialHandler::OnConnectionFailed);
    net.ConnectionFail.Add(this, &TutorialHandler::OnConnectionFailed);
    net.ConnectToMaster.Add(this, &TutorialHandler::OnConnectedToMaster);
}

void TutorialHandler::OnNextStep() {
    if (_currentStep) _currentStep->Done();
}

void TutorialHandler::OnSkipTutorial() {
    if (!_currentStep) return;
    // Stops the waits before the battle is left, so that none of them can start or finish the step
    // on the way out. `SkipSegment` stops them again, which does no harm.
    _currentStep->AbortWait();
    if (BattleServices::Match().MapName() == EnumName(MapsBattle::Map_Battle_Tutorial)) {
        CoreServices::Flow().ExitFromBattle();
        UIServices::UI().Battle->ShowAllControls();
        SendDiagnostic("Skip tutorial");
    }
    SkipSegment();
}

void TutorialHandler::OnConnectedToMaster() {
    Log::Info("TutorialHandler: connected to the room service");
    ResetConnectionErrors();
}

void TutorialHandler::OnDisconnected() {
    Log::Info("TutorialHandler: the room connection closed");
    if (_currentStep) _currentStep->HandleDisconnect();
}

void TutorialHandler::OnConnectionFailed(Rooms::DisconnectCause cause) {
    if (!_isActive) return;
    Log::Warning("TutorialHandler: the room connection failed: {}", EnumName(cause));
    HideOverlay();
    // The count doesn't limit the attempts. It only selects the reason that `CheckStartBattle`
    // reports, and a connection to the master or a skip sets it back to zero.
    ++_connectionErrors;
    UIServices::UI().DialogWindow->ShowQuestion(Loc("reconnect_popup_text"), Guard([this] { TryRevertStep(); }),
                                                Guard([this] { TrySkip(); }));
}

bool TutorialHandler::TryRevertStep() {
    if (!_currentStep) return false;
    // Refers into the config, so it outlives `AbortStep`. Each running step must belong to a
    // segment.
    const TutorialSegment& segment = *CurrentTutorialSegment();
    AbortStep();

    const TutorialEnums saved = TutorialProgress::SavedStep();
    // A player who fails at step_7 with nothing saved gets step_1 from `SavedStep`. That step
    // enters a battle, so `CheckStartBattle` goes on to start one in its mode.
    const TutorialEnums segmentRestart = saved == TutorialEnums::Undefined ? segment.StartStep() : saved;
    Start(segment.resetIfDisconnect ? segmentRestart : _currentStepIndex);
    CheckStartBattle();
    return segment.resetIfDisconnect;
}

void TutorialHandler::CheckStartBattle() {
    if (!StartBattle()) return;
    const char* reason = _connectionErrors > 0 ? "Tutorial_RESTART_BATTLE__CONNECTION_FAILED"
                                               : "Tutorial_FORCE_RESTART_BATTLE_ON_STEP_REVERT";
    SendDiagnostic(reason, {{"step", EnumName(_currentStepIndex)}});
    CoreServices::Flow().GoToBattle(Mode(),
                                    RoomsHelper::GetDefaultRoomNumber(BackendServices::CommonData().RoomsSettings));
}

void TutorialHandler::TrySkip() {
    if (!_currentStep) return;
    const TutorialSegment& segment = *CurrentTutorialSegment();
    Log::Info("TutorialHandler TrySkip: segment = {}", segment.description);
    if (!segment.skipIfBadConnection && !_data->canBeSkipped) return;

    // Reported before the skip, as both ways of skipping move `_data` and `_currentStepIndex` on.
    AnalyticsData::SkippedTutorialStep(static_cast<int>(_currentStepIndex), _data->descripton, segment.description);
    SendDiagnostic("Tutorial_SKIPPED__BAD_ROOM_CONNECTION");
    // The segment's flag wins over the step's: with it the whole segment goes, without it just
    // this step, which ends through `Done` and leads to its `nextStep`.
    segment.skipIfBadConnection ? SkipSegment() : _currentStep->Skip();
    ResetConnectionErrors();
}

}  // namespace Quorvane
