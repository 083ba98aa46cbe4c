/*
 * Builds the referee's parts and joins them by reference, from the world at the bottom up to the
 * controller that takes the messages.
 */
#include "battle_rules/server/BattleRules.h"

namespace Moravel::Plugin {

// Members are built in the order in which the header declares them, whatever the order of this
// list, so a part moved above one it takes would be handed an object not yet built. Missing battle
// settings become a default BattleSettings.
BattleRules::BattleRules(const BattleHost& host, const BattleSettingsResponse& settings)
    : _world(host.room, settings.Collision, settings.Map, settings.Consumables, settings.Cannonballs, host.clock),
      _players(host.room, host.backend, _world, host.events, host.logger),
      _actions(_world, host.events, _players),
      _botSettings(settings.BattleBotSettings, host.random),
      _bots(_world, settings.Fleet, host.logger, _botSettings, host.random),
      _factory(host.room),
      _handlers(host.room, _bots, _actions, _factory),
      _controller({.bots = _bots,
                   .players = _players,
                   .mode = settings.Mode,
                   .room = host.room,
                   .handlers = _handlers,
                   .events = host.events,
                   .logger = host.logger,
                   .settings = settings.BattleSettings.value_or(BattleSettings{}),
                   .clock = host.clock,
                   .random = host.random}) {}

}  // namespace Moravel::Plugin
