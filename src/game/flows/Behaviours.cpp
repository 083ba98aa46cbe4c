/*
 * Assembles commands into sequences, one for each way into or out of a battle, and starts them. A
 * Handle method adds its steps in the order in which they run and returns after starting them,
 * while steps that wait finish later. The ways out differ in what they show first, but all of them
 * despawn the ships before GotoMenuCommand. Conditions are read while a sequence is being built,
 * not when the step's turn comes.
 */
#include "game/flows/Behaviours.h"

#include "base/Format.h"
#include "battle/Match.h"
#include "battle/P2PNet.h"
#include "core/commands/ProcCommands.h"
#include "core/events/Messages.h"
#include "game/App.h"
#include "game/flows/BattleCommands.h"
#include "game/flows/BattleEndCommands.h"
#include "game/flows/PortCommands.h"
#include "presentation/environment/CheckWaterSettingsCommand.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UISplash.h"

namespace Quorvane {
namespace {

// Without types this gives an empty sequence, to which the caller adds steps that need arguments
// or hang on a condition.
template <class... Steps>
std::shared_ptr<ProcSequenceCommands> SequenceOf() {
    const auto flow = std::make_shared<ProcSequenceCommands>();
    (flow->Add<Steps>(), ...);
    return flow;
}

}  // namespace

void LoadBayBehaviour::Handle() {
    Log::Info("<b>LoadBayBehaviour, showSplash = {}</b>", ToText(_showSplash));
    UIRoot& ui = App::UI();
    if (_showSplash) {
        ui.Splash->SetLoadingProgress(0.1f, false);
        ui.ShowSplashLoading(false);
    }
    App::Net().Disconnect();

    const auto flow = SequenceOf();
    flow->Add<LoadBaySceneCommand>(true);
    flow->Add<WaitFrameCommand>();
    flow->Add<SetSplashLoadingCommand>(1.f);
    flow->Add<SetupMenuCameraCommand>();
    flow->Add<WaitFrameCommand>();
    flow->Add<SetupBayUICommand>();
    if (App::GoBattle()) flow->Add<GoToTestBattleCommand>();
    flow->Add<CheckOfflineBattleCountCommand>();
    flow->Add<ShowLevelUpCommand>();
    flow->Add<ShowMessagesCommand>();
    // std::exchange reads the flag and sets it at once: the first arrival sees false and adds the
    // step, and later ones see true and leave it out.
    if (!std::exchange(ui.StartingScreensShowed, true)) flow->Add<ShowStartingScreensCommand>();
    if (_gameStart) flow->Add<CheckWaterSettingsCommand>();

    // The flag is copied because the behaviour is usually a temporary and may be gone when the
    // last step is done.
    flow->AllCommandsDone.Add(*flow, [gameStart = _gameStart] {
        gameStart ? Messenger::Common().RaiseEvent<GameStarted>() : Messenger::Common().RaiseEvent<BayLoaded>();
    });
    flow->StartExecute();
}

void LoadBattleSceneBehaviour::Handle() {
    const auto flow = SequenceOf();
    flow->Add<LoadBattleSceneCommand>(_mapName, _async);
    // An empty std::function throws when called, so it is not subscribed.
    if (_onDone) flow->AllCommandsDone.Add(*flow, _onDone);
    flow->StartExecute();
}

void VictoryBehaviour::Handle() {
    SequenceOf<ShowRewardCommand, HideAllShipsCommand, DeinitCameraCommand, GotoMenuCommand>()->StartExecute();
}

void DefeatBehaviour::Handle() {
    // Without `_withdead` the sequence starts out empty, and the reward becomes its first step.
    const auto flow =
        _withdead ? SequenceOf<ShowAnimationShipDead, ShowDeathCommand, ShowSpectatorCommand>() : SequenceOf();
    flow->Add<ShowRewardCommand>();
    flow->Add<HideAllShipsCommand>();
    flow->Add<DeinitCameraCommand>();
    flow->Add<GotoMenuCommand>();
    flow->StartExecute();
}

void ExitFromBattleBehaviour::Handle() {
    Log::Info("ExitFromBattleBehaviour Handle()");
    SequenceOf<SetMatchFinishedStateCommand, LeaveRoomCommand, HideAllShipsCommand, DeinitCameraCommand,
               GotoMenuCommand>()
        ->StartExecute();
}

void DefeatExitBehaviour::Handle() {
    const auto flow = SequenceOf<ShowRewardCommand, HideAllShipsCommand>();
    flow->Add<WaitCommand>(1.f);
    flow->Add<DeinitCameraCommand>();
    flow->Add<GotoMenuCommand>();
    flow->StartExecute();
}

void FinishGameBehaviour::Handle() {
    const auto flow = SequenceOf<ShowAnimationShipDead>();
    flow->Add<WaitCommand>(0.2f);
    // The result has to be settled by now, as it is read before the sinking is shown. One that is
    // neither victory nor defeat adds no screen, and the flow goes on to the port.
    if (App::Match().Result() == BattleResult::Victory) flow->Add<ShowRewardCommand>();
    if (App::Match().Result() == BattleResult::Defeat) flow->Add<ShowDeathCommand>();
    flow->Add<HideAllShipsCommand>();
    flow->Add<GotoMenuCommand>();
    flow->StartExecute();
}

void TechnicalDisconnect::Handle() {
    SequenceOf<HideAllShipsCommand, GotoMenuCommand>()->StartExecute();
}

}  // namespace Quorvane
