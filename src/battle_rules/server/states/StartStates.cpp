/*
 * Brings the matched teams onto the water and counts down to the fight. A map from id to readiness
 * drives the loading phase: it ends when nobody is unready or when the timer runs out. On the way
 * out, those still unready are replaced by bots. The countdown state then sets the timer for play
 * and the one for the wind.
 */
#include "battle_rules/server/states/StartStates.h"

#include "battle_rules/server/EnumerableExtensions.h"
#include "battle_rules/server/controllers/BattleController.h"
#include "battle_rules/server/managers/Matchmakers.h"

namespace Moravel::Plugin {

void SpawningState::OnEnter() {
    Trace("SpawningState", "OnEnter");
    _readiness.clear();
    if (_players.Count() == 0) {
        // The readiness map is empty at this point, so OnLeave returns early and announces no
        // start.
        _controller.ProcessNextState(GameState::Gathering);
        return;
    }
    MatchTeams();
    const std::vector<int> ships = SpawnEveryone();
    SwitchAfter(_mode.LoadingTime, GameState::Starting);
    _events.Loading(ships, _mode.LoadingTime);
    _room.InfoState(GameState::Spawning);
}

void SpawningState::OnProcess(const RoomMessage& message) {
    Trace("SpawningState", "OnProcess");
    if (message.evCode == BattleOperations::ReadyEvent) {
        _readiness[message.actorNr] = true;
        if (UnreadyIds().empty()) _controller.ProcessNextState(GameState::Starting);
    } else if (message.evCode != BattleOperations::ChoosedEvent) {
        // A ship choice that arrives this late is ignored instead of rejected.
        Reject(message, GameState::Spawning);
    }
}

void SpawningState::OnLeave() {
    Trace("SpawningState", "OnLeave");
    const std::vector<int> unready = UnreadyIds();
    // Equal sizes mean that nobody is ready. Bots count as ready from the start: two slow humans
    // alone give 2 and 2 and end here, but with one bot it is 2 and 3, and both are replaced.
    if (unready.size() == _readiness.size()) return;

    for (const int id : unready) ReplaceWithBot(id);
    Bytes botIds;
    // Collected after the replacements, so the new bots are in the list too.
    _bots.ForEach([&](int id, BotEntity&) { botIds.push_back(static_cast<std::uint8_t>(id)); });
    _events.Start(_mode.StartTime, botIds);
}

void SpawningState::MatchTeams() {
    try {
        CategoryMatchmaker(_context.random).Matching(_mode, _players, _bots);
    } catch (const std::exception& error) {
        // The error stops here so that OnEnter still spawns the ships and sets the loading timer.
        _logger.LogMessage(fmt::format("Error during matching - {}", error.what()));
    }
}

std::vector<int> SpawningState::SpawnEveryone() {
    std::vector<int> ships;
    const auto spawn = [&](int id, PlayerEntity& entity) {
        _actions.SendSpawn(id);
        ships.push_back(entity.Ship->Id);
        _readiness[id] = entity.IsBot;
    };
    _players.ForEach(spawn);

    const auto reference = _players.GetPlayerForBotsSettings();
    _bots.ForEach([&](int id, BotEntity& bot) {
        // Done before the spawn, which sends the bot out and notes its ship's id.
        if (reference) _bots.Prepare(bot, reference->Team);
        spawn(id, bot);
    });
    return EnumerableExtensions::DistinctBy(ships);
}

std::vector<int> SpawningState::UnreadyIds() const {
    std::vector<int> ids;
    for (const auto& [id, ready] : _readiness) {
        if (!ready) ids.push_back(id);
    }
    return ids;
}

void SpawningState::ReplaceWithBot(int playerId) {
    const auto player = _players.Get(playerId);
    if (!player) return;
    _room.RemoveActor(playerId, "Loading timeout");
    // Read before the entity leaves the world. The shared pointer keeps the entity itself alive
    // for AddBot, which gives the bot the same id.
    const Position position = _players.GetPosition(playerId).value();
    _world.RemovePlayer(playerId);
    _bots.AddBot(playerId, *player, position);
}

void StartingState::OnEnter() {
    Trace("StartingState", "OnEnter");
    SwitchAfter(_mode.StartTime, GameState::Playing);
    _room.CreateWindTimer([this] { StartWind(); }, [this] { _events.WindStop(); },
                          _controller.BattleSettings().WindSettings);
}

void StartingState::OnProcess(const RoomMessage&) {
    Trace("StartingState", "OnProcess");
}

void StartingState::OnLeave() {
    Trace("StartingState", "OnLeave");
}

void StartingState::StartWind() {
    Random& random = _context.random;
    // The first wind favours neither team.
    if (std::exchange(_isNeutralWind, false)) return _events.WindStart(random.NextDouble() > 0.5 ? 0 : 180, 0);
    // Drawn in a statement of its own, because C++ does not fix the order in which two arguments
    // are evaluated; the same seed could otherwise give swapped values.
    const int x = random.Next(360);
    _events.WindStart(x, random.Next(360));
}

}  // namespace Moravel::Plugin
