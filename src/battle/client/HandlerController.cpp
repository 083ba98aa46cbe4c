/*
 * Turns a payload's bytes into a typed event and raises it on the member event of that type.
 * Resolve picks the type by the code, Handle picks the member by the type, and the constructor
 * links most of the members to the dispatcher. A ready-made event can enter at Handle and skip the
 * decoding.
 */
#include "battle/client/HandlerController.h"

#include "base/Format.h"
#include "battle/client/EventDispatcher.h"

namespace Client::Battle {

using namespace Contracts;
using Moravel::Plugin::ServerEvent;

namespace {

/// Empty unless one of the variant's events has that code.
template <std::size_t Index = 0>
std::optional<ServerEvent> Decode(GameplayEvent code, ByteView data) {
    // Tries the variant's alternatives in order from index 0, so an event that stands third
    // matches at Index 2. Running past the last one ends the recursion with an empty result.
    if constexpr (Index == std::variant_size_v<ServerEvent>) {
        return std::nullopt;
    } else {
        using Candidate = std::variant_alternative_t<Index, ServerEvent>;
        // Here value() throws when the bytes cannot be read as the type their code names, which
        // keeps a broken payload apart from an unknown code.
        if (Candidate::Code == code) return BattleEvent::Deserialize<Candidate>(data).value();
        return Decode<Index + 1>(code, data);
    }
}

}  // namespace

std::optional<ServerEvent> BattleEventFactory::Resolve(ByteView data) {
    const auto code = static_cast<GameplayEvent>(PeekCode(data));
    switch (code) {
        case GameplayEvent::None:
        case GameplayEvent::ShootEvent:
        case GameplayEvent::HitEvent:
        case GameplayEvent::ConsumeEvent: return std::nullopt;
        default: break;
    }
    if (auto event = Decode(code, data)) return event;
    throw std::invalid_argument(Format("unsupported GameplayEvent type! - {0}", code));
}

// The lambdas refer to the dispatcher itself, so it must outlive this object.
HandlerController::HandlerController(EventDispatcher& dispatcher) {
    Gathered.Add(*this, [&](const GatheringEvent& e) { dispatcher.Gathering(e.PlayerId, e.LeftTime); });
    Loaded.Add(*this, [&](const LoadingEvent& e) { dispatcher.Loading(e.Ships, e.LeftTime); });
    ShipChosen.Add(*this, [&](const ChosenEvent& e) {
        // An absent ship list goes on as an empty one.
        dispatcher.ChooseShip(e.PlayerId, e.AvailableShips.value_or(Bytes{}), e.EstimatedShipCount, e.LeftTime);
    });
    HealthChanged.Add(*this,
                      [&](const HealthEvent& e) { dispatcher.Health(e.PlayerId, e.TargetPlayerId, e.Part, e.Health); });
    Destroyed.Add(*this, [&](const DestroyEvent& e) { dispatcher.Destroy(e.PlayerId, e.TargetPlayerId); });
    ConsumedBuff.Add(*this,
                     [&](const OnConsumeEvent& e) { dispatcher.OnConsume(e.PlayerId, e.StartTime, e.ConsumeType); });
    Leaved.Add(*this, [&](const LeaveEvent& e) { dispatcher.Leave(e.PlayerId); });
    CollisionHealth.Add(*this, [&](const HealthAfterCollisionEvent& e) { dispatcher.HealthAfterCollision(e); });
    WindStarted.Add(*this, [&](const WindStartEvent& e) { dispatcher.WindStart(e.XAxis, e.ZAxis); });
    WindStoped.Add(*this, [&] { dispatcher.WindStop(); });
}

void HandlerController::ExecuteEvent(ByteView data) {
    if (const auto event = BattleEventFactory::Resolve(data)) Handle(*event);
}

void HandlerController::Handle(const ServerEvent& event) {
    // Getting an element by type compiles only if the tuple holds that type exactly once. A new
    // alternative in ServerEvent therefore needs an Event member of its own, listed here.
    const auto all = std::tie(Gathered, Loaded, ShipChosen, HealthChanged, Destroyed, ConsumedBuff, Leaved,
                              CollisionHealth, WindStarted, WindStoped, Spawned, Started, Finished, StatsChanged);
    std::visit([&]<class TEvent>(const TEvent& typed) { std::get<Event<const TEvent&>&>(all).Raise(typed); }, event);
}

}  // namespace Client::Battle
