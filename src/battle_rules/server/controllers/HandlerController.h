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
    explicit HandlerFactory(IRoom& room) : _respawn(room) {}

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

    HandlerController(const BotManager& bots, ServerActions& actions, const HandlerFactory& factory)
        : Actions(actions), _bots(bots), _factory(factory) {}

    void HandleEvent(int sender, ByteView data);
    void HandleOperation(int sender, ByteView data);

private:
    template <class TEvent>
    void Dispatch(int sender, ByteView data);
    /// A client may act for itself and for any bot, never for another human.
    std::uint8_t ActingPlayer(int sender, std::uint8_t claimed) const;

    const BotManager& _bots;
    const HandlerFactory& _factory;
};

}  // namespace Moravel::Plugin
