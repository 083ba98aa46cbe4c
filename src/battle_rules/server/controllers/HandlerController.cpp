/*
 * Turns the raw bytes of an event or operation into a typed object, settles which player acts, and
 * passes both to a handler. The code at the front of the message picks the type, ActingPlayer
 * weighs the claimed player number against the sender, and HandlerFactory supplies the handler. An
 * unknown code ends in an exception for the caller to catch, while a claim on a bot by the wrong
 * client is dropped in silence.
 */
#include "battle_rules/server/controllers/HandlerController.h"

#include "base/Enum.h"

namespace Moravel::Plugin {
namespace {

[[noreturn]] void ThrowUnsupported(const std::string& code) {
    throw std::invalid_argument("unsupported media GameplayEvent type! - " + code);
}

}  // namespace

// The handlers are members of the factory, so the reference is good for as long as the factory
// lives and the caller frees nothing.
const IEventHandler& HandlerFactory::ResolveEventHandler(GameplayEvent eventId) const {
    switch (eventId) {
        case ShootEvent::Code: return _shoot;
        case HitEvent::Code: return _hit;
        case ConsumeEvent::Code: return _consume;
        case CollisionEvent::Code: return _collision;
        default:
            throw HandlerNotFoundException(fmt::format("cant find event handler by id {}", static_cast<int>(eventId)));
    }
}

const IOperationHandler& HandlerFactory::ResolveOperationHandler(std::int16_t operationId) const {
    if (operationId == ChosenOperation::Code) return _respawn;
    throw HandlerNotFoundException(fmt::format("cant find operation handler by id {}", operationId));
}

template <class TEvent>
void HandlerController::Dispatch(int sender, ByteView data) {
    // `value` throws when decoding gives nothing, so a handler never gets a half-read event.
    const TEvent event = BattleEvent::Deserialize<TEvent>(data).value();
    // A collision names both its ships, and its handler checks who may report it.
    const auto acting =
        TEvent::Code == CollisionEvent::Code ? static_cast<std::uint8_t>(sender) : ActingPlayer(sender, event.PlayerId);
    // The handler is looked up only once the claim has passed. Types that HandleEvent decodes but
    // the factory has no case for, such as HealthEvent, throw HandlerNotFoundException here.
    if (acting) _factory.ResolveEventHandler(event.EventCode()).Handle(Actions, *acting, event);
}

void HandlerController::HandleEvent(int sender, ByteView data) {
    switch (const auto code = static_cast<GameplayEvent>(PeekCode(data))) {
        case ShootEvent::Code: return Dispatch<ShootEvent>(sender, data);
        case HitEvent::Code: return Dispatch<HitEvent>(sender, data);
        case HealthEvent::Code: return Dispatch<HealthEvent>(sender, data);
        case DestroyEvent::Code: return Dispatch<DestroyEvent>(sender, data);
        case ConsumeEvent::Code: return Dispatch<ConsumeEvent>(sender, data);
        case OnConsumeEvent::Code: return Dispatch<OnConsumeEvent>(sender, data);
        case FinishEvent::Code: return Dispatch<FinishEvent>(sender, data);
        case StatsEvent::Code: return Dispatch<StatsEvent>(sender, data);
        case LeaveEvent::Code: return Dispatch<LeaveEvent>(sender, data);
        case ChosenEvent::Code: return Dispatch<ChosenEvent>(sender, data);
        case CollisionEvent::Code: return Dispatch<CollisionEvent>(sender, data);
        default: ThrowUnsupported(EnumName(code));
    }
}

void HandlerController::HandleOperation(int sender, ByteView data) {
    const std::uint8_t code = PeekCode(data);
    // Refused before decoding, so the factory is asked only for the one operation it knows.
    if (code != ChosenOperation::Code) ThrowUnsupported(std::to_string(code));
    const ChosenOperation operation = Operation::Deserialize<ChosenOperation>(data).value();
    // The acting player may be a bot, which is how the master client chooses a ship for one.
    if (const auto acting = ActingPlayer(sender, operation.PlayerId))
        _factory.ResolveOperationHandler(code).Handle(Actions, *acting, operation);
}

std::optional<std::uint8_t> HandlerController::ActingPlayer(int sender, std::uint8_t claimed) const {
    // A number that is not a bot's is replaced by the sender's own, without an error. If player 2
    // claims to be human 5, the message counts as 2's; if 5 is a bot, it counts as 5's from the
    // master client and is dropped from others.
    if (!_bots.Contain(claimed)) return static_cast<std::uint8_t>(sender);
    if (_room.IsMasterClient(sender)) return claimed;
    return std::nullopt;
}

}  // namespace Moravel::Plugin
