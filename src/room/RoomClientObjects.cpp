/*
 * Keeps the client's network objects in _views, where each view ties a pooled object to its id,
 * owner and client. An object made here is sent to the server and then spawned, while one
 * announced by the server comes to Spawn through the Receiver. Incoming messages find their target
 * with FindView, and SendStates reports the client's own objects at the serialization rate. A view
 * whose _client is null takes no further part in the traffic.
 */
#include "room/Protocol.h"
#include "room/RoomClient.h"

namespace Rooms {

std::shared_ptr<NetworkView> RoomClient::Instantiate(const std::string& templateName, Vec3 position, Quat rotation,
                                                     PropertyList data) {
    if (!InRoom()) return nullptr;
    // Ids are owner * ViewsPerActor + n, with n from 1 to ViewsPerActor - 1, so the ranges of two
    // actors cannot meet. Were the constant 1000, actor 2 would use 2001 to 2999. Destroy does not
    // lower the counter, so destroyed objects count too.
    if (_viewsCreated + 1 >= Protocol::ViewsPerActor) throw std::length_error("Too many network objects in one room");

    const int owner = _localPlayer.ActorNumber;
    const Protocol::Instantiation instantiation{
        owner * Protocol::ViewsPerActor + ++_viewsCreated, templateName, position, rotation, std::move(data), owner};
    // Sent first, so that whatever the new object sends follows it on the other clients too.
    Send(instantiation);
    return Spawn(instantiation);
}

std::shared_ptr<NetworkView> RoomClient::Spawn(const Protocol::Instantiation& instantiation) {
    if (!_pool) throw std::logic_error("The room client has no object pool");
    // The message carries the rotation as it was given, and normalizing here covers local and
    // remote objects alike.
    const auto object =
        _pool->Instantiate(instantiation.Template, instantiation.Position, glm::normalize(instantiation.Rotation));

    const auto view = std::make_shared<NetworkView>();
    // Asked after the pool has run, since its code may have left the room.
    view->_client = InRoom() ? this : nullptr;
    view->_object = object;
    view->_viewId = instantiation.ViewId;
    view->_owner = instantiation.Owner;
    view->_localActor = _localPlayer.ActorNumber;
    view->_data = instantiation.Data;
    // Listed before OnInstantiated, so that a handler can already look the object up or destroy
    // it.
    _views.push_back(view);
    Guarded("spawning a network object", [&] { object->OnInstantiated(view); });
    return view;
}

void RoomClient::Destroy(const INetworkObject& object) {
    // An object that is not listed, such as one destroyed before, is ignored.
    const auto found = std::ranges::find(_views, &object, [](const auto& view) { return view->_object.get(); });
    if (found == _views.end()) return;
    // The view is copied out and unlinked before the pool runs, so that code called from there no
    // longer finds it. Moving the object into a local keeps it alive until the pool is done.
    const auto view = *found;
    _views.erase(found);
    view->_client = nullptr;
    const auto held = std::move(view->_object);
    Guarded("despawning a network object", [&] { _pool->Destroy(*held); });
}

std::shared_ptr<NetworkView> RoomClient::FindView(int viewId) const {
    const auto found =
        std::ranges::find_if(_views, [viewId](const auto& view) { return view->_client && view->_viewId == viewId; });
    return found == _views.end() ? nullptr : *found;
}

void RoomClient::SendStates() {
    const std::int64_t now = _clock.Milliseconds();
    if (!InRoom() || _room->PlayerCount() < 2 || now < _nextStateTime) return;
    // A rate of 15 gives 1000 / 15 = 66 ms between beats. The lower bound of 1 keeps a rate of 0
    // from dividing by zero and gives one beat a second.
    _nextStateTime = Protocol::NextBeat(_nextStateTime, now, 1000 / std::max(1, Settings.SerializationRate));

    Protocol::States states;
    // WriteState may spawn or destroy objects, so the loop walks a copy of the list. The check of
    // _client then skips a view that was destroyed earlier in the same pass.
    for (const auto& view : std::vector(_views)) {
        if (!view->_client || !view->IsMine()) continue;
        Guarded("writing an object's state", [&] {
            if (auto state = view->_object->WriteState()) {
                states.Views.push_back({view->_viewId, std::move(state->values),
                                        Protocol::PackedMotion::Pack(state->motion, ServerTime())});
            }
        });
    }
    // States may be lost on the way, because the next beat brings newer ones.
    if (!states.Views.empty()) Send(std::move(states), false);
}

}  // namespace Rooms
