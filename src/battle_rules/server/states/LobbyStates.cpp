/*
 * Takes a room from the first entry to the choice of ships. During the first gathering the initial
 * state calls GatheringState directly, without a switch through the controller. A full room or the
 * end of the timer leads on to the choice, and enough choices or a second timer lead on to
 * spawning.
 */
#include "battle_rules/server/states/LobbyStates.h"

#include "battle_rules/server/controllers/BattleController.h"

namespace Moravel::Plugin {

void InitializeGameState::OnProcess(const RoomMessage& message) {
    if (message.evCode == BattleOperations::EnteredEvent) {
        // A player's entry counts once: one that came again would hold the gathering open for ever.
        if (_players.Contain(message.actorNr)) return;
        BattleState& gathering = _controller.NextState(GameState::Gathering);
        // Must come before OnProcess. The entry may fill the room and switch to the choice of
        // ships, which sets its own room timer; a gathering timer started after that would replace
        // it.
        gathering.OnEnter();
        gathering.OnProcess(message);
    } else if (message.evCode == BattleOperations::GameplayEvent) {
        _room.ReportInfo(
            fmt::format("Incorrect message {} for state Initialize - {}", message.evCode, message.nickname));
    } else {
        Reject(message, GameState::Initialize);
    }
}

void GatheringState::OnEnter() {
    _room.CreateRoomTimer([this] { OnTimeUp(); }, _mode.GatheringTime);
}

void GatheringState::OnProcess(const RoomMessage& message) {
    if (message.evCode != BattleOperations::EnteredEvent) return Reject(message, GameState::Gathering);
    if (_players.Contain(message.actorNr)) return;

    _events.Gathering(message.actorNr, LeftTime(_deadline));
    _players.Enter(message.actorNr, message.data);
    // Reached only if Enter did not throw, so a player whose data failed to load is not counted.
    ++_entryCount;
    if (_players.Count() >= _mode.MaxPlayers) _controller.ProcessNextState(GameState::ChoseShip);
}

void GatheringState::OnLeave() {
    Trace("GatheringState", "OnLeave");
    _room.SetOpenStatus(0);
    if (_entryCount <= 0) _room.CleanRoom();
}

void GatheringState::OnTimeUp() {
    _players.ForEach([this](int, Actor& actor) { _players.SendChoice(actor, PlayerManager::ChoiceTime); });
    _controller.ProcessNextState(GameState::ChoseShip);
}

void ChooseShipState::OnEnter() {
    _room.CreateRoomTimer([this] { OnTimeUp(); }, PlayerManager::ChoiceTime);
}

void ChooseShipState::OnProcess(const RoomMessage& message) {
    const auto actor = _players.TryGetActor(message.actorNr);
    if (message.evCode != BattleOperations::ChoosedEvent || !actor) return;

    const int shipId = Operation::Deserialize<ChosenOperation>(message.data).value().ChosenShipId;
    // Every choice counts, a second one by the same player too, and also one that names a ship it lacks.
    ++_choiceCount;
    Choose(*actor, shipId, PlayerManager::ChoiceTime);
    if (_choiceCount == _players.Count()) _controller.ProcessNextState(GameState::Spawning);
}

// Board comes first because it throws for a ship the actor lacks, and then no spawn is used up.
// The message goes last so that it carries the new number: with 3 spawns before, the player is
// told 2.
void ChooseShipState::Choose(Actor& actor, int shipId, int leftTime) {
    _players.Board(actor, shipId);
    actor.DecrementAvailableSpawns();
    _players.SendChoice(actor, leftTime);
}

void ChooseShipState::OnTimeUp() {
    _players.ForEach([this](int, Actor& actor) {
        // A time of 0 tells the player that nothing is left to decide.
        if (!actor.CurrentShip()) Choose(actor, actor.ShipsIds().at(0), 0);
    });
    _controller.ProcessNextState(GameState::Spawning);
}

}  // namespace Moravel::Plugin
