#pragma once

#include "battle_rules/server/controllers/BattleController.h"

namespace Moravel::Plugin {

/// What a host lends to the rules. All of it must outlive them.
struct BattleHost {
    IRoom& room;
    IEventDispatcher& events;
    IMoravelClient& backend;
    IPluginLogger& logger;
    const IClock& clock;
    Random& random;
};

/// The referee of one room, put together from the battle's settings. Stop the room's timers before destroying it,
/// and never destroy it from inside one of its own calls.
class BattleRules {
public:
    /// Takes the mode and the wind from `settings` too.
    BattleRules(const BattleHost& host, const BattleSettingsResponse& settings);
    BattleRules(const BattleRules&) = delete;
    BattleRules& operator=(const BattleRules&) = delete;

    /// Takes every message of the room's players.
    BattleController& Controller() { return _controller; }
    PlayerManager& Players() { return _players; }
    BotManager& Bots() { return _bots; }
    ServerWorld& World() { return _world; }

private:
    ServerWorld _world;
    PlayerManager _players;
    ServerActions _actions;
    BotSettingsController _botSettings;
    BotManager _bots;
    HandlerFactory _factory;
    HandlerController _handlers;
    BattleController _controller;
};

}  // namespace Moravel::Plugin
