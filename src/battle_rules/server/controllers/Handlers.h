#pragma once

#include "battle_rules/contracts/BattleEvents.h"
#include "battle_rules/contracts/Operations.h"
#include "battle_rules/server/controllers/ServerActions.h"

namespace Moravel::Plugin {

/// Applies one kind of battle event. `sender` is the acting player, who may be a bot.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void Handle(ServerActions& actions, std::uint8_t sender, const BattleEvent& event) const = 0;
};

/// Applies one kind of operation.
class IOperationHandler {
public:
    virtual ~IOperationHandler() = default;
    virtual void Handle(ServerActions& actions, std::uint8_t sender, const Operation& operation) const = 0;
};

/// A handler that passes over every event but its own.
template <class TEvent>
class EventHandlerFor : public IEventHandler {
public:
    void Handle(ServerActions& actions, std::uint8_t sender, const BattleEvent& event) const final {
        if (event.EventCode() == TEvent::Code) Apply(actions, sender, static_cast<const TEvent&>(event));
    }

private:
    virtual void Apply(ServerActions& actions, std::uint8_t sender, const TEvent& event) const = 0;
};

class ShootEventHandler final : public EventHandlerFor<ShootEvent> {
    void Apply(ServerActions& actions, std::uint8_t sender, const ShootEvent& event) const override;
};

class HitEventHandler final : public EventHandlerFor<HitEvent> {
    void Apply(ServerActions& actions, std::uint8_t sender, const HitEvent& event) const override;
};

class ConsumeEventHandler final : public EventHandlerFor<ConsumeEvent> {
    void Apply(ServerActions& actions, std::uint8_t sender, const ConsumeEvent& event) const override;
};

/// Ramming damages both ships, allies too. A collision is taken from a client whose own ship is in it, or from the
/// master client when a bot is; every such report counts, so each side of one touch may report it. The speed counts
/// for no more than the ship can sail, and each ship is credited with no more than the hull the other had left.
class CollisionEventHandler final : public EventHandlerFor<CollisionEvent> {
public:
    /// Wind and a speed buff together take a ship to about one and a half times the top speed of her sails.
    static constexpr double SpeedHeadroom = 2;

    explicit CollisionEventHandler(IRoom& room) : _room(room) {}

    /// The table's factor for that part. Throws for `None`.
    static int GetDamage(const CollisionDto& collision, HullPartType part) { return collision.Broadside.At(part); }

private:
    void Apply(ServerActions& actions, std::uint8_t sender, const CollisionEvent& event) const override;
    bool MayReport(std::uint8_t sender, const PlayerEntity& ship, int shipId) const;

    IRoom& _room;
};

/// A ship chosen during play, in answer to the offer that a sinking brings. Any other choice is refused: it would
/// swap a damaged ship for a fresh one.
class ReSpawnEventHandler final : public IOperationHandler {
public:
    explicit ReSpawnEventHandler(IRoom& room) : _room(room) {}

    void Handle(ServerActions& actions, std::uint8_t sender, const Operation& operation) const override;

private:
    IRoom& _room;
};

}  // namespace Moravel::Plugin
