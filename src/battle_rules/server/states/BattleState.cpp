/*
 * Gives the states of a room their common references and small services: the time left, the timed
 * switch, tracing and the refusal of a wrong message. The references lead into the context, so
 * that must outlive each state.
 */
#include "battle_rules/server/states/BattleState.h"

#include "battle_rules/server/controllers/BattleController.h"

namespace Moravel::Plugin {

BattleState::BattleState(const BattleContext& context, BattleController& controller)
    : _context(context),
      _controller(controller),
      _mode(context.mode),
      _room(context.room),
      _events(context.events),
      _logger(context.logger),
      _players(context.players),
      _bots(context.bots),
      _actions(context.handlers.Actions),
      _world(_actions.ServerWorld) {}

int BattleState::LeftTime(std::int64_t time) const {
    // Rounds down and stops at zero: 4999 ms ahead gives 4, a time already past gives 0.
    return static_cast<int>(std::max<std::int64_t>(0, time - _context.clock.Milliseconds()) / 1000);
}

void BattleState::SwitchAfter(int seconds, GameState state) {
    _room.CreateRoomTimer([this, state] { _controller.ProcessNextState(state); }, seconds);
}

void BattleState::Trace(std::string_view state, std::string_view method) const {
    _logger.LogMessage(fmt::format("info state {} - method - {}", state, method));
}

void BattleState::Reject(const RoomMessage& message, GameState state) const {
    _room.WrongMessageKick(message.evCode, state, message.actorNr, message.nickname);
}

}  // namespace Moravel::Plugin
