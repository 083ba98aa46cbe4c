/*
 * Brings the player into the port: loads the bay, sets up camera, ship and menu, then decides on
 * offline battles and shows messages and popups. The steps pass nothing to one another but share
 * state through App, Boot and the UI, so their order in LoadBayBehaviour matters: camera and menu
 * need the map that LoadBaySceneCommand has set. Answers from the backend arrive through
 * callbacks; the offline decision lets the sequence go on meanwhile, whereas the shard migration
 * holds its step open until it is answered.
 */
#include "game/flows/PortCommands.h"

#include <algorithm>

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/ReadAnswer.h"
#include "backend/UnsentBattleResults.h"
#include "base/Strings.h"
#include "battle/Match.h"
#include "core/boot/Boot.h"
#include "core/boot/Bootstrapper.h"
#include "core/localization/Localization.h"
#include "core/settings/Settings.h"
#include "game/App.h"
#include "platform/storage/Preferences.h"
#include "presentation/cameras/MapMenu.h"
#include "presentation/cameras/MenuCamera.h"
#include "presentation/cameras/SceneCamera.h"
#include "presentation/sound/AudioManager.h"
#include "services/analytics/Analytics.h"
#include "tutorial/TutorialHandler.h"
#include "ui/framework/PopupWindowService.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UIDialogWindow.h"
#include "ui/framework/windows/UISplash.h"
#include "ui/port/MessageContoller.h"
#include "ui/port/RoomsHelper.h"
#include "ui/port/UIMainMenu.h"
#include "ui/port/UIMainMenuShipsPanel.h"
#include "ui/shop/UIOffer.h"

