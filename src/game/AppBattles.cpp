/*
 * Takes the player into a battle and back to the port. `GoToBattle` stores the mode and groups,
 * tunes the client and subscribes before it connects; the connection then leads to `BattleRandom`,
 * which joins a match. A connection error drops the waiting request and returns to the port.
 * `LoadMapBattle` picks the map and passes it to the scene flow.
 */
#include <algorithm>

#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "battle/Match.h"
#include "battle/P2PNet.h"
#include "core/boot/Bootstrapper.h"
#include "core/localization/Localization.h"
#include "game/App.h"
#include "game/flows/Behaviours.h"
#include "tutorial/TutorialHandler.h"
#include "ui/battle_hud/UIAdditionalReward.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UIDialogWindow.h"
#include "ui/port/RoomsHelper.h"

namespace Quorvane {
namespace {

/// Holds the one battle request that is waiting for its connection, so that a second request replaces the first.
struct PendingBattle final : System {
    using System::System;
    Subscription onConnected;
};

// The transport paces and counts its resends itself and has no background state, and a remote call goes straight to
// its object: what the room client has no use for is not set.
void TuneConnection(Rooms::RoomClient& client) {
    client.Settings.Address = App::RealtimeServer();
    client.Settings.DisconnectTimeoutMs = 25'000;
    // The address and timeout are set on every request, but the settings below change only while
    // the client is disconnected.
    if (client.State() != Rooms::ConnectionState::Disconnected) return;
    client.Settings.Mtu = 1200;
    client.Settings.SendRate = 15;
    client.Settings.SerializationRate = 15;
}

void OnConnectionError(int mode, int roomNumber) {
    // Dropped first, so that a later connection cannot start the battle that was just given up.
    Host().Get<PendingBattle>().onConnected.Dispose();
    App::GotoMenu(false, false);
    // During the tutorial the player goes back without being offered another try.
    if (App::TutorialHandler().IsActive()) return;
    App::UI().DialogWindow->ShowQuestion(Loc("reconnect_popup_text"), [=] { App::GoToBattle(mode, roomNumber); });
}

}  // namespace

void App::GoToBattle(int mode, int roomNumber) {
    Match().SetMode(mode, mode);
    UI().ShowWaitTutor();
    App& app = Instance();
    app.mathmakerGroup = RoomsHelper::HighestRank(Backend().Player());
    Log::Info("check max rank. Current max rank = {}", app.mathmakerGroup);
    app.battleGroup = app.GetBattleGroup();

    TuneConnection(Net().Client());
    // Subscribed ahead of both ways of connecting, so that a connection reported at once is not
    // missed.
    Host().Get<PendingBattle>().onConnected = Net().ConnectToMaster.Subscribe([roomNumber] {
        // One request joins once: without this, a later reconnect would join again.
        Host().Get<PendingBattle>().onConnected.Dispose();
        BattleRandom(roomNumber);
    });
    if (Bootstrapper::Instance().OfflineBattleMode) {
        Log::Info("<color=yellow><b>Offline Battle Mode</b></color>");
        Net().Client().ConnectOffline();
    } else {
        Log::Info("<color=green><b>Online Battle Mode</b></color>");
        Net().InitializeConnection([=](Rooms::DisconnectCause) { OnConnectionError(mode, roomNumber); });
    }
}

void App::BattleRandom(int roomNumber) {
    // A client that is not ready by now joins nothing: the main menu is shown and the connection
    // closed.
    if (Net().Client().IsConnectedAndReady()) return Match().JoinRandom(roomNumber);
    UI().ShowMainMenu();
    Net().Disconnect();
}

void App::GotoMenu(bool showSplash, bool gameStart) {
    LoadBayBehaviour(showSplash, gameStart).Handle();
}

void App::LoadMapBattle(std::function<void()> callback, bool async) {
    const std::string mapName = UseRoomProps() ? EnumName(AppSettings().mapBattle) : Match().MapName();
    // Stops before any scene work starts, since there is no map to load.
    if (mapName.empty()) throw std::logic_error("Invalid Option");
    LoadBattleSceneBehaviour(mapName, async, std::move(callback)).Handle();
}

int App::GetBattleGroup() const {
    const auto& groups = CommonData().BattleGroups;
    // A single group gives -1 too, even if it holds the player's group.
    if (groups.size() <= 1) return -1;
    // With several matches the order of the list decides: if group 1 holds {1, 2} and group 2
    // holds {2, 3}, a player of group 2 gets 1.
    const auto found = std::ranges::find_if(groups, [](const Models::BattleGroup& group) {
        return std::ranges::count(group.Groups, Backend().Player().Group) > 0;
    });
    return found == groups.end() ? -1 : found->Number;
}

}  // namespace Quorvane
