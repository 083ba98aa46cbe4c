#include "room/EnetHost.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/ListenPorts.h"

namespace Rooms {
namespace {

// Apart, so that a lost reliable packet does not hold up the states behind it.
constexpr enet_uint8 ReliableChannel = 0;
constexpr enet_uint8 UnreliableChannel = 1;
constexpr std::size_t ChannelCount = 2;

constexpr std::uint64_t DatagramHeaders = 28;  // IP and UDP.
constexpr std::size_t MaxWaitingPackets = 8;
constexpr int ServerSocketBuffer = 4 * 1024 * 1024;
/// Reading stops there, so that the caller's timers run during a flood that comes faster than it can be read.
constexpr std::chrono::milliseconds MaxPollTime{5};

/// The host whose Poll runs on this thread: the library's callback has no room for a pointer of ours.
thread_local EnetHost* polling = nullptr;

struct Polling {
    explicit Polling(EnetHost& host) { polling = &host; }
    ~Polling() { polling = nullptr; }
    Polling(const Polling&) = delete;
    Polling& operator=(const Polling&) = delete;
};

ENetAddress Resolve(const std::string& host, std::uint16_t port) {
    ENetAddress address{.host = ENET_HOST_ANY, .port = port};
    if (enet_address_set_host(&address, host.c_str()) != 0) throw std::runtime_error("Cannot resolve " + host);
    return address;
}

/// 0 for a peer that was closed from this side.
PeerId IdOf(const ENetPeer& peer) {
    return reinterpret_cast<std::uintptr_t>(peer.data);
}

void SetTimeout(ENetPeer& peer, int timeoutMs) {
    enet_peer_timeout(&peer, 0, timeoutMs, timeoutMs);
}

}  // namespace

EnetHost::EnetHost(const Options& options)
    : _timeoutMs(options.timeoutMs),
      _maxHandshakesPerAddress(options.maxHandshakesPerAddress),
      _maxHandshakes(std::max<std::size_t>(1, options.maxPeers / 4)),
      _handshakeTimeoutMs(options.handshakeTimeoutMs) {
    static const bool initialized = enet_initialize() == 0;
    const bool listens = !options.listenAddress.empty();
    if (initialized && !listens) _host = enet_host_create(nullptr, options.maxPeers, ChannelCount, 0, 0);
    if (initialized && listens) {
        const auto ports = options.listenPort != 0 ? std::vector{options.listenPort} : ListenPortsToTry();
        for (auto port = ports.begin(); !_host && port != ports.end(); ++port) {
            const ENetAddress address = Resolve(options.listenAddress, *port);
            _host = enet_host_create(&address, options.maxPeers, ChannelCount, 0, 0);
        }
    }
    if (!_host) {
        throw std::runtime_error(
            fmt::format("Cannot open a UDP socket on {}:{}", options.listenAddress, options.listenPort));
    }
    _host->mtu = options.mtu;
    _host->maximumPacketSize = options.maxPacketSize;
    _host->maximumWaitingData = MaxWaitingPackets * _host->maximumPacketSize;
    if (listens) enet_socket_set_option(_host->socket, ENET_SOCKOPT_RCVBUF, ServerSocketBuffer);
    if (_maxHandshakesPerAddress > 0) _host->intercept = &EnetHost::Intercept;
    if (options.maxPeersPerAddress > 0) _host->duplicatePeers = options.maxPeersPerAddress;
    _handshakeSeen.resize(_host->peerCount);
}

EnetHost::~EnetHost() {
    enet_host_flush(_host);
    for (const auto& [id, peer] : _peers) enet_peer_disconnect_now(peer, 0);
    enet_host_destroy(_host);
}

PeerId EnetHost::Connect(const std::string& host, std::uint16_t port, int timeoutMs) {
    const ENetAddress address = Resolve(host, port);
    ENetPeer* peer = enet_host_connect(_host, &address, ChannelCount, 0);
    if (!peer) throw std::runtime_error("No connection is free");
    SetTimeout(*peer, timeoutMs);
    return Register(*peer);
}

void EnetHost::Send(PeerId peer, std::span<const std::uint8_t> packet, Delivery delivery) {
    const auto found = _peers.find(peer);
    if (found == _peers.end()) return;
    const bool reliable = delivery == Delivery::Reliable;
    ENetPacket* queued = enet_packet_create(
        packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    if (enet_peer_send(found->second, reliable ? ReliableChannel : UnreliableChannel, queued) != 0)
        enet_packet_destroy(queued);
}

void EnetHost::Close(PeerId peer) {
    const auto found = _peers.find(peer);
    if (found == _peers.end()) return;
    enet_peer_disconnect_later(found->second, 0);
    Forget(peer);
}

bool EnetHost::Poll(IListener& listener) {
    if (_maxHandshakesPerAddress > 0) CountHandshakes();
    const Polling marked(*this);
    const auto deadline = std::chrono::steady_clock::now() + MaxPollTime;
    ENetEvent event;
    // A service call stops reading at an empty datagram as if the socket were empty, and at one that is too long or
    // that the socket reports an error for, so only the socket itself tells whether another call is needed. Each call
    // walks over every peer; datagrams that arrive after the socket was found empty wait for the next Poll, as they
    // would have a moment later.
    for (;;) {
        int result = enet_host_service(_host, &event, 0);
        for (; result > 0; result = enet_host_check_events(_host, &event)) Dispatch(listener, event);
        if (!SocketHoldsMore()) break;
        if (std::chrono::steady_clock::now() > deadline) {
            CountBytesSent();
            return false;
        }
    }
    CountBytesSent();
    return true;
}

void EnetHost::Dispatch(IListener& listener, const ENetEvent& event) {
    const PeerId peer = IdOf(*event.peer);
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        listener.OnConnected(Accept(*event.peer));
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
        if (peer != 0) listener.OnPacket(peer, {packet->data, packet->dataLength});
    } else if (peer != 0) {
        Forget(peer);
        listener.OnDisconnected(peer);
    }
}

void EnetHost::CountBytesSent() {
    _bytesSent += std::exchange(_host->totalSentData, 0) + DatagramHeaders * std::exchange(_host->totalSentPackets, 0);
}

void EnetHost::Flush() {
    enet_host_flush(_host);
}

std::uint16_t EnetHost::Port() const {
    return _host->address.port;
}

int EnetHost::RoundTripMs(PeerId peer) const {
    const auto found = _peers.find(peer);
    return found == _peers.end() ? 0 : static_cast<int>(found->second->roundTripTime);
}

std::size_t EnetHost::HalfMadeConnects() const {
    return static_cast<std::size_t>(
        std::count_if(_host->peers, _host->peers + _host->peerCount,
                      [](const ENetPeer& peer) { return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT; }));
}

PeerId EnetHost::Register(ENetPeer& peer) {
    _peers[++_lastPeer] = &peer;
    peer.data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(_lastPeer));
    return _lastPeer;
}

