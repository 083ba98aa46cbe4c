/*
 * Runs the room through its phases, with one state object for each, built at the start and kept.
 * Messages go to the object of the current phase, and a switch lets the old state leave before the
 * new one enters. An error in a message ends here as a log line, while an error in a switch also
 * reaches whoever asked for it.
 */
#include "battle_rules/server/controllers/BattleController.h"

#include "base/Enum.h"
#include "battle_rules/server/states/LobbyStates.h"
#include "battle_rules/server/states/PlayingState.h"
#include "battle_rules/server/states/StartStates.h"

namespace Moravel::Plugin {

template <class TState>
void BattleController::AddState(GameState state) {
    _states[state] = std::make_unique<TState>(_context, *this);
}

// A new GameState needs a line here, because NextState looks states up with `at`, which throws for
// a missing one.
BattleController::BattleController(BattleContext context) : _context(std::move(context)) {
    AddState<InitializeGameState>(GameState::Initialize);
    AddState<GatheringState>(GameState::Gathering);
    AddState<ChooseShipState>(GameState::ChoseShip);
    AddState<SpawningState>(GameState::Spawning);
    AddState<StartingState>(GameState::Starting);
    AddState<PlayingState>(GameState::Playing);
    AddState<FinishingState>(GameState::Finishing);
}

void BattleController::ProcessOnRaiseEvent(int actorNr, std::uint8_t evCode, ByteView data,
                                           const std::string& nickname) {
    try {
        // 4096 bytes still pass; 4097 throw, and the catch below logs it before a state sees the
        // message.
        if (data.size() > MaxPayloadSize)
            throw std::length_error(fmt::format("A message of {} bytes is too long", data.size()));
        NextState(_state).OnProcess({actorNr, evCode, data, nickname});
    } catch (const std::exception& error) {
        _context.logger.LogMessage(
            fmt::format("Unhandled Exception on state {} process - {}", EnumName(_state), error.what()));
    }
}

BattleState& BattleController::ProcessNextState(GameState state) {
    try {
        NextState(_state).OnLeave();
        // Changed between the two calls: if OnLeave throws, the room stays in the old state, and
        // if OnEnter throws, it is already in the new one. The name in the log tells which.
        _state = state;
        NextState(_state).OnEnter();
        // Looked up by `_state` and not by `state`, so that if OnEnter has itself switched on, the
        // caller gets the state the room is really in.
        return NextState(_state);
    } catch (const std::exception& error) {
        _context.logger.LogMessage(
            fmt::format("Unhandled Exception {} on process next state {}", error.what(), EnumName(_state)));
        throw;
    }
}

}  // namespace Moravel::Plugin
