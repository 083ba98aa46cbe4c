#pragma once

#include "battle_rules/server/controllers/HandlerController.h"

namespace Moravel::Plugin {

class BattleController;

/// What the states of one room share.
struct BattleContext {
    BotManager& bots;
    PlayerManager& players;
    BattleModeData mode;
    IRoom& room;
    HandlerController& handlers;
    IEventDispatcher& events;
    IPluginLogger& logger;
    BattleSettings settings;
    const IClock& clock;
    Random& random;
};

/// One message from a player, valid during the call that it is passed to.
struct RoomMessage {
    int actorNr;
    std::uint8_t evCode;
    ByteView data;
    const std::string& nickname;
};

/// One phase of a room. Each lives as long as the room.
class BattleState {
public:
    BattleState(const BattleContext& context, BattleController& controller);
    virtual ~BattleState() = default;

    virtual void OnEnter() {}
    virtual void OnProcess(const RoomMessage& message) = 0;
    virtual void OnLeave() {}

protected:
    /// Whole seconds until the clock shows `time` milliseconds.
    int LeftTime(std::int64_t time) const;
    /// Replaces the room timer with one that switches to `state`.
    void SwitchAfter(int seconds, GameState state);
    void Trace(std::string_view state, std::string_view method) const;
    void Reject(const RoomMessage& message, GameState state) const;

    const BattleContext& _context;
    BattleController& _controller;
    const BattleModeData& _mode;
    IRoom& _room;
    IEventDispatcher& _events;
    IPluginLogger& _logger;
    PlayerManager& _players;
    BotManager& _bots;
    ServerActions& _actions;
    ServerWorld& _world;
};

}  // namespace Moravel::Plugin
