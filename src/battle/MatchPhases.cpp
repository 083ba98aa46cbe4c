/*
 * Takes this client from the gathering through the ship choice and the loading to the Ready
 * message. The gathering starts the map load, whose callback sets mapLoaded; the ship choice runs
 * beside it and polls that flag. Loading waits for the own player to appear, then preloads the
 * ship prefabs, and once they are in, the own ship is spawned and Ready is sent.
 */
#include <fmt/ranges.h>

#include "backend/BackendServices.h"
#include "battle/BattleServices.h"
#include "battle/IBattleScreens.h"
#include "battle/IBattleSystem.h"
#include "battle/IBattleTutorial.h"
#include "battle/Match.h"
#include "battle/MatchHud.h"
#include "battle/P2PNet.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/client/BattleController.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/commands/CommandsQueue.h"
#include "core/events/EventsManager.h"
#include "model/CommonData.h"
#include "presentation/views/ShipViewCommands.h"
#include "presentation/views/ShipViewData.h"
#include "services/analytics/Analytics.h"

// From the gathering to the moment when this client is ready to start.
namespace Quorvane {
namespace {

/// Seconds before the gathering ends: whoever came later could not load the map in time.
constexpr int timeToCloseRoom = 4;
constexpr int ChoiceRetrySeconds = 2;

void AbandonBattle() {
    CoreServices::EventsManager().Raise(EventLogic::ExitFromBattleByGameClose);
}

}  // namespace

void Match::CloseAndInvisibilityRoom() {
    BattleServices::Net().CloseRoom();
}

void Match::Dispatcher_OnGathering(int gatheringTime) {
    // Cleared before the room check, so that these flags do not keep an earlier match's values
    // even when the room is gone.
    mapLoaded = gameStarted = false;
    timeWhenGameStarted = 0;
    if (!BattleServices::Net().InRoom()) return;

    _isGathering = true;
    MatchHud::ShowGathering(gatheringTime);
    _isCoreTutorial = CoreServices::Require<IBattleTutorial>().IsInCoreTutorial();
    // A gathering of 10 seconds closes the room after 6; one of 3 would give -1, which is raised
    // to 0.
    WaitInRoom(static_cast<float>(std::max(gatheringTime - timeToCloseRoom, 0)), CloseAndInvisibilityRoom);
    CoreServices::Flow().LoadMapBattle(_listening.Guard([this] {
        mapLoaded = true;
        Log::Info("MAP BATTLE LOADED");
        CreateBattleSystem();
    }),
                                       true);
}

void Match::CreateBattleSystem() {
    _battleSystem = Host().Instantiate(CoreServices::BattleSystemPath()).Require<IBattleSystem>();
    _battleSystem->Init();
}

void Match::Dispatcher_OnChooseShip(const Ids& shipIds, int estimatedShipsCount, int timeLeft) {
    MatchHud::OfferShips(shipIds, estimatedShipsCount, timeLeft);
    ChooseShip();
}

// Calls itself every two seconds until the map is in: if the load ends five seconds after the
// offer, the checks at 0, 2 and 4 fail and the one at 6 opens the screen. The retries also end
// when Load has set gathered, when the game has started or when the room is lost.
void Match::ChooseShip() {
    if (gameStarted || _progress.gathered) return;
    if (!BattleServices::Net().InRoom()) return CoreServices::EventsManager().Raise(EventLogic::ExitFromStuckRoom);
    if (mapLoaded) return CoreServices::Require<IBattleScreens>().ShowChooseShip();
    MatchHud::ShortenChoice(ChoiceRetrySeconds);
    Boot::WaitTime(ChoiceRetrySeconds, _listening, [this] { ChooseShip(); });
}

void Match::Dispatcher_OnLoad(const std::vector<int>& shipIds, int loadTime) {
    if (!BattleServices::Net().InRoom()) return;
    SendDiagnostic("Dispatcher_OnLoad");
    _waitForSelfPlayer = Boot::StartCoRoutine(WaitForSelfPlayer(shipIds, static_cast<float>(loadTime)));
}

// Takes the ids by value, because the coroutine can go on after its caller has returned, when a
// reference might dangle.
Routine Match::WaitForSelfPlayer(std::vector<int> shipIds, float loadTime) {
    while (!BattleServices::PlayersHolder().SelfPlayer()) {
        // The wait is paid from the loading time: if 2.4 of 10 seconds go by here, Load gets 7
        // after the cast.
        loadTime -= Boot::Instance().DeltaTime();
        if (loadTime <= 0) {
            AbandonBattle();
            co_return;
        }
        co_await Wait::NextFrame();
    }
    Load(shipIds, static_cast<int>(loadTime));
}

void Match::Load(const std::vector<int>& shipIds, int loadTime) {
    if (!BattleServices::IsMapBattle()) return AbandonBattle();
    _isGathering = false;
    _progress.gathered = true;
    BattleServices::PlayersHolder().Load();
    MatchHud::ShowLoading(loadTime);
    Log::Info("<color=green><b>ShipId in Load = {}</b></color>", fmt::join(shipIds, ", "));

    const auto queue = std::make_shared<CommandsQueueParallel>("Preload ships on Match Load");
    for (const int id : shipIds) {
        // An id that is not in the map is logged and passed over, so the other ships are still
        // queued.
        if (BackendServices::CommonData().ShipsMap.contains(id)) {
            queue->AddCommand(std::make_shared<LoadBattlePrefabCommand>(&ShipViewDataMap::Of(id)));
        } else {
            Log::Error("There is no id == {} in App.CommonData.ShipViewDataMap!", id);
        }
    }
    queue->StartExecute(
        _listening.Guard([this] { OnShipsPreloaded(); }), [] { Log::Error("Ship prefabs loading sequence failed!"); },
        true);
}

void Match::OnShipsPreloaded() {
    Log::Info("<b>All ships are preloaded. Sending Ready event</b>");
    // Looked up again, since the player may have gone while the prefabs were loading.
    Player* self = BattleServices::PlayersHolder().SelfPlayer();
    if (!self) return AbandonBattle();
    if (self->NotBot()) self->SpawnShip();
    _progress.loaded = true;
    Log::Info("Sending Ready {} {}", self->Id(), self->Name());
    _battle->Actions().Ready(self->Id());
    SendDiagnostic("READY EVENT SENT");
}

}  // namespace Quorvane
