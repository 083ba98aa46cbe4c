#pragma once

#include <stdexcept>

#include "battle_rules/server/controllers/Handlers.h"
#include "battle_rules/server/managers/BotManager.h"

namespace Moravel::Plugin {

class HandlerNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Finds the handler for a code, or throws HandlerNotFoundException.
class HandlerFactory {
public:
    explicit HandlerFactory(IRoom& room) : _collision(room), _respawn(room) {}

    const IEventHandler& ResolveEventHandler(GameplayEvent eventId) const;
    const IOperationHandler& ResolveOperationHandler(std::int16_t operationId) const;

private:
    ShootEventHandler _shoot;
    HitEventHandler _hit;
    ConsumeEventHandler _consume;
    CollisionEventHandler _collision;
    ReSpawnEventHandler _respawn;
};

/// Decodes the messages of a battle in play and hands each to its handler. Throws for one it cannot place.
class HandlerController {
public:
    ServerActions& Actions;

    HandlerController(const IRoom& room, const BotManager& bots, ServerActions& actions, const HandlerFactory& factory)
        : Actions(actions), _room(room), _bots(bots), _factory(factory) {}

    void HandleEvent(int sender, ByteView data);
    void HandleOperation(int sender, ByteView data);

private:
    template <class TEvent>
    void Dispatch(int sender, ByteView data);
    /// A client acts for itself, and the master client for the bots too; never for another human. Empty when the
    /// sender claims a bot that is not its to speak for.
    std::optional<std::uint8_t> ActingPlayer(int sender, std::uint8_t claimed) const;

    const IRoom& _room;
    const BotManager& _bots;
    const HandlerFactory& _factory;
};

}  // namespace Moravel::Plugin
