/*
 * Runs the fight and its end. Each sinking reaches OnDestroy, which brings the ship's owner back
 * if spawns remain and otherwise checks whether a team is beaten. Bots return at once, while
 * players get a choice and a timer. The finishing state then announces the outcome, stores the
 * results and empties the room of players and bots.
 */
#include "battle_rules/server/states/PlayingState.h"

#include "base/Enum.h"
#include "battle_rules/server/controllers/BattleController.h"

namespace Moravel::Plugin {
namespace {

/// The time to choose, and a few seconds before that in which the player watches the wreck.
constexpr int RespawnTime = 21;

int CountAfloat(const PlayerManager& players, const BotManager& bots, Team team) {
    int afloat = 0;
    // The condition adds 1 or 0, so a wreck waiting for its respawn does not count.
    const auto count = [&](int, PlayerEntity& entity) { afloat += entity.IsAlive && entity.Team == team; };
    // A player whom a bot has replaced is on both lists.
    players.ForEach([&](int id, PlayerEntity& entity) {
        if (!bots.Contain(id)) count(id, entity);
    });
    bots.ForEach(count);
    return afloat;
}

}  // namespace

void PlayingState::OnEnter() {
    Trace("PlayingState", "OnEnter");
    SwitchAfter(_mode.MatchTime, GameState::Finishing);
    // The subscription is held in a member so that it lasts for this state only; OnLeave drops it,
    // and later sinkings no longer arrive here.
    _sinkings = _events.OnDestroy.Subscribe([this](std::uint8_t, std::uint8_t target) { OnDestroy(target); });
    _room.InfoState(GameState::Playing);
}

void PlayingState::OnProcess(const RoomMessage& message) {
    Trace("PlayingState", "OnProcess");
    switch (message.evCode) {
        case BattleOperations::ReadyEvent:
        case BattleOperations::EnteredEvent: return _room.KickPlayerCloseRoom(message.actorNr, message.nickname);
        case BattleOperations::GameplayEvent:
        case BattleOperations::Collision: return _context.handlers.HandleEvent(message.actorNr, message.data);
        case BattleOperations::ChoosedEvent: return _context.handlers.HandleOperation(message.actorNr, message.data);
        default:
            _room.BroadcastErrorInfoEvent(fmt::format("Unrecognized BattleOperations {} {} - {}", message.evCode,
                                                      message.actorNr, message.nickname));
    }
}

void PlayingState::OnLeave() {
    Trace("PlayingState", "OnLeave");
    _sinkings = {};
}

void PlayingState::OnDestroy(int target) {
    Trace("PlayingState", "OnDestroy");
    // Bots are looked up first, since a replaced player's id is on both lists and its sinking must
    // use the bot's spawns, not the actor's.
    if (const auto bot = _bots.TryGetBot(target)) {
        if (bot->respawns >= 1) return RespawnBot(target, *bot);
    } else if (const auto actor = _players.TryGetActor(target)) {
        if (actor->AvailableSpawns() > 0) return RespawnPlayer(*actor);
        // Stored now, as this player has no ship to come back with. The finish will not upload it
        // a second time.
        _players.SaveBattleResults(target);
    }
    // A player whose last ship went down may have left already: offline, the client lets its player go while the
    // sinking is still being sent. Their side may have no one left afloat all the same.
    CheckTeams();
}

// The old ship is logged before SetShip replaces it. PrepareShip comes after, to work on the new
// one, and is told whether the bot is an opponent of the reference player: true for a bot of TeamB
// when that player is in TeamA. The spawn is sent last, when the ship is complete.
void PlayingState::RespawnBot(int target, BotEntity& bot) {
    _logger.LogMessage(
        fmt::format("bot {} died. WAS ship category:{}, id={}", bot.Index, EnumName(bot.Ship->Category), bot.Ship->Id));
    bot.DecrementAvailableSpawns();
    bot.IsAlive = true;
    bot.SetShip(_bots.GetRespawnShip(bot));
    if (const auto reference = _players.GetPlayerForBotsSettings()) _bots.PrepareShip(bot, reference->Team != bot.Team);

    _logger.LogMessage(fmt::format("target - {}, bot.Respawns - {} position == null {}, new ship category:{}, id={}",
                                   target, bot.respawns, !_players.GetPosition(target), EnumName(bot.Ship->Category),
                                   bot.Ship->Id));
    _actions.SendSpawn(target);
}

void PlayingState::RespawnPlayer(Actor& actor) {
    actor.SetRespawn();
    // The sunk ship goes before the choice is sent, so the player is not offered it again.
    if (actor.CurrentShip()) actor.RemoveShip(*actor.CurrentShip());
    _players.SendChoice(actor, PlayerManager::ChoiceTime);
    // The timer keeps the number and not the actor, who may leave before it fires; OnRespawnTimeUp
    // looks it up anew.
    _room.CreateRespawnTimer(actor, [this, id = actor.ActorNr] { OnRespawnTimeUp(id); }, RespawnTime);
}

void PlayingState::OnRespawnTimeUp(int target) {
    const auto actor = _players.TryGetActor(target);
    if (!actor || _bots.Contain(target)) return;

    // Board also marks the entity alive, so the check below counts this player as afloat.
    _players.Board(*actor, actor->ShipsIds().at(0));
    actor->CloseChoice();
    CheckTeams();
    // CheckTeams may just have finished the battle, and then nothing more may be spawned.
    if (_controller.State() != GameState::Playing) return;
    actor->DecrementAvailableSpawns();
    _actions.SendSpawn(target);
    _players.SendChoice(*actor, 0);
}

void PlayingState::CheckTeams() {
    bool goesOn = true;
    for (const Team team : {Team::TeamA, Team::TeamB}) {
        const int afloat = CountAfloat(_players, _bots, team);
        _logger.LogMessage(fmt::format("{} count - {}", EnumName(team), afloat));
        // With nobody afloat, one spawn left to a human or a bot of the team is enough to go on.
        // Only when both teams pass does the battle continue.
        goesOn = goesOn && (afloat > 0 || _players.HasAnyAvailableSpawnInTeam(team) || _bots.HasAvailableSpawns(team));
    }
    if (!goesOn) _controller.ProcessNextState(GameState::Finishing);
}

void FinishingState::OnEnter() {
    Trace("FinishingState", "OnEnter");
    // Must come before the players leave: it counts their entities, and it sets the win that Leave
    // then uploads with the statistics.
    SendFinish();
    // One failed upload must not cost the other players theirs.
    _players.ForEach([this](int id, Actor&) { Guarded("leaving a battle", [&] { _players.Leave(id); }); });
    _bots.Clear();
    _room.StopAllTimers();
}

void FinishingState::OnProcess(const RoomMessage&) {
    Trace("FinishingState", "OnProcess");
}

void FinishingState::OnLeave() {
    Trace("FinishingState", "OnLeave");
    _room.CleanRoom();
}

void FinishingState::SendFinish() {
    Trace("FinishingState", "SendFinish");
    // Only ships afloat decide, not spawns left. With 3 against 1 the lead is 2 and TeamA wins;
    // with 2 against 2 it is 0 and both teams lose.
    const int lead = CountAfloat(_players, _bots, Team::TeamA) - CountAfloat(_players, _bots, Team::TeamB);
    _players.ForEach([&](int id, PlayerEntity& entity) {
        entity.Statistics->Win = entity.Team == Team::TeamA ? lead > 0 : lead < 0;
        _events.Finish(id, entity.Statistics->Win);
    });
}

}  // namespace Moravel::Plugin
