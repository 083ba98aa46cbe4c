/*
 * Keeps a room's network objects and checks every client message about one against its owner
 * before passing it on. Instantiate settles the owner, RequestOwnership may change it, and Call
 * and TakeStates compare the sender with it. Creations, calls and ownership go out through the
 * members' reliable queues, while states wait as each object's news until SendStates. The battle
 * hears of ships as they are made and as they move.
 */
#include "server/rooms/RoomObjects.h"

#include "server/rooms/HostedBattle.h"

namespace Server {
namespace {

using namespace Rooms;

// The game's three templates. A player's data is a name, and for a bot its id; a ship's is the id of who sails it.
constexpr std::string_view MatchTemplate = "MatchEvent";
constexpr std::string_view PlayerTemplate = "Player";
constexpr std::string_view ShipTemplate = "Ship";

constexpr std::size_t MaxInstantiationSize = 256;
constexpr std::size_t MaxStateValues = 4;

// Bounds the extra values of a state: four at most and no text, whose length would be open.
bool IsCompact(const PropertyList& values) {
    const auto isText = [](const PropertyValue& value) { return std::holds_alternative<std::string>(value); };
    return values.size() <= MaxStateValues && std::ranges::none_of(values, isText);
}

}  // namespace

void RoomObjects::Instantiate(int sender, Protocol::Instantiation object) {
    // Each actor has a block of view ids to himself. If ViewsPerActor were 1000, actor 3 could use
    // 3000 to 3999. An id already taken is refused too, so an object cannot be replaced.
    const bool ownNumber = object.ViewId / Protocol::ViewsPerActor == sender;
    if (!ownNumber || Find(object.ViewId) || !MayInstantiate(sender, object)) return;
    if (Protocol::Encode(Protocol::ServerMessage(object)).size() > MaxInstantiationSize) return;

    // Overwrites whatever owner the client wrote, before anyone else sees the object.
    object.Owner = sender;
    if (const auto bot = BotOf(object); bot && object.Template == ShipTemplate) _battle.OnBotShipCreated(*bot);
    // The first value can be read without a check: MayInstantiate passes a ship only if that value
    // is a bot's id or the sender's own number.
    if (object.Template == ShipTemplate)
        _battle.OnShipMoved(*ValueAt<int>(object.Data, 0), {object.Position.x, object.Position.z});
    _members.Broadcast(object, sender);
    // The size before the push is the new object's index: with five objects, the sixth gets 5. The
    // indices hold because objects are only ever appended.
    _placeOfView.emplace(object.ViewId, _objects.size());
    _objects.push_back({std::move(object)});
}

// The master alone makes the objects of bots and the one match object. A player makes his own ship
// and a single player object. Any other template is refused.
bool RoomObjects::MayInstantiate(int sender, const Protocol::Instantiation& object) const {
    // Has to come first: a bot's ship carries the bot's id, which the comparison with the sender
    // below would turn down.
    if (BotOf(object)) return _members.IsMaster(sender);
    if (object.Template == ShipTemplate) return ValueAt<int>(object.Data, 0) == sender && _battle.IsPlayer(sender);

    const auto isSameKind = [&](const Object& other) { return other.instantiation.Template == object.Template; };
    if (object.Template == MatchTemplate)
        return _members.IsMaster(sender) && std::ranges::none_of(_objects, isSameKind);

    // Bots are dealt with by now, so an id here belongs to no bot and the object is refused. An
    // empty second value counts as no id.
    const bool namesSomeone = object.Data.size() > 1 && !std::holds_alternative<std::monostate>(object.Data[1]);
    const auto isSendersPlayer = [&](const Object& other) {
        return isSameKind(other) && other.instantiation.Owner == sender;
    };
    return object.Template == PlayerTemplate && !namesSomeone && std::ranges::none_of(_objects, isSendersPlayer);
}

std::optional<int> RoomObjects::BotOf(const Protocol::Instantiation& object) const {
    if (object.Template != ShipTemplate && object.Template != PlayerTemplate) return std::nullopt;
    const auto id = ValueAt<int>(object.Data, object.Template == ShipTemplate ? 0 : 1);
    return id && _battle.IsBot(*id) ? id : std::nullopt;
}

void RoomObjects::RequestOwnership(int sender, int viewId) {
    Object* object = Find(viewId);
    if (!object) return;
    Protocol::Instantiation& instantiation = object->instantiation;
    // Only a bot's ship changes hands, and only to the master. The stored owner changes as well,
    // so SendAllTo gives later arrivals the current one.
    if (_members.IsMaster(sender) && instantiation.Template == ShipTemplate && BotOf(instantiation)) {
        instantiation.Owner = sender;
        _members.Broadcast(Protocol::Ownership{viewId, sender});
    } else {
        // The client has taken it for granted.
        _members.SendTo(sender, Protocol::Ownership{viewId, instantiation.Owner});
    }
}

void RoomObjects::Call(int sender, Protocol::RemoteCall call) const {
    const Object* object = Find(call.ViewId);
    if (!object || object->instantiation.Owner != sender) return;
    // The sender is filled in from the connection, whatever the client put there.
    call.Sender = sender;
    _members.Broadcast(std::move(call), sender);
}

void RoomObjects::TakeStates(int sender, Protocol::States states) {
    for (Protocol::ViewState& state : states.Views) {
        Object* object = Find(state.ViewId);
        // A state that fails is skipped by itself; the rest of the packet still counts.
        if (!object || object->instantiation.Owner != sender || !IsCompact(state.Values)) continue;
        if (object->instantiation.Template == ShipTemplate)
            _battle.OnShipMoved(*ValueAt<int>(object->instantiation.Data, 0), state.Motion.Unpack().position);
        // A newer state replaces one not yet sent: of two that arrive between sends, players get
        // the second, though the battle was told of both positions.
        object->news = std::move(state);
    }
}

void RoomObjects::SendStates() {
    // Each state is written once, and each player is sent those of the objects that are not his.
    std::vector<std::pair<int, Protocol::EncodedViewState>> news;
    for (Object& object : _objects) {
        if (object.news) news.emplace_back(object.instantiation.Owner, Protocol::Encode(*object.news));
        object.news.reset();
    }
    // Points into news, which must not grow from here on, or the pointers would dangle.
    std::vector<const Protocol::EncodedViewState*> batch;
    for (const RoomPlayer& player : _members.Info().Players) {
        batch.clear();
        for (const auto& [owner, state] : news) {
            if (owner != player.ActorNumber) batch.push_back(&state);
        }
        // A player with no news from others, such as one alone in the room, is sent nothing.
        if (!batch.empty()) _members.SendStates(player.ActorNumber, Protocol::EncodeStates(batch));
    }
}

void RoomObjects::SendAllTo(int actor) const {
    for (const Object& object : _objects) _members.SendTo(actor, object.instantiation);
}

// The pointer lasts only until the next Instantiate, which may move the vector's contents.
const RoomObjects::Object* RoomObjects::Find(int viewId) const {
    const auto found = _placeOfView.find(viewId);
    return found == _placeOfView.end() ? nullptr : &_objects[found->second];
}

RoomObjects::Object* RoomObjects::Find(int viewId) {
    return const_cast<Object*>(std::as_const(*this).Find(viewId));
}

}  // namespace Server