namespace Quorvane {
namespace {

/// The answer of "api/player/offline": how many offline battles the player has fought.
struct OfflineBattleCount {
    // Named as in the backend's answer. It is the count of battles fought, not the limit that
    // Decide compares it with.
    int limit = 0;
    JSON_MEMBERS(limit)
};

// The path is appended directly to the backend's address, which ends with "/", so it must not
// begin with one.
void Post(const std::string& path, TextCallback onSuccess, TextCallback onFailure) {
    App::Backend().Api().SendPost(App::BackendServer() + path, "", std::move(onSuccess), std::move(onFailure));
}

void SetOfflineBattleMode(bool offline) {
    Bootstrapper::Instance().OfflineBattleMode = offline;
    Log::Info("<color={}>Bootstrapper.OfflineBattleMode = {}</color>", offline ? "yellow" : "green", ToText(offline));
}

bool ShouldOfferSignIn() {
    constexpr int BattlesBeforeOffer = 4;
    const bool declined = Host().Get<Preferences>().GetInt("GoogleLoginDontShowMore") > 0;
    // The offer starts with the fifth battle: 4 > 4 is false and 5 > 4 is true. A player who
    // declined it or has signed in already does not get it.
    return App::Backend().Battles() > BattlesBeforeOffer && !declined && !Settings::Inst().IsGoogleAuth.Bool();
}

void ApplyMigration(const Models::TransactionResult& result) {
    if (!result.Success) return;
    App::PlayerData().ApplyTransaction(result);
    if (App::UI().MainMenu->Showed()) App::UI().MainMenu->shipsPanel->Refresh(MainMenuTabs::TabsIndex::Port);

    // The names of the changed members are joined for the log and the event: "ships" and "gold"
    // would read "ships, gold".
    std::vector<std::string> paths;
    for (const auto& [path, value] : result.Result.Members()) paths.emplace_back(path);
    const std::string changed = Strings::Join(paths, ", ");
    Log::Info("<color=magenta>migration success</color>:{}", changed);
    App::Analytics().DebugEvent("migration", "Shard migration success.Added ship: " + changed);
}

}  // namespace

void LoadBaySceneCommand::DoCommand() {
    // The camera may sit in a slot of the map that is about to be reset, so it is taken back
    // first.
    Boot::ReturnCam();
    App::Instance().ResetMaps();
    Boot::LoadMap(SceneName, Guard([this] { OnLoaded(); }), _async);
}

void LoadBaySceneCommand::OnLoaded() {
    // A scene without a MapMenu throws, so that the later steps can rely on App::MapMenu().
    auto* map = dynamic_cast<MapMenu*>(Boot::Map());
    if (!map) throw std::logic_error(Format("Menu Map Not Found In \"{0}\"", SceneName));
    App::AudioManager().SetCurrentSoundVolume();
    App::AudioManager().SetCurrentMusicVolume();
    App::Instance().SetMapMenu(map, true);
    App::Backend().usedShipIndex.clear();
    OnDoneCommand();
}

void WaitFrameCommand::DoCommand() {
    Boot::WaitFrames(1, Done());
}

void SetSplashLoadingCommand::DoCommand() {
    // A progress of 0.5 only moves the bar; LoadBayBehaviour passes 1, which takes the other
    // branch and completes the splash.
    _progress < 1 ? App::UI().Splash->SetLoadingProgress(_progress, false) : App::UI().ShowSplashLoadingComplete(false);
    OnDoneCommand();
}

void SetupMenuCameraCommand::DoCommand() {
    // Another flow may have left the port again during the frame that this one waited.
    if (!App::IsMapMenu()) return;
    MenuCamera& camera = App::MenuCamera();
    camera.Deinit();
    // There may be no match to find, as when the game has just started; the check below then
    // passes false instead of reading through null.
    const auto* match = App::Find<Match>();
    Boot::SceneCamera().SetSinematicBrainState(true, match && match->Finished());
    Boot::PlaceCam(camera.CamSlot());
    camera.Init(App::MapMenu()->CamSlot().Position(), false);
    OnDoneCommand();
}

void SetupBayUICommand::DoCommand() {
    // Returning without OnDoneCommand halts the sequence: the port has been left again, and the
    // remaining steps must not open their windows over another scene.
    if (!App::IsMapMenu()) return;
    Backend& backend = App::Backend();
    App::MapMenu()->ViewShip(backend.CurrentShip());
    App::UI().ShowMainMenu();
    // One ship that counts as for sale is enough to open the shop tab. With none, or without a
    // ships panel, the tab stays as it is.
    const auto isForSale = [&](const auto& ship) { return backend.LackShip(ship.first); };
    const auto& ships = App::UI().MainMenu->shipsPanel;
    if (ships && std::ranges::any_of(backend.CommonData().ShipsMap, isForSale))
        ships->ForceTab(MainMenuTabs::TabsIndex::Shop);
    OnDoneCommand();
}

void GoToTestBattleCommand::DoCommand() {
    constexpr float SecondsBetweenWindows = 0.5f;
    // Cleared before the wait, so that the next arrival in the port does not add this step again.
    App::SetGoBattle(false);
    // The delay grows with the window's number, so that several windows do not enter together:
    // number 3 waits 0.5 * 3 = 1.5 seconds.
    Boot::WaitTime(SecondsBetweenWindows * Boot::WndNum(), *this, [this] {
        OnDoneCommand();
        App::BattleRandom(RoomsHelper::GetDefaultRoomNumber(App::CommonData().RoomsSettings));
    });
}

void CheckOfflineBattleCountCommand::DoCommand() {
    Decide();
    OnDoneCommand();
}

// Works in two stages. More battles than the limit switch offline mode off at once, without a
// request; otherwise the backend's count decides when it arrives, and the mode stays as it was
// until then. With a limit of 3, a player with 4 battles goes online directly, and one with 3
// still has to ask.
void CheckOfflineBattleCountCommand::Decide() {
    const int battles = App::Backend().Battles();
    const int limit = App::CommonData().OfflineResponse.Limit;
    Log::Info("<b>CheckOfflineBattleCount</b>. Battles = {}, limit = {}, is > = {}", battles, limit,
              ToText(battles > limit));

    if (battles > limit) {
        SetOfflineBattleMode(false);
    } else {
        // Each result that waits on the device takes one of the offline battles that the backend counts, once it is
        // stored: the next battle is fought offline only while one is left beside them.
        const int waiting = App::Backend().UnsentResults().Waiting();
        const auto onCount = [limit, waiting](const OfflineBattleCount& count) {
            Log::Info(
                "<b>CheckOfflineBattleCount</b>. Post response estimatedOfflineCount = {}, waiting = {}, limit = {}",
                count.limit, waiting, limit);
            // With a limit of 3, a count of 1 and one waiting result, 2 < 3 keeps the next battle
            // offline; with two waiting, 3 < 3 is false and it goes online.
            SetOfflineBattleMode(count.limit + waiting < limit);
        };
        // A failure is only logged, so the mode that was set before stays in force.
        const auto onFailure = [](const std::string& error) {
            Log::Error("FAIL TO AQUIRED OFFLINE BATTLE COUNT {}", error);
        };
        // It only reads: a lost answer leaves the copy be, where a lost change would have her read again, and the
        // read ask for the count once more.
        App::Backend().Api().PostForReading(App::BackendServer() + "api/player/offline", "",
                                            ReadAnswer<OfflineBattleCount>(onCount, onFailure), onFailure);
    }
}

void ShowMessagesCommand::DoCommand() {
    // Set before Init, which could otherwise come to its end with no callback to call.
    App::UI().MessageContoller->endCallback = Done();
    App::UI().MessageContoller->Init();
}

void ShowStartingScreensCommand::DoCommand() {
    if (ShouldOfferSignIn())
        App::PopupWindowService().ShowPopup(ObjectTemplate{"UILoginGoogle"}, PopupWindowData{}, false);
    App::UI().CheckToShowWinBonusPopup();
    // An offer would get in the way of a running tutorial, so it is held back until a later run.
    if (BackendEx::CheckOffersAvailability() && !App::TutorialHandler().IsActive()) App::UI().ShowOffer({});
    OnDoneCommand();
}

// Asks for the state of the queue first and offers the migration only if something is left in it.
// The player starts it with the dialog's button. An empty queue, a failed sync and an answered
// migration, whether it succeeded or not, all report the step done, so the sequence is not held up
// by an error.
void CheckShardsMigrationCommand::DoCommand() {
    const auto onQueue = [this](const Rest::QueueResponse& queue) {
        if (queue.Progress.empty() && queue.Operations.empty()) {
            Log::Info("Doesnt have shards or shards in progress");
            return OnDoneCommand();
        }
        App::UI().DialogWindow->ShowMessageWithButton(Loc("remove_shards_message"), Guard([this] { Migrate(); }));
    };
    // Handed over twice below: once for an answer that cannot be read and once for a request that
    // fails.
    const auto onFailure = Guard([this](const std::string&) {
        Log::Error("Failed to sync  shipyard to check if we need migration");
        OnDoneCommand();
    });
    Post("api/Queue/sync", ReadAnswer<Rest::QueueResponse>(Guard(onQueue), onFailure), onFailure);
}

void CheckShardsMigrationCommand::Migrate() {
    // Captures the Done() callback and not the command, so the result can still be applied after
    // the step has been reported done.
    const auto onResult = [done = Done()](const Models::TransactionResult& result) {
        done();
        ApplyMigration(result);
    };
    const auto onFailure = [done = Done()](const std::string& error) {
        done();
        Log::Error("{} MIGRATE FAIL", error);
    };
    Post("api/Queue/migrate/removeshards", ReadAnswer<Models::TransactionResult>(onResult, onFailure), onFailure);
}

}  // namespace Quorvane
