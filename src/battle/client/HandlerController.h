#pragma once

#include "base/Event.h"
#include "battle_rules/server/BattleEventDispatcher.h"

namespace Client::Battle {

class EventDispatcher;

/// The one door through which the referee's events come, as bytes from the room or ready-made from the in-process
/// rules. Ten kinds go straight on to the dispatcher; the hub takes the four that change its mirror world.
class HandlerController : public Lifetime {
public:
    Event<const Contracts::GatheringEvent&> Gathered;
    Event<const Contracts::LoadingEvent&> Loaded;
    Event<const Contracts::ChosenEvent&> ShipChosen;
    Event<const Contracts::HealthEvent&> HealthChanged;
    Event<const Contracts::DestroyEvent&> Destroyed;
    Event<const Contracts::OnConsumeEvent&> ConsumedBuff;
    Event<const Contracts::LeaveEvent&> Leaved;
    Event<const Contracts::HealthAfterCollisionEvent&> CollisionHealth;
    Event<const Contracts::WindStartEvent&> WindStarted;
    Event<const Contracts::WindStopEvent&> WindStoped;

    Event<const Contracts::SpawnEvent&> Spawned;
    Event<const Contracts::StartEvent&> Started;
    Event<const Contracts::FinishEvent&> Finished;
    Event<const Contracts::StatsEvent&> StatsChanged;

    explicit HandlerController(EventDispatcher& dispatcher);

    /// Throws for a payload that cannot be read.
    void ExecuteEvent(Contracts::ByteView data);
    void Handle(const Moravel::Plugin::ServerEvent& event);
};

namespace BattleEventFactory {
/// Empty for the events that only clients send and the referee never does. Throws for an unsupported code, and for
/// bytes that are not what their code says.
std::optional<Moravel::Plugin::ServerEvent> Resolve(Contracts::ByteView data);
}  // namespace BattleEventFactory

}  // namespace Client::Battle
