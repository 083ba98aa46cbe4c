/*
 * Lets game code act through its networked object; the methods do nothing, or return null or
 * empty, once the room client is gone.
 */
#include "room/NetworkView.h"

#include "room/Protocol.h"
#include "room/RoomClient.h"

namespace Rooms {

const RoomPlayer* NetworkView::Owner() const {
    return _client ? _client->CurrentRoom()->FindPlayer(_owner) : nullptr;
}

void NetworkView::Rpc(std::string_view method, const PropertyList& arguments) {
    if (!_client) return;
    if (IsMine())
        _client->Send(Protocol::RemoteCall{.ViewId = _viewId, .Method = std::string(method), .Arguments = arguments});
    // This copy keeps the object alive if its handler makes the client let go of _object.
    const auto object = _object;
    Guarded("a remote call", [&] { object->OnRpc(method, arguments, _localActor); });
}

void NetworkView::RequestOwnership() {
    if (!_client || IsMine() || !_client->IsMasterClient()) return;
    // Set before the server answers, so IsMine is true at once.
    _owner = _localActor;
    _client->Send(Protocol::Ownership{.ViewId = _viewId});
}

std::optional<Motion> NetworkView::SmoothMotion(const Motion& local, float deltaTime) const {
    if (!_client || IsMine()) return std::nullopt;
    return _smoother.Correct(local, _client->ServerTime(), deltaTime);
}

}  // namespace Rooms
