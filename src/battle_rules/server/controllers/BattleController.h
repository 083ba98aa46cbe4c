#pragma once

#include <map>

#include "battle_rules/server/states/BattleState.h"

namespace Moravel::Plugin {

/// The room's state machine, and the one door through which its messages come.
class BattleController {
public:
    /// The longest honest message is an entry with its token, well under this.
    static constexpr std::size_t MaxPayloadSize = 4096;

    explicit BattleController(BattleContext context);

    /// `evCode` is one of BattleOperations. Never throws: a message that fails is logged and dropped.
    void ProcessOnRaiseEvent(int actorNr, std::uint8_t evCode, ByteView data, const std::string& nickname);

    /// The object of that state, without switching to it.
    BattleState& NextState(GameState state) const { return *_states.at(state); }
    /// Leaves the current state and enters that one. An error in either is logged and thrown on.
    BattleState& ProcessNextState(GameState state);

    GameState State() const { return _state; }
    IEventDispatcher& EventDispatcher() const { return _context.events; }
    const Contracts::BattleSettings& BattleSettings() const { return _context.settings; }

private:
    template <class TState>
    void AddState(GameState state);

    BattleContext _context;
    std::map<GameState, std::unique_ptr<BattleState>> _states;
    GameState _state = GameState::Initialize;
};

}  // namespace Moravel::Plugin
