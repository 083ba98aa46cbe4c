/*
 * Brings the player into a battle and takes it down again when the room goes. JoinRandom fetches
 * tokens, BuildBattle prepares the rules and their controller, and ChooseRoom creates or joins a
 * room. The room's spawn then resets the progress, starts the offline battle if there is no
 * connection, and some frames later runs Init, which subscribes to the events and asks for the
 * player. _waits guards the steps still pending and _listening holds the subscriptions, so each
 * group can be cancelled as a whole.
 */
#include <limits>

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/UnsentBattleResults.h"
#include "battle/BattleServices.h"
#include "battle/IBattleScreens.h"
#include "battle/IBattleTutorial.h"
#include "battle/Match.h"
#include "battle/MatchCameras.h"
#include "battle/MatchHud.h"
#include "battle/P2PNet.h"
#include "battle/client/BattleController.h"
#include "battle/client/EventDispatcher.h"
#include "battle/offline/OfflineBattle.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/localization/Localization.h"
#include "core/settings/BattleInputCommon.h"

namespace Quorvane {
namespace {

/// A newcomer fights that many battles in rooms of their own, against bots alone.
constexpr int ShelteredBattles = 7;
constexpr int FramesBeforeInit = 10;
constexpr int TutorialMode = static_cast<int>(BattleModes::Tutorial);

/// False once the player has given the wait up.
bool IsAwaitingRoom() {
    return BattleServices::Net().Client().State() == Rooms::ConnectionState::ConnectedToMaster;
}

/// Back to the port for a battle that cannot begin; the reason goes to the log.
void GiveUpBattle(std::string_view reason) {
    Log::Error("The battle cannot begin: {}", reason);
    CoreServices::Require<IBattleScreens>().ShowMainMenu();
    BattleServices::Net().Disconnect();
}

// Such a battle gets the tutorial's own number of players, and offline the longest match time
// there is.
bool IsFirstTutorialBattle() {
    return BackendServices::Backend().Battles() <= 0 && CoreServices::Require<IBattleTutorial>().IsInCoreTutorial();
}

}  // namespace

// The two modes serve different ends: the selected one picks the mode's data and with it the
// number of players, while the override is what the room filter, tutorial rooms and the offline
// battle carry.
void Match::SetMode(int val, int overVal) {
    _selectedMode = val;
    _overridedSelectedMode = overVal;
    Log::Info("<b>MODE --- selected = {}({}), override = {}({})</b>", EnumName(static_cast<BattleModes>(val)), val,
              EnumName(static_cast<BattleModes>(overVal)), overVal);
}

// Null if the mode has no entry. The cast wraps negative numbers round to large ones, so -1
// becomes 255 and fails the bounds check unless the list is that long.
const Models::MoravelBattleModeData* Match::GetSelectedBattleModeDataByMode() const {
    const auto& modes = BackendServices::CommonData().Modes;
    const auto index = static_cast<std::uint8_t>(_selectedMode);
    return index < modes.size() ? &modes[index] : nullptr;
}

// Without data for the mode, or with a negative number in it, the tutorial's limit applies; zero
// is taken as it stands.
int Match::SelectedMaxPlayers() const {
    const auto* mode = GetSelectedBattleModeDataByMode();
    return mode && mode->MaxPlayers >= 0 ? mode->MaxPlayers : CoreServices::Require<IBattleTutorial>().MaxPlayers();
}

// Starts the search for a room. Cancelling _waits first drops what is pending from an earlier
// attempt, so that its answer cannot build a second battle. Everything that needs the tokens
// happens in the callback, after this method has returned.
void Match::JoinRandom(int roomNumber) {
    _selectedRoomNumber = roomNumber;
    _waits.CancelCallbacks();
    const auto onTokens = [this](const std::string& battleToken, const std::string& profileToken) {
        // The player may have left while the tokens were on their way; building a battle now would
        // pull her back in.
        if (!IsAwaitingRoom()) return;
        // A failure to build sends the player back to the port before any room has been chosen.
        // The player's properties are set only after success, and before ChooseRoom, so that they
        // are in place when the room is entered.
        try {
            BuildBattle(battleToken);
        } catch (const std::exception& error) {
            return GiveUpBattle(fmt::format("no battle settings: {}", error.what()));
        }
        BattleServices::Net().Client().SetPlayerProperties(P2PNet::CreatePlayerProps(profileToken));
        ChooseRoom();
    };
    const auto onFailure = [](const std::string& reason) {
        Log::Warning("Could not get Battle Tokens because {}, returning to MainMenu!", reason);
        if (!IsAwaitingRoom()) return;
        CoreServices::Require<IBattleScreens>().ShowMainMenu();
        BattleServices::Net().Disconnect();
    };
    Backend& backend = BackendServices::Backend();
    backend.UnsentResults().BeginBattle(BattleServices::Net().IsOffline());
    backend.GetServiceTokens(_waits.Guard(onTokens), _waits.Guard(onFailure));
}

// Clears the old battle before making the new one. The offline battle and the controller go first,
// since they were built from the response and the room that are replaced next. If a later step
// throws, _battle stays empty instead of pointing to the previous battle.
void Match::BuildBattle(const std::string& battleToken) {
    _offlineBattle.reset();
    _battle.reset();
    _response.reset();
    _currentRoom = std::make_unique<RoomActions>(GetNewRoomProps());
    // Whatever the room, the rules take the first map's spawn slots and the first mode.
    _response = std::make_unique<Contracts::BattleSettingsResponse>(
        MoravelOfflineClient::GetStaticData({.Mmg = CoreServices::State().mathmakerGroup,
                                             .RoomNumber = _currentRoom->GetRoomNumber(),
                                             .BattleNumber = BackendServices::Backend().Battles()}));
    auto world =
        std::make_unique<Moravel::Plugin::ServerWorld>(*_currentRoom, _response->Collision, _response->Map,
                                                       _response->Consumables, _response->Cannonballs, Host().Clock());
    // The controller shares _events with ListenToBattle, which ties the events decoded from the
    // room to the handlers of the match.
    _battle = std::make_unique<Client::Battle::BattleController>(battleToken, std::move(world), *_events);
}

// The first case that fits decides: the tutorial, then a newcomer's sheltered battles, then
// offline play, then a public room. With ShelteredBattles at 7, a player with 0 to 6 battles gets
// a room of her own, and one with 7 goes on to the other cases.
void Match::ChooseRoom() {
    const IBattleTutorial& tutorial = CoreServices::Require<IBattleTutorial>();
    const int battles = BackendServices::Backend().Battles();
    Log::Info("Trying Join Random Room  numbers={}", battles);

    if (tutorial.IsActive()) {
        SetMode(tutorial.Mode(), TutorialMode);
        if (IsFirstTutorialBattle()) return CreateOwnRoom(tutorial.MaxPlayers(), 0);
        // In the tutorial, number 0 is kept for its first battle, so a later one sends at least 1
        // even if no battle has been counted yet.
        CreateOwnRoom(SelectedMaxPlayers(), std::max(battles, 1));
    } else if (battles < ShelteredBattles) {
        // Changes the override alone; the player's chosen mode still decides the number of
        // players.
        SetMode(_selectedMode, TutorialMode);
        CreateOwnRoom(SelectedMaxPlayers(), battles);
    } else if (BattleServices::Net().IsOffline()) {
        BattleServices::Net().CreateRoom();
    } else {
        BattleServices::Net().JoinRandomRoom(GetRoomHash(_selectedRoomNumber),
                                             static_cast<std::uint8_t>(SelectedMaxPlayers()));
    }
}

void Match::CreateOwnRoom(int maxPlayers, int battleNumber) {
    PropertyTable properties = GetNewRoomProps();
    properties.Merge({{"MaxPlayers", maxPlayers}, {"battle_number", battleNumber}});
    BattleServices::Net().CreateRoomTutorial(std::move(properties));
}

// Draws room properties until the map differs from the last one. If the last map was 2 and 2 is
// drawn again, the loop repeats; a 4 is accepted and remembered. Each call moves _lastMapIndex on,
// so two calls in a row give different maps unless the tutorial fixes one.
PropertyTable Match::GetNewRoomProps() {
    RoomProps props = RoomProps::Default;
    props.roomNumber = _selectedRoomNumber;
    PropertyTable table;
    do {
        table = props.ToHashtable(CoreServices::Version().revnum);
        if (_lastMapIndex) {
            Log::Info("Trying to make an unique map idx. Last idx = {}, new = {}", *_lastMapIndex,
                      *table.Get<int>("map"));
        }
    } while (table.Get<int>("map") == _lastMapIndex);
    // Noted before the tutorial can put its own map in, so the next draw is compared with the map
    // drawn here, not with the tutorial's.
    _lastMapIndex = table.Get<int>("map");

    const IBattleTutorial& tutorial = CoreServices::Require<IBattleTutorial>();
    if (tutorial.IsActive()) {
        table.Merge({{"MaxPlayers", tutorial.MaxPlayers()}, {"mode", _overridedSelectedMode}});
        // Count stands for no fixed map, and the drawn one then remains.
        if (tutorial.MapBattle() != MapsBattle::Count) {
            table.Set("map", static_cast<int>(tutorial.MapBattle()));
        } else {
            Log::Info("MAP {}  <b>Tutor map is set to Count so the map is random!</b>  {}", *_lastMapIndex,
                      tutorial.ToString());
        }
    } else if (!CoreServices::UseRoomProps()) {
        table.Set("mode", _selectedMode);
    }
    return table;
}

// Describes the public rooms that suit the player: the same revnum, open, and of the override
// mode. The room number adds its own matchmaking entries.
PropertyTable Match::GetRoomHash(int roomNumber) const {
    PropertyTable filter{{"revnum", CoreServices::Version().revnum}, {"open", 1}, {"mode", _overridedSelectedMode}};
    RoomProps::WriteMatchmaking(filter, roomNumber);
    return filter;
}

// Clears what the last battle left before anything of the new one can report. The offline battle
// has to exist before Init runs, and the wait belongs to _waits, so a new JoinRandom cancels it.
void Match::OnRoomSpawn() {
    _progress = {};
    _shipLife = {};
    _lastTimeControlsChanged = BackendServices::PlayerData().Now();
    _roomName.clear();
    if (BattleServices::Net().IsOffline()) StartOfflineBattle();
    Boot::WaitFrames(FramesBeforeInit, _waits, [this] {
        Init();
        StartMatch.Raise();
    });
}

// Needs the response that BuildBattle stored; without it the player is sent back to the port.
void Match::StartOfflineBattle() {
    Log::Info("<color=cyan>Start offline battle</color>");
    if (!_response) return GiveUpBattle("the offline battle has no settings");
    PropertyTable properties = GetNewRoomProps();
    // The result that the rules upload must name the mode by which the reward screen reckons.
    properties.Set("mode", _overridedSelectedMode);
    // The largest int leaves the first tutorial battle practically without a time limit.
    if (IsFirstTutorialBattle()) properties.Set("MatchTime", std::numeric_limits<int>::max());
    _offlineBattle = std::make_unique<Quorvane::OfflineBattle>(*_response, properties);
}

void Match::Init() {
    Rooms::RoomClient& client = BattleServices::Net().Client();
    const Rooms::RoomInfo* room = client.CurrentRoom();
    // The room may have gone during the frames of waiting; then nothing is set up.
    if (!room) return;
    _settings = RoomProps::FromHashtable(room->Properties);
    _roomName = room->Name;
    gameStarted = false;
    // The handlers and the HUD are ready before the player is created, so nothing that follows
    // from her arrival is missed.
    ListenToBattle();
    MatchHud::Init();
    client.Instantiate("Player", {}, {}, {BackendServices::Backend().PlayerName()});
}

// Old subscriptions are dropped first, so that a second call does not make each event run its
// handler twice. All the new ones hang on _listening, and OnRoomDespawn can end them together.
void Match::ListenToBattle() {
    _listening.CancelCallbacks();
    const auto listen = [this](auto& event, auto handler) { event.Add(_listening, std::bind_front(handler, this)); };
    listen(BattleServices::Net().Client().EventReceived, &Match::OnRoomEvent);
    listen(CoreServices::Require<BattleInputCommon>().InputModeChanged, &Match::OnInputModeChanged);

    listen(_events->OnGathering, &Match::Dispatcher_OnGathering);
    listen(_events->OnChoose, &Match::Dispatcher_OnChooseShip);
    listen(_events->OnSpawnPlayer, &Match::Dispatcher_OnSpawnPlayer);
    listen(_events->OnLoading, &Match::Dispatcher_OnLoad);
    listen(_events->OnStart, &Match::Dispatcher_OnStart);
    listen(_events->OnHealth, &Match::Dispatcher_OnHealth);
    listen(_events->OnCollisionHealth, &Match::DispatcherOnCollisionHealth);
    listen(_events->OnConsumed, &Match::Dispatcher_OnConsume);
    listen(_events->OnDestroy, &Match::Dispatcher_OnDestroy);
    listen(_events->OnLeave, &Match::Dispatcher_OnLeave);
    listen(_events->OnStats, &Match::Dispatcher_OnStatsChange);
    listen(_events->OnWindStart, &Match::DispatcherOnWindStart);
    listen(_events->OnWindStop, &Match::DispatcherOnWindStop);
    listen(_events->OnFinish, &Match::Dispatcher_OnFinish);
}

void Match::OnRoomEvent(std::uint8_t eventCode, const std::vector<std::uint8_t>& content, int senderId) {
    // Only the referee says what happens in the battle.
    if (senderId == Rooms::ServerActor) _battle->Execute(eventCode, content);
}

// Stops the coroutines and handlers before the room is cleaned and the HUD taken down, so that no
// late event reaches screens that are gone. The offline battle is cleaned but kept, because
// ApplyReward may still wait for its upload; the next BuildBattle releases it. FinishMatch comes
// last, when HUD and battle cameras are already off.
void Match::OnRoomDespawn() {
    _isGathering = false;
    _settings.reset();
    _waitForSelfPlayer.Stop();
    _awaitOfflineVerdict.Stop();
    _listening.CancelCallbacks();
    if (_offlineBattle) _offlineBattle->CleanRoom();
    MatchHud::Deinit();
    MatchCameras::Release();
    FinishMatch.Raise();
}

}  // namespace Quorvane
