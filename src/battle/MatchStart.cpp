/*
 * Starts the battle through a chain of room timers and brings ships back later on.
 * Dispatcher_OnStart sets up three steps: the battle screen, the bots and the end of the
 * countdown. The last of these sets gameStarted, and from then on a spawn message means a respawn.
 * The own player's respawn goes through RespawnPlayer and, after a delay, ResumeBattle, which
 * repeats much of the first start and then restores the saved score.
 */
#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/UnsentBattleResults.h"
#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/MatchHud.h"
#include "battle/P2PNet.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Ship.h"
#include "battle/statistics/BattleAnalytics.h"
#include "battle/statistics/BattlePerfomance.h"
#include "battle/statistics/BattlePingAnalytics.h"
#include "battle_rules/server/entities/PlayerEntity.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "core/settings/Settings.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/Analytics.h"

// The start of the battle, and that of each later ship.
namespace Quorvane {
namespace {

// Seconds.
constexpr float BattleScreenDelay = 1;
constexpr float BotsDelay = 2;
constexpr float MoveHintDelay = 5;
constexpr float RestoreScoreDelay = 0.5f;

// Called when the countdown ends, so a match that was left before then is not counted. The second
// counter moves from level 6 on.
void CountStartedBattle() {
    Settings::Inst().BattlesStarted.Increment();
    if (BackendServices::Backend().PlayerLevel() > 5) Settings::Inst().BattlesSinceLvl6.Increment();
}

/// Never lowers the score: shots may have landed since it was put by.
void RestoreScore() {
    const Player* self = BattleServices::PlayersHolder().SelfPlayer();
    if (!self || !self->PlayerEntity()) return;
    auto& preferences = Host().Get<Preferences>();
    Contracts::BattleStatistics& score = *self->PlayerEntity()->Statistics;
    // Each figure takes the larger value on its own: 2 saved kills against 3 current ones leave 3.
    // A missing key reads as 0.
    score.Kills = std::max(score.Kills, preferences.GetInt(Match::SavedKillsKey, 0));
    score.Damage = std::max(score.Damage, preferences.GetInt(Match::SavedDamageKey, 0));
}

}  // namespace

void Match::Dispatcher_OnStart(int startTime, const Ids& botIds) {
    // Reset ahead of the room check, so both flags are fresh even if the handler stops there.
    _alreadyFinished = false;
    _rammingScoreDue = false;
    SendDiagnostic("Dispatcher_OnStart_Handle_Event");
    const P2PNet& net = BattleServices::Net();
    if (!net.InRoom()) return;
    // The game leaves a room that was still open at the start; the start goes on all the same, and its timers find
    // the room left.
    if (!net.IsOffline() && net.IsMaster() && !net.IsRoomClosed()) {
        CloseAndInvisibilityRoom();
        CoreServices::EventsManager().Raise(EventLogic::ExitFromStuckRoom);
        Log::Info("Room closed and Invisibility on Dispatcher_OnStart");
    }

    SendDiagnostic("Dispatcher_OnStart OK");
    Log::Info("##############OnStart");
    _progress.preStarted = true;
    // From now on the room server brings her result to the backend, whatever becomes of this game.
    if (!net.IsOffline()) BackendServices::Backend().UnsentResults().RoomBattleBegun(_isCoreTutorial);
    // Once the room is left the game is on its way to the port, and the splash is the port's.
    if (net.InRoom()) MatchHud::EndLoading();
    // With a startTime of 5, the screen comes after one second, the bots after two and the end of
    // the countdown after five.
    WaitInRoom(BattleScreenDelay, [this, startTime] { ShowBattleScreen(startTime); });
    // The ids are copied into the timer, because the reference is only sure to hold during this
    // call.
    if (!gameStarted && !botIds.empty())
        WaitInRoom(BotsDelay, [botIds] { BattleServices::PlayersHolder().CreateBotPlayers(botIds); });
    WaitInRoom(static_cast<float>(startTime), [this] { EndCountdown(); });
}

void Match::ShowBattleScreen(int startTime) {
    MatchHud::ShowBattle();
    MatchHud::InitMiniMap();
    ResetConsumables();
    MatchHud::ShowStartCountdown(startTime);
    BattleStarted.Raise();

    // One reading of the clock serves all three, so match time and ship time count from the same
    // moment.
    _matchStartTime = _shipSpawnTime = _lastTimeControlsChanged = BackendServices::PlayerData().Now();
    _progress.inputModeTimeUsed.clear();
    _battlePingAnalytics->BattleStarted();
    _battlePerfomance->Init(_roomName);
    _battlePerfomance->StartWatch();
    AnalyticsData::BattleStart(*this);
}

void Match::EndCountdown() {
    _progress.started = true;
    MatchHud::StartClock(Host().Clock().UtcNow().AddSeconds(_settings.value().matchTime));
    // Set before the players and the listeners of MatchStarted are told, so that they already find
    // a running game. It also turns later calls of Dispatcher_OnSpawnPlayer into respawns.
    gameStarted = true;
    timeWhenGameStarted = static_cast<float>(Host().Time().now);
    BattleServices::PlayersHolder().Start();

    // Bots are left out, so living_players carries the number of humans.
    const auto humans = std::ranges::count_if(BattleServices::PlayersHolder().AllPlayers(),
                                              [](const Ref<Player>& player) { return player->NotBot(); });
    SendDiagnostic("battle_start_ex", {{"battle_id", _roomName},
                                       {"battle_mode", EnumName(_settings->mode)},
                                       {"living_players", static_cast<int>(humans)}});
    CountStartedBattle();
    MatchStarted.Raise();
    WaitInRoom(MoveHintDelay, MatchHud::OfferMoveHint);
}

void Match::ResetConsumables() {
    const Player* self = BattleServices::PlayersHolder().SelfPlayer();
    const auto* actor = self ? self->ActorEntity() : nullptr;
    if (actor && BattleServices::Net().InRoom()) MatchHud::ShowStocks(*actor->Ammo, *actor->Consumables);
}

// Registers the player and raises the event first, then decides who brings the ship back. Before
// the countdown ends it stops there, since the own first ship comes from OnShipsPreloaded.
// Afterwards a human is handled by the client that owns the player, and a bot by the master alone,
// so that the clients do not each spawn a ship for it. Once the game has started, playerEntity
// must not be null.
void Match::Dispatcher_OnSpawnPlayer(int playerId, std::shared_ptr<Moravel::Plugin::PlayerEntity> playerEntity,
                                     int spawnIndex, const Contracts::Position& spawnPos) {
    CloseAndInvisibilityRoom();
    if (!BattleServices::Net().InRoom()) return;
    BattleServices::PlayersHolder().SpawnPlayer(playerId, playerEntity, spawnIndex, spawnPos);
    CoreServices::EventsManager().Raise(EventLogic::PlayerSpawned, playerId);

    if (!gameStarted) return;
    if (!playerEntity->IsBot) return RespawnPlayer(playerId);
    if (BattleServices::Net().IsMaster()) RespawnBot(playerId);
}

void Match::RespawnBot(int playerId) {
    Log::Info("<color=blue>RespawnBot</color> {}", playerId);
    Player* bot = BattleServices::PlayersHolder().GetPlayerByID(playerId);
    if (!bot) return Log::Error("Player {} is null!!", playerId);
    bot->SpawnShip();
    CoreServices::EventsManager().Raise(EventLogic::PlayerResurrected, playerId);
}

void Match::RespawnPlayer(int playerId) {
    Player* self = BattleServices::PlayersHolder().SelfPlayer();
    // This is reached for other humans as well, and their ids end here.
    if (!self || self->Id() != playerId) return;
    MatchHud::PrepareRespawn();
    if (self->NotBot()) self->SpawnShip();
    // The record of the lost ship is dropped and its spawn time renewed, while _matchStartTime
    // keeps running from the first start.
    _shipLife = {};
    _shipSpawnTime = BackendServices::PlayerData().Now();
    WaitInRoom(BattleScreenDelay, [this, playerId] { ResumeBattle(playerId); });
}

void Match::ResumeBattle(int playerId) {
    Ship* ship = BattleServices::PlayersHolder().SelfShip();
    // The ship may have been sunk or removed during the one-second delay, and then there is
    // nothing to resume.
    if (!ship || ship->Dead()) return;
    MatchHud::ShowBattle();
    ship->StartShip();
    ship->InitSupportWeapon();
    MatchHud::SetGear(Ship::MaxSpeedLevel);
    // Both events are raised again for each resumed ship, so their listeners must cope with
    // several calls in one match.
    BattleStarted.Raise();
    MatchStarted.Raise();
    MatchHud::InitMiniMap();
    MatchHud::StartClock(Host().Clock().UtcNow());  // The clock keeps the end that it was given first.
    ResetConsumables();
    CoreServices::EventsManager().Raise(EventLogic::PlayerResurrected, playerId);
    WaitInRoom(RestoreScoreDelay, RestoreScore);
}

}  // namespace Quorvane
