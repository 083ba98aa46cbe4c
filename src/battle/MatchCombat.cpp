/*
 * Applies the battle's events to the ships, the player's score, the HUD and the cameras. The
 * Dispatcher methods turn player ids into ships through ShipOf and drop most events whose ship is
 * not found. A sinking runs from Dispatcher_OnDestroy through ShipDeath to OnOwnShipDestroyed, and
 * on to EndWithoutShips when no ship is left to choose. Two flags steer the end: _alreadyFinished
 * freezes the copied score, and _rammingScoreDue holds the closing back until a collision's score
 * arrives or its wait runs out.
 */
#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Format.h"
#include "battle/BattleMessages.h"
#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/MatchCameras.h"
#include "battle/MatchHud.h"
#include "battle/P2PNet.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/client/BattleController.h"
#include "battle/offline/OfflineBattle.h"
#include "battle/ships/Ship.h"
#include "battle/statistics/BattleAnalytics.h"
#include "battle_rules/contracts/Saturate.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "core/events/Messages.h"
#include "platform/storage/Preferences.h"
#include "services/SocialNetworkEvents.h"

namespace Quorvane {
namespace {

using Contracts::ConsumeType;

/// More hits than this within that many seconds shake the camera hard.
constexpr int LightHits = 3;
constexpr float HitMemory = 0.5f;
// Seconds between the sinking of the player's ship and the death screen.
constexpr float DeathScreenDelay = 3;
/// How long a battle whose last ship went down in a collision waits for the score of that collision.
constexpr float RammingScoreWait = 2;

/// Null outside a room, and for a ship that is bound to nobody.
Ship* ShipOf(int playerId) {
    // The players are asked for only inside a room; callers treat null as an event that concerns
    // no ship.
    Ship* ship = BattleServices::Net().InRoom() ? BattleServices::PlayersHolder().GetShipByID(playerId) : nullptr;
    return ship && ship->HasDummy() ? ship : nullptr;
}

// Takes the health before the blow from the ship itself, so it must run before UpdateHealth stores
// the new value; afterwards both numbers would be the same.
void ShowRammingDamage(Ship& ship, int healthAfter) {
    Messenger::Common().RaiseEvent(ShowCollisionDamage{.target = ship,
                                                       .healthBefore = static_cast<float>(ship.HullHealth()),
                                                       .healthAfter = static_cast<float>(healthAfter),
                                                       .damagedPartType = PartType::Hull});
}

}  // namespace

// The health is the value left after the hit, not the loss, and goes to the ship as it came.
void Match::Dispatcher_OnHealth(int playerId, int targetPlayerId, PartType part, int health) {
    Ship* attacker = ShipOf(playerId);
    Ship* victim = ShipOf(targetPlayerId);
    if (!attacker || !victim) return;
    if (CoreServices::BattleLog() && attacker->IsSelf()) {
        Log::Info("SetHealth \"{}\" \"{}\" {} {}", attacker->PlayerName(), victim->PlayerName(), EnumName(part),
                  health);
    }
    UpdateHealth(*attacker, *victim, part, health);
}

void Match::DispatcherOnCollisionHealth(const Contracts::HealthAfterCollisionEvent& healthEvent) {
    Ship* attacker = ShipOf(healthEvent.AttackerId);
    Ship* victim = ShipOf(healthEvent.TargetId);
    if (!attacker || !victim) return;
    // Remembered here because the sinking may arrive before the score of the same collision;
    // EndWithoutShips then knows that it has to wait.
    if (attacker->IsSelf() || victim->IsSelf()) _rammingScoreDue = true;
    if (attacker->IsMine() || victim->IsMine()) {
        ShowRammingDamage(*attacker, healthEvent.AttackerHealth);
        ShowRammingDamage(*victim, healthEvent.TargetHealth);
    }
    // Each ship counts as the other's attacker, so one collision makes two updates with the roles
    // swapped. If one of the two is the player's own, it adds a single hit to the camera's count.
    UpdateHealth(*attacker, *victim, PartType::Hull, healthEvent.TargetHealth);
    UpdateHealth(*victim, *attacker, PartType::Hull, healthEvent.AttackerHealth);
}

// Stores the health, then counts the player's recent hits to choose the shake. Each hit raises
// _receivedHits and takes itself off again after half a second. Three hits within that time give
// 1, 2 and 3, all light; a fourth makes 4, which is more than LightHits, and shakes hard. The
// number of hits decides, not their damage.
void Match::UpdateHealth(Ship& attacker, Ship& victim, PartType part, int health) {
    victim.SetHealth(&attacker, part, health);
    if (!victim.IsSelf()) return;
    ++_receivedHits;
    Boot::WaitTime(HitMemory, *this, [this] { --_receivedHits; });
    MatchCameras::ShakeForHit(_receivedHits > LightHits);
}

// Keeps the current ship's total and its split by ammunition in step. Both belong to _shipLife,
// apart from the battle-wide score in _progress.
void Match::AddShipDamage(CannonballType ammo, int damage) {
    _shipLife.damage += damage;
    _shipLife.damageByAmmo[ammo] += damage;
}

// Applies a consumable to the ship of whoever used it, while counting and HUD are for the player's
// own ship alone. The type is checked before the backend is asked for its data, since the switch
// below has no branch for other values. The startTime goes only to the log.
void Match::Dispatcher_OnConsume(int playerId, int startTime, ConsumeType type) {
    Ship* ship = ShipOf(playerId);
    if (!ship) return;
    if (type > ConsumeType::SpeedBuff) throw std::invalid_argument(Format("Unknown Consume Type \"{0}\"", type));

    // The effect runs from its arrival here, so that all of it is seen.
    const Contracts::ConsumableResource& resource = BackendServices::Backend().GetConsumable(type);
    const int now = BattleServices::Net().Client().ServerTime();
    // The resource gives seconds, while the ship and the server clock take milliseconds: a
    // duration of 7.5 becomes 7500.
    const int duration = Contracts::Saturate(resource.Duration * 1000.0);
    const int reload = Contracts::Saturate(resource.Reload * 1000.0);
    if (CoreServices::BattleLog()) {
        Log::Info("OnConsume {} \"{}\" {}", ship->IsSelf() ? "Self" : "Other", ship->PlayerName(), EnumName(type));
        Log::Info("Consuming startTime {}, Net.time {}, Net.timeStamp {}, dur {}, amt {}, rld {}, type {}", startTime,
                  now, now, duration, resource.Amount, reload, EnumName(type));
    }
    switch (type) {
        case ConsumeType::Plank: ship->RestoreHulls(now, duration, resource.Amount); break;
        case ConsumeType::Sailcloth: ship->RestoreSails(now, duration, resource.Amount); break;
        case ConsumeType::SpeedBuff: ship->BuffSpeed(now, duration, resource.Amount); break;
    }

    if (!ship->IsSelf()) return;
    ++_progress.consumed[type];
    // The reload begins when the effect ends. With now at 100000, a duration of 10000 and a reload
    // of 30000, the cooldown ends at 140000.
    const int cooldownEnd = Contracts::SaturatingAdd(now, duration + reload);
    MatchHud::ShowConsumed(type, *_battle->Consumables(), cooldownEnd);
    if (type == ConsumeType::SpeedBuff) MatchHud::ShowSpeedBuff(static_cast<float>(duration) / 1000);
}

void Match::CopyOwnScore() {
    // Once her last ship is down, the rules have stored her score: what her balls still in flight earn is not paid.
    if (!_alreadyFinished) ReadOwnScore();
}

// Overwrites the stored score with the ship's running totals instead of adding to it, so repeated
// calls count nothing twice. Without an own ship the last score stays.
void Match::ReadOwnScore() {
    const Ship* ship = BattleServices::PlayersHolder().SelfShip();
    if (!ship) return;
    _progress.kills = ship->Kills();
    _progress.damage = ship->Damage();
}

// Handles a sinking once: a target that is already dead is left alone, so a repeated event gives
// no second kill. The score is copied first, because the player's own sinking can set
// _alreadyFinished further down, after which CopyOwnScore does nothing. The killer may be null,
// and the sinking still counts.
void Match::Dispatcher_OnDestroy(int playerId, int targetPlayerId) {
    if (!BattleServices::Net().InRoom()) return;
    CopyOwnScore();
    Ship* target = ShipOf(targetPlayerId);
    if (!target || target->Dead()) return;

    ShipDeath(*target);
    Ship* killer = ShipOf(playerId);
    target->SetKiller(killer);
    if (killer && killer->IsSelf()) {
        ++_shipLife.kills;
        MatchHud::ShowKill(*target);
    }
    if (target->IsMine()) OnOwnShipDestroyed(*target, killer);
}

// Saves the score, swaps the HUD for the death screen and the ship's camera for the wreck's. The
// death time and playerIsDead are set before EndWithoutShips, because RecordEnd there would
// otherwise replace the time of death with the end of the battle.
void Match::OnOwnShipDestroyed(Ship& ship, Ship* killer) {
    auto& preferences = Host().Get<Preferences>();
    preferences.SetInt(SavedKillsKey, Kills());
    preferences.SetInt(SavedDamageKey, Damage());
    _matchSelfDeathTime = BackendServices::PlayerData().Now();
    _progress.playerIsDead = true;

    MatchHud::HideForDeath();
    // The killer is looked up again when the delay is over. A battle that has finished by then
    // shows no death screen.
    WaitInRoom(DeathScreenDelay, [this, killer = Ref<Ship>(killer)] {
        if (!Finished()) MatchHud::ShowDeath(killer.Get());
    });
    if (!MatchHud::HasShipsLeft() && _inGame) EndWithoutShips(ship.PlayerId());
    MatchCameras::WatchWreck(ship);
    SelfPlayerDeath.Raise();

    Log::Info("<color=red><b>Player is dead!</b></color> Time until death (seconds) = {}",
              static_cast<int>(SurvivalTime().TotalSeconds()));
    SocialNetworkEvents::BattleFinished(BackendServices::Backend().Battles());
    AnalyticsData::ShipSpawn(*this, &ship);
}

// Ends the player's battle while others may still be fighting. The lost ship has already been
// through ShipDeath, so it is not among those afloat when the result is reckoned. _inGame stays
// set, which lets the referee's later verdict still pass through Dispatcher_OnFinish.
void Match::EndWithoutShips(int playerId) {
    _progress.result = GetBattleResult(false);
    _alreadyFinished = true;
    if (_offlineBattle) _offlineBattle->LeaveInfo(playerId);
    RecordEnd();
    AnalyticsData::BattleEnd(*this, AnalyticsData::QuitReason::Normal);
    EndBattleSystems();
    // The rules send the sinkings of a collision before the score that it earned her: her battle waits for it.
    if (_rammingScoreDue) {
        // Either this timer or Dispatcher_OnStatsChange closes the score, whichever comes first.
        // Both clear the flag with std::exchange, so the later one finds it false and does not
        // close the score again.
        Boot::WaitTime(RammingScoreWait, _waits, [this] {
            if (std::exchange(_rammingScoreDue, false)) CloseOwnScore();
        });
    } else {
        CloseOwnScore();
    }
    // Out of the referee's room, the player hears no verdict of the referee's: its end is his.
    if (_offlineBattle) _awaitOfflineVerdict = Boot::StartCoRoutine(AwaitOfflineVerdict(playerId));
}

// The wait also ends when the offline battle is gone, so its presence is checked once more before
// the defeat is reported.
Routine Match::AwaitOfflineVerdict(int playerId) {
    co_await Wait::Until(
        [this] { return !_offlineBattle || _offlineBattle->State() == Moravel::Plugin::GameState::Finishing; });
    if (_offlineBattle) Dispatcher_OnFinish(playerId, false);
}

// Reads the score directly and not through CopyOwnScore, which refuses once _alreadyFinished is
// set. The score has to be read before the controller is told to finish.
void Match::CloseOwnScore() {
    ReadOwnScore();
    _battle->Finish(false);
}

// The ship is marked dead before anyone is told, so listeners already see her as sunk.
void Match::ShipDeath(Ship& ship) {
    ship.SetDeath();
    ShipDestroyed.Raise(ship);
    CoreServices::EventsManager().Raise(EventLogic::ShipDeath, Ref<Ship>(ship));
}

void Match::ShipHide(Ship& ship) {
    ship.Hide();
    ShipRemoved.Raise(ship);
}

// A ship whose player leaves goes down without a killer and so earns nobody a kill here. The
// player's own ship is left out.
void Match::Dispatcher_OnLeave(int playerId) {
    Ship* ship = ShipOf(playerId);
    if (ship && ship->NotDead() && !ship->IsSelf() && (PreStarted() || gameStarted)) ShipDeath(*ship);
}

// The flag is tested after the check for the player's own ship, so another ship's score cannot use
// it up. If the player's battle is still going on, the flag is merely cleared. StatsChanged is
// raised in either case, with a null ship when none was found.
void Match::Dispatcher_OnStatsChange(int playerId, int damage, int kills) {
    Ship* ship = ShipOf(playerId);
    if (ship && ship->IsSelf() && std::exchange(_rammingScoreDue, false) && _alreadyFinished) CloseOwnScore();
    StatsChanged.Raise(ship, damage, kills);
}

void Match::DispatcherOnWindStart(int xAxis, int zAxis) {
    Messenger::Common().RaiseEvent(WindStartMessage{.XAxis = xAxis, .ZAxis = zAxis});
}

void Match::DispatcherOnWindStop() {
    Messenger::Common().RaiseEvent<WindStopMessage>();
}

}  // namespace Quorvane
