/*
 * Finds, creates, watches and closes rooms. A random join that finds nothing falls back to
 * CreateRoom, which like the tutorial goes through RequestRoom; the result comes back in
 * OnCreatedRoom, where a fresh room gets its MatchEvent and a stale one is left. Each join notes
 * its time and starts a timer for the stuck check, which also runs when the master changes. A
 * failed creation raises ExitFromStuckRoom.
 */
#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "battle/BattleFinalizer.h"
#include "battle/BattleServices.h"
#include "battle/IBattleScreens.h"
#include "battle/IBattleTutorial.h"
#include "battle/Match.h"
#include "battle/P2PNet.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "model/rules/TimeUtils.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/Analytics.h"

namespace Quorvane {
namespace {

using Rooms::RoomError;

constexpr int AddledAfterSeconds = 120;
constexpr float StuckCheckDelay = 60;
/// Seconds after a join in which a room is left to gather its players.
constexpr double offsetTimeBattle = 20;
constexpr float JoinRetryDelay = 0.5f;

void GiveUpRoom() {
    CoreServices::EventsManager().Raise(EventLogic::ExitFromStuckRoom);
}

}  // namespace

void P2PNet::ListenToRoom() {
    _client->CreatedRoom.Add(this, &P2PNet::OnCreatedRoom);
    _client->JoinedRoom.Add(this, &P2PNet::OnJoinedRoom);
    _client->LeftRoom.Add(*this, [this] {
        Log::Info("Left the room");
        LeftRoom.Raise();
    });
    _client->CreateRoomFailed.Add(*this, [](RoomError error, const std::string& message) {
        Log::Error("Could not create a room: {} {}", EnumName(error), message);
        GiveUpRoom();
    });
    _client->JoinRandomFailed.Add(*this, [this] {
        Log::Info("No room to join: creating one");
        CreateRoom();
    });
    _client->JoinRoomFailed.Add(*this, [this](RoomError error, const std::string& message) {
        Log::Warning("Could not join a room: {} {}", EnumName(error), message);
        Boot::WaitTime(JoinRetryDelay, *this, [this] {
            // The state is checked after the pause, because by then the client may have
            // disconnected or entered a room; in such a case no room is created.
            if (_client->State() == Rooms::ConnectionState::ConnectedToMaster) CreateRoom();
        });
    });

    _client->PlayerJoined.Add(*this, [](const Rooms::RoomPlayer& player) { Log::Info("{} joined", player.NickName); });
    // A change in any player's activity closes the room to newcomers.
    _client->PlayerActivityChanged.Add(*this, [this] { CloseRoom(); });
    _client->PlayerLeft.Add(*this, [this](const Rooms::RoomPlayer& player) {
        Log::Info("{} left", player.NickName);
        RoomPlayerDisconnected.Raise();
    });
    _client->MasterClientSwitched.Add(this, &P2PNet::OnMasterClientSwitched);
}

void P2PNet::CreateRoomTutorial(PropertyTable roomProps) {
    if (const auto group = roomProps.Get<int>("mmg")) Log::Info("mmg={}", *group);
    // The short timings are merged in only while the tutorial is active; otherwise the caller's
    // properties go on as they are, apart from the mode.
    if (CoreServices::Require<IBattleTutorial>().IsActive()) {
        roomProps.Merge({
            {"tutorial", 10},
            {"GatheringTime", GetEngine().Get<Preferences>().HasKey("FirstBattleCompleted") ? 5 : 10},
            {"LoadingTime", 10},
            {"StartTime", 5},
            {"MatchTime", 600},
        });
    }
    // Set last, so it replaces any mode that the caller passed in.
    roomProps.Set("mode", static_cast<int>(BattleModes::Tutorial));
    RequestRoom(roomProps, "starting_CreateRoomTutorial");
}

void P2PNet::CreateRoom() {
    const int maxPlayers = BattleServices::Match().SelectedMaxPlayers();
    PropertyTable roomProps = BattleServices::Match().GetNewRoomProps();
    roomProps.Merge(
        {{"MaxPlayers", maxPlayers}, {"MultiSpawn", true}, {"battle_number", BackendServices::Backend().Battles()}});
    Log::Info("MaxPlayers {}", maxPlayers);
    RequestRoom(roomProps, "starting_CreateRoomNOTTutorial");
}

void P2PNet::RequestRoom(const PropertyTable& properties, const std::string& diagnostic) {
    Log::Info("{}", properties.ToString());
    // The limit must fit into a byte, as the cast would wrap: 256 would become 0.
    const auto maxPlayers = static_cast<std::uint8_t>(BattleServices::Match().SelectedMaxPlayers());
    // A false result means that the request was refused at once, and the room is given up here. A
    // refusal that arrives later comes through CreateRoomFailed, which gives up in the same way.
    if (_client->CreateRoom({maxPlayers, properties, RoomProps::LobbyFields})) return SendDiagnostic(diagnostic);
    SendDiagnostic(diagnostic + "_ERROR_NOT_CREATED");
    Log::Error("CREATE ROOM FAILED AND args null");
    GiveUpRoom();
}

void P2PNet::JoinRandomRoom(const PropertyTable& hashTable, std::uint8_t maxPlayers) {
    if (hashTable.Size() > 0) Log::Info("{}", hashTable.ToString());
    _client->JoinRandomRoom(hashTable, maxPlayers);
    SendDiagnostic("starting_JoinRandomRoom");
}

void P2PNet::OnCreatedRoom() {
    SendDiagnostic("starting_RoomWasCreated");
    // A tutorial room is closed as soon as it exists, so no other player can join it.
    if (InRoom() && !IsOffline() && _client->CurrentRoom()->Properties.Contains("tutorial")) {
        CloseRoom();
        Log::Info("<color=red><b>TUTOR ROOM!!!!</b></color>");
    }
    if (!IsRoomAddled()) return CreateMatchEvent();
    Log::Error("Error Room Addled!");
    // Closed while the client is still in it, since leaving takes away the room that CloseRoom
    // works on.
    CloseRoom();
    BattleServices::BattleFinalizer().LeaveRoom();
}

bool P2PNet::IsRoomAddled() const {
    // Without a room or without the property t the answer is false. A room made at 1000 is addled
    // from 1120 on, but not at 1119.
    const auto madeAt = InRoom() ? _client->CurrentRoom()->Properties.Get<int>("t") : std::nullopt;
    return madeAt && Models::TimeUtils::GetUnixTimeStamp(GetEngine().Clock()) - *madeAt >= AddledAfterSeconds;
}

void P2PNet::CreateMatchEvent() {
    _client->Instantiate("MatchEvent");
}

void P2PNet::OnJoinedRoom() {
    if (!InRoom()) return;  // A stale room was left as soon as it had been created.
    Log::Info("Joined the room {}", _client->CurrentRoom()->Name);
    // The stuck check measures the age of the room from this client's own join, not from the
    // room's creation.
    _startBattleTime = GetEngine().Time().now;
    After(StuckCheckDelay, [this] { CheckRoomAndCloseIfStuck(); });
}

void P2PNet::OnMasterClientSwitched(const Rooms::RoomPlayer& master) {
    Log::Info("OnMasterClientSwitched {} {}. Am the master? {}", master.ActorNumber,
              master.ActorNumber == _client->LocalPlayer().ActorNumber, IsMaster());
    // The duty to close the room passes to the new master, who may have been skipped by the
    // timer's check while another client held that role.
    CheckRoomAndCloseIfStuck();
    CoreServices::EventsManager().Raise(EventLogic::MasterChanged);
}

void P2PNet::CheckRoomAndCloseIfStuck() {
    // After a join at 100 this returns until 120, so a change of master during the gathering does
    // not close the room.
    if (IsOffline() || !InRoom() || _startBattleTime + offsetTimeBattle > GetEngine().Time().now) return;
    if (!IsMaster() || IsRoomClosed()) return;
    CloseRoom();
    // The room is given up only if this client is still waiting for it; a battle under way goes on
    // in the closed room.
    if (CoreServices::Require<IBattleScreens>().IsWaitingForRoom()) GiveUpRoom();
    Log::Info("Room closed and Invisibility");
}

// Clears both flags, because IsRoomClosed asks for both: a room that is hidden but still open does
// not count as closed.
void P2PNet::CloseRoom() {
    if (IsOffline()) return;
    _client->SetRoomOpen(false);
    _client->SetRoomVisible(false);
}

bool P2PNet::IsRoomClosed() const {
    const Rooms::RoomInfo* room = _client->CurrentRoom();
    // Having no room counts as closed, so callers do not try to close one that is gone.
    return !room || (!room->IsOpen && !room->IsVisible);
}

}  // namespace Quorvane
