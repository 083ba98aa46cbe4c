/*
 * Keeps the client's side of a room: the connection's state, the local player, the room and its
 * network views. Online, Send queues messages until Update reaches a send beat; offline, it hands
 * them straight to the link. Dispatch runs from Update online, and offline right after connecting
 * or asking for a room. Disconnect and LeaveRoom send their goodbye first, then cut the views
 * loose through ForgetRoom, and raise events last.
 */
#include "room/RoomClient.h"

#include <algorithm>

#include "room/EnetLink.h"
#include "room/OfflineLink.h"

namespace Rooms {

struct RoomClient::Outgoing {
    Protocol::ClientMessage message;
    Delivery delivery;
};

RoomClient::RoomClient(const IClock& clock) : _clock(clock) {}

RoomClient::~RoomClient() {
    for (const auto& view : _views) {
        view->_client = nullptr;
        view->_object.reset();  // An object and its view hold each other.
    }
}

void RoomClient::Update() {
    if (!_link || _offline) return;
    _link->Poll();
    Dispatch();
    SendStates();
    const std::int64_t now = _clock.Milliseconds();
    if (now < _nextSendTime) return;
    // A rate of 20 gives beats of 50 ms. One due at 1000 and reached at 1010 is followed by 1050,
    // but reached at 1060 by 1110. A rate of zero or less counts as one.
    _nextSendTime = Protocol::NextBeat(_nextSendTime, now, 1000 / std::max(1, Settings.SendRate));
    SendOutgoingCommands();
}

void RoomClient::SendOutgoingCommands() {
    if (!_link) return;
    for (const auto& [message, delivery] : std::exchange(_outgoing, {})) _link->Send(message, delivery);
    _link->Flush();
}

void RoomClient::Connect(const std::string& gameVersion) {
    Disconnect();
    Open(std::make_unique<EnetLink>(Settings, gameVersion, _clock), false);
}

void RoomClient::ConnectOffline() {
    Disconnect();
    Open(std::make_unique<OfflineLink>(), true);
    // The offline link is born with a Welcome in its inbox, which can be handled before this call
    // returns.
    Dispatch();
}

void RoomClient::Open(std::unique_ptr<Link> link, bool offline) {
    _outgoing.clear();
    // Makes the first Update send without waiting for a beat.
    _nextSendTime = 0;
    _link = std::move(link);
    _offline = offline;
    _state = ConnectionState::Connecting;
}

void RoomClient::Disconnect() {
    if (!_link) return;
    // Asked first, because the steps below clear the room and the state.
    const bool wasInRoom = InRoom();
    if (wasInRoom) Send(Protocol::LeaveRoom{});
    ForgetRoom();
    SendOutgoingCommands();  // The goodbye, and whatever came before it.
    _link.reset();
    _state = ConnectionState::Disconnected;
    _queueRunning = true;

    const auto views = _views;  // A handler may connect again and make new ones.
    if (wasInRoom) LeftRoom.Raise();
    for (const auto& view : views) {
        if (view->_object) Destroy(*view->_object);
    }
    Disconnected.Raise();
}

int RoomClient::GetPing() const {
    return _link ? _link->RoundTripMs() : 0;
}

int RoomClient::ServerTime() const {
    return Protocol::ToServerTime(_clock.Milliseconds() + (_link ? _link->ClockOffset() : 0));
}

void RoomClient::FetchServerTimestamp() {
    if (_link) _link->FetchServerTime();
}

void RoomClient::Send(const Protocol::ClientMessage& message, bool reliable) {
    if (!_link) return;
    const Delivery delivery = reliable ? Delivery::Reliable : Delivery::Unreliable;
    // Offline the rules answer before the call returns; online the message waits for the next send beat.
    if (_offline) return _link->Send(message, delivery);
    _outgoing.push_back({message, delivery});
}

bool RoomClient::CreateRoom(const RoomOptions& options) {
    if (_state != ConnectionState::ConnectedToMaster) return false;
    RequestRoom(Protocol::CreateRoom{options, _localPlayer}, true);
    return true;
}

bool RoomClient::JoinRandomRoom(const PropertyTable& filter, std::uint8_t maxPlayers) {
    if (_state != ConnectionState::ConnectedToMaster) return false;
    RequestRoom(Protocol::JoinRandomRoom{filter, maxPlayers, _localPlayer}, false);
    return true;
}

void RoomClient::RequestRoom(const Protocol::ClientMessage& request, bool creating) {
    // Set before sending: offline the answer is dispatched inside this call, and a later
    // assignment would overwrite the state it led to.
    _state = ConnectionState::Joining;
    _creating = creating;
    Send(request);
    if (_offline) Dispatch();
}

bool RoomClient::LeaveRoom() {
    if (!InRoom()) return false;
    Send(Protocol::LeaveRoom{});
    SendOutgoingCommands();
    ForgetRoom();
    // Set before the event, so that a handler can ask for the next room straight away.
    _state = ConnectionState::ConnectedToMaster;
    LeftRoom.Raise();
    return true;
}

void RoomClient::ForgetRoom() {
    _room.reset();
    _localPlayer.ActorNumber = -1;
    _viewsCreated = 0;
    // The views stay in the list, but without a client their remote calls and ownership requests
    // do nothing.
    for (const auto& view : _views) view->_client = nullptr;
}

void RoomClient::SetRoomOpen(bool open) {
    if (_room) SetRoomFlags(open, _room->IsVisible);
}

void RoomClient::SetRoomVisible(bool visible) {
    if (_room) SetRoomFlags(_room->IsOpen, visible);
}

void RoomClient::SetRoomFlags(bool open, bool visible) {
    // The message carries both flags, so it is sent if either differs.
    if (open == _room->IsOpen && visible == _room->IsVisible) return;
    _room->IsOpen = open;
    _room->IsVisible = visible;
    Send(Protocol::RoomFlags{open, visible});
}

void RoomClient::SetPlayerProperties(const PropertyTable& properties) {
    _localPlayer.Properties.Merge(properties);
    if (_room) _room->FindPlayer(_localPlayer.ActorNumber)->Properties = _localPlayer.Properties;
    // Relies on the order of ConnectionState. Before Joining nothing need be sent, since the room
    // request will carry the whole local player; from then on its copy is already made, so changes
    // must follow it.
    if (_state >= ConnectionState::Joining) Send(Protocol::PlayerProperties{properties});
}

bool RoomClient::IsMasterClient() const {
    return _offline || (_room && _room->MasterActor == _localPlayer.ActorNumber);
}

bool RoomClient::SetMasterClient(int actorNumber) {
    if (!_room || !IsMasterClient() || !_room->FindPlayer(actorNumber)) return false;
    // MasterActor is left as it is here; true means that the request was passed to Send.
    Send(Protocol::MasterChange{actorNumber});
    return true;
}

bool RoomClient::RaiseEvent(std::uint8_t code, const Bytes& content, bool reliable, const RaiseEventOptions& options) {
    if (!InRoom()) return false;
    Send(Protocol::RaiseEvent{code, content, options.TargetActors}, reliable);
    return true;
}

}  // namespace Rooms