PeerId EnetHost::Accept(ENetPeer& peer) {
    SetTimeout(peer, _timeoutMs);
    // No throttle: it takes an uneven frame rate for congestion, and would drop the states that ships move by.
    enet_peer_throttle_configure(&peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
    return IdOf(peer) != 0 ? IdOf(peer) : Register(peer);
}

void EnetHost::Forget(PeerId peer) {
    _peers.extract(peer).mapped()->data = nullptr;
}

int EnetHost::Intercept(ENetHost* host, ENetEvent*) {
    return polling && polling->_host == host && !polling->AdmitsDatagram() ? 1 : 0;
}

void EnetHost::CountHandshakes() {
    ++_polls;
    _handshakes.clear();
    _handshakeCount = 0;
    _oldestHandshakes.clear();
    _nextToGiveUp = 0;
    for (std::size_t slot = 0; slot != _host->peerCount; ++slot) {
        ENetPeer& peer = _host->peers[slot];
        // Once the other side answers, Accept gives the peer its own time-out.
        if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) continue;
        ++_handshakes[peer.address.host];
        ++_handshakeCount;
        if (_handshakeTimeoutMs > 0) SetTimeout(peer, _handshakeTimeoutMs);
        auto& [connectId, since] = _handshakeSeen[slot];
        if (std::exchange(connectId, peer.connectID) != peer.connectID) since = _polls;
        _oldestHandshakes.emplace_back(&peer, peer.connectID);
    }
    std::ranges::stable_sort(_oldestHandshakes, {}, [this](const auto& handshake) {
        return _handshakeSeen[static_cast<std::size_t>(handshake.first - _host->peers)].second;
    });
}

bool EnetHost::AdmitsDatagram() {
    // Only a datagram addressed to no peer can open a connection.
    enet_uint16 peerId = 0;
    if (_host->receivedDataLength < sizeof peerId) return true;
    std::memcpy(&peerId, _host->receivedData, sizeof peerId);
    peerId = ENET_NET_TO_HOST_16(peerId) & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    if (peerId != ENET_PROTOCOL_MAXIMUM_PEER_ID) return true;

    // Counted until the next Poll, even when it repeats a connect that is already under way.
    std::size_t& fromThere = _handshakes[_host->receivedAddress.host];
    if (fromThere >= _maxHandshakesPerAddress) return false;
    // Many addresses at once can keep every slot busy: then a connect that has waited longest, most likely for an
    // answer that never comes, makes way, and a player's connect, which is answered within a round trip, gets through.
    if (_handshakeCount >= _maxHandshakes && !GiveUpOldestHandshake()) return false;
    ++fromThere;
    ++_handshakeCount;
    return true;
}

bool EnetHost::GiveUpOldestHandshake() {
    while (_nextToGiveUp != _oldestHandshakes.size()) {
        const auto [peer, connectId] = _oldestHandshakes[_nextToGiveUp++];
        if (peer->state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || peer->connectID != connectId) continue;
        if (const auto counted = _handshakes.find(peer->address.host);
            counted != _handshakes.end() && counted->second > 0)
            --counted->second;
        --_handshakeCount;
        enet_peer_reset(peer);
        return true;
    }
    return false;
}

bool EnetHost::SocketHoldsMore() const {
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    return enet_socket_wait(_host->socket, &condition, 0) == 0 && (condition & ENET_SOCKET_WAIT_RECEIVE) != 0;
}

}  // namespace Rooms
