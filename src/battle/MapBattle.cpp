/*
 * Runs the battle scene's side of a match. Loading collects the spawn points, hands the minimap to
 * the HUD and starts listening for a lost connection; unloading stops that. Leaving is only raised
 * as an event on the `EventsManager`, not carried out here. Pausing notes the time, and resuming
 * measures the absence against it.
 */
#include "battle/MapBattle.h"

#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/MatchHud.h"
#include "battle/P2PNet.h"
#include "battle/SpawnPoint.h"
#include "battle/client/BattleController.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"

namespace Quorvane {
namespace {

/// Seconds that a master who is alone in the room may be away.
constexpr double LEAVE_DELAY = 5;

// `HasBattle` must come first, because `Battle()` throws before the first join.
bool IsGaming() {
    return BattleServices::Match().HasBattle() && BattleServices::Match().Battle().IsGaming();
}

}  // namespace

void MapBattle::OnLoad() {
    MapBase::OnLoad();
    // Cleared so that a second load does not append to the old teams; the index in this list is
    // the team.
    _teamSpawnPoints.clear();
    for (Node* team : teamSpawns->Children()) {
        const auto points = team->FindAllInChildren<SpawnPoint>();
        _teamSpawnPoints.emplace_back(points.begin(), points.end());
    }
    InitMinimap();
    _disconnected = BattleServices::Net().Disconnected.Subscribe([] {
        if (IsGaming()) CoreServices::EventsManager().Raise(EventLogic::ExitFromBattle);
    });
}

void MapBattle::OnUnload() {
    // Disposed before the base unloads, so a connection that closes from here on no longer raises
    // an exit for this map.
    _disconnected.Dispose();
    MapBase::OnUnload();
}

void MapBattle::InitMinimap() {
    if (minimapSprite) return MatchHud::AssignMapSprite(minimapSprite);
    Log::Error("minimapSprite = null! Check MapBattle settings fot this map: {}", BattleServices::Match().MapName());
}

Vec2 MapBattle::GetMapCoords(Vec3 position) const {
    // Measured from the map's centre: with a half size of 500 by 500, an offset of x = 250, z =
    // -500 gives (0.5, -1). Nothing is clamped, so places outside the area go beyond 1.
    const Vec3 offset = position - MapCenter();
    return Vec2(offset.x, offset.z) / MapHalfSize();
}

void MapBattle::LeaveFromGame() {
    // Does nothing before the map has loaded or while the additional reward is shown.
    if (BattleServices::IsMapBattle() && BattleServices::Match().mapLoaded && !MatchHud::IsAdditionalRewardShown()) {
        CoreServices::EventsManager().Raise(EventLogic::ExitFromBattleByGameClose);
    }
}

void MapBattle::OnApplicationPause(bool paused) {
    const P2PNet& net = BattleServices::Net();
    Log::Info("OnApplicationPause {}  isMaster={} connectionState={} inRoom={}", paused, net.IsMaster(),
              EnumName(net.Client().State()), net.InRoom());
    if (BattleServices::Match().IsTutorialMatch()) return Log::Info("It's a tutor");

    if (net.InRoom()) {
        Log::Info("Check pause status={}", paused);
        if (paused) {
            _pauseTime = GetEngine().Clock().UtcNow();
            if (!net.IsMaster()) return;
            ChangeMasterClientIfAvailable();  // The bots must not stand still with it.
        } else if (!IsGaming() || !WasAwayTooLong()) {
            return;
        }
    }
    if (IsGaming()) LeaveFromGame();
}

bool MapBattle::WasAwayTooLong() const {
    const Rooms::RoomClient& client = BattleServices::Net().Client();
    const double pastTime = (GetEngine().Clock().UtcNow() - _pauseTime).TotalSeconds();
    const int playerCount = client.CurrentRoom()->PlayerCount();
    Log::Info("pastTime= {}  playerCount={}", pastTime, playerCount);
    // Whole seconds, rounded down. With a timeout of 10000 ms, an absence of 6 s is too long for a
    // master alone in the room, but not for anyone else, who has until 10 s.
    const int timeoutSeconds = client.Settings.DisconnectTimeoutMs / 1000;
    return (client.IsMasterClient() && playerCount <= 1 && pastTime > LEAVE_DELAY) || pastTime >= timeoutSeconds;
}

void MapBattle::ChangeMasterClientIfAvailable() {
    Log::Info("ChangeMasterClientIfAvailable");
    Rooms::RoomClient& client = BattleServices::Net().Client();
    const Rooms::RoomInfo& room = *client.CurrentRoom();
    if (!client.IsMasterClient() || room.PlayerCount() <= 1) return;
    const int next = room.PlayerAfter(room.MasterActor).ActorNumber;
    Log::Info("Set new Master!! id={} is local={}  is master={}", next, next == client.LocalPlayer().ActorNumber,
              next == room.MasterActor);
    client.SetMasterClient(next);
    // Sent at once, since a game being suspended may get no further update in which to send it.
    client.SendOutgoingCommands();
}

}  // namespace Quorvane
