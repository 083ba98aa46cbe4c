/*
 * Runs the steps that follow a battle, several of which stay open until the player or an event
 * ends them. Such a step ties its subscriptions to `_waiting`; the first that finishes the step
 * drops the rest through WaitingCommand::OnDoneCommand. Steps with nothing to show finish at once,
 * so a sequence can add them without checking.
 */
#include "game/flows/BattleEndCommands.h"

#include "backend/Backend.h"
#include "base/Format.h"
#include "battle/Match.h"
#include "battle/MatchCameras.h"
#include "battle/P2PNet.h"
// Steps that no sequence takes yet, compiled beside those that are taken.
#include "battle/PlaceholderCommands.h"
#include "battle/views/AnimShipDeath.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "game/App.h"
#include "services/analytics/AnalyticsData.h"
#include "tutorial/TutorialHandler.h"
#include "tutorial/TutorialProgress.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/port/UINewLevel.h"

namespace Quorvane {

using UIState = UIRoot::UIState;

// The callbacks go first, so that a second event, arriving while or after the step is reported
// done, cannot finish it again.
void WaitingCommand::OnDoneCommand() {
    _waiting.CancelCallbacks();
    Command::OnDoneCommand();
}

void ShowAnimationShipDead::DoCommand() {
    App::UI().ShowShipSinking();
    // The sinking may not have come up; nothing would then end the wait, so the step finishes
    // here.
    if (App::UI().State() != UIState::ShipSinking) return OnDoneCommand();
    AnimShipDeath::AnimationEnd().Add(_waiting, Done());
    App::UIManager().BeforeClick.Add(_waiting, [this](UIKey key, bool&) {
        if (key.key == UIEnums::UISkipDeath_skip) OnDoneCommand();
    });
}

void ShowDeathCommand::DoCommand() {
    Log::Info("ShowDeathCommand");
    App::EventsManager().Subscribe(EventLogic::DefeatBattleResult, _waiting, Done());
    App::UI().ShowDeath();
}

void ShowSpectatorCommand::DoCommand() {
    if (App::UI().State() != UIState::Spectator) return OnDoneCommand();
    App::UI().StateChanged.Add(_waiting, [this](UIState state) {
        if (state != UIState::Spectator) OnDoneCommand();
    });
    App::EventsManager().Subscribe(EventLogic::ExitFromBattle, _waiting, Done());
    App::EventsManager().Subscribe(EventLogic::ExitFromBattleByGameClose, _waiting, Done());
    App::Net().Disconnected.Add(_waiting, Done());
}

void ShowRewardCommand::DoCommand() {
    MatchCameras::Park();
    if (App::TutorialProgress().CurrentStep() == TutorialEnums::step_14) return ShowReward();
    App::EventsManager().Subscribe(EventLogic::SkipAdditionalReward, _waiting, [this] { ShowReward(); });
    GiveUpAtThePort();
    // Shown after the subscriptions are made, so that an event raised while the table opens is not
    // missed.
    App::UI().ShowTableReward(true);
}

void ShowRewardCommand::ShowReward() {
    // Ends the first stage, so that a repeated SkipAdditionalReward cannot open the reward twice.
    // This also drops the InMenu subscription, which is why GiveUpAtThePort is called again below.
    _waiting.CancelCallbacks();
    App::EventsManager().Subscribe(EventLogic::CollectReward, _waiting, [this] {
        App::Match().ApplyReward();
        OnDoneCommand();
    });
    GiveUpAtThePort();
    App::UI().ShowReward();
}

void ShowRewardCommand::GiveUpAtThePort() {
    // Cancels without reporting done, so the steps after the reward, a second GotoMenuCommand
    // among them, do not run.
    App::EventsManager().Subscribe(EventLogic::InMenu, _waiting, [this] { _waiting.CancelCallbacks(); });
}

void ShowLevelUpCommand::DoCommand() {
    UIRoot& ui = App::UI();
    Log::Info("ShowLevelUpCommand: Is it LevelUp already? {}", ToText(ui.IsNewLevel()));
    if (!ui.IsNewLevel()) return OnDoneCommand();

    // The tutorial stands still while the window is open. Its resuming callback is added ahead of
    // the one below, which finishes the step and cancels whatever is tied to `_waiting`.
    if (App::TutorialHandler().IsActive()) {
        Log::Info("<b>Pausing tutorial dones!</b>");
        App::TutorialHandler().Paused = true;
        ui.NewLevel->Closed.Add(_waiting, [] {
            Log::Info("<b>!Resuming tutorial dones!</b>");
            App::TutorialHandler().Paused = false;
        });
    }
    const auto& money = App::Backend().Player().Money;
    AnalyticsData::NewLevel(money.Gold, money.Silver, money.Point);
    ui.NewLevel->Closed.Add(_waiting, [this] {
        App::EventsManager().Raise(EventLogic::NewLevel);
        OnDoneCommand();
    });
    Log::Info("ShowLevelUpCommand: App.UI.TryShowNewLevel()");
    ui.ShowNewLevel();
}

void SetMatchFinishedStateCommand::DoCommand() {
    Log::Info("SetMatchFinishedCo");
    App::Match().SetMatchFinished();
    OnDoneCommand();
}

void WaitCommand::DoCommand() {
    // A negative time is raised to zero: -2 becomes 0, while 0.2 stays as it is.
    Boot::WaitTime(std::max(_seconds, 0.f), Done());
}

}  // namespace Quorvane
