#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace Rooms {

/// Names one connection of a host. Never used twice.
using PeerId = std::uint64_t;

enum class Delivery { Reliable, Unreliable };

/// The sending side of a set of connections. Both calls do nothing for a peer that is gone.
class ITransport {
public:
    virtual ~ITransport() = default;
    virtual void Send(PeerId peer, std::span<const std::uint8_t> packet, Delivery delivery) = 0;
    /// Ends a connection once its queued packets are through.
    virtual void Close(PeerId peer) = 0;
};

/// One UDP socket with its ENet connections, for a client or a server. Use it from one thread at a time.
class EnetHost final : public ITransport {
public:
    /// Hears what Poll finds. It may call the host back.
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnConnected(PeerId peer) = 0;
        virtual void OnPacket(PeerId peer, std::span<const std::uint8_t> packet) = 0;
        /// Also for a connection that never came up; not for one that was closed from this side.
        virtual void OnDisconnected(PeerId peer) = 0;
    };

    struct Options {
        std::string listenAddress;     // Empty for a client.
        std::uint16_t listenPort = 0;  // 0 for any free one, outside the ephemeral range (base/ListenPorts.h).
        std::size_t maxPeers = 1;
        std::size_t maxPacketSize = 0;  // Longer ones are neither sent nor accepted.
        int timeoutMs = 0;              // How long a peer may leave something unanswered.
        int mtu = 1200;
        /// For a server: how many connects may be half made at once from one address (0 for any number), and for how
        /// long each. Together they take at most a quarter of the peers, so that most are left for finished ones; when
        /// those are taken, a new connect takes the place of the oldest.
        std::size_t maxHandshakesPerAddress = 0;
        int handshakeTimeoutMs = 0;
        /// For a server: how many connections one address may hold, half made or finished (0 for any number). A
        /// connect beyond them goes unanswered.
        std::size_t maxPeersPerAddress = 0;
    };

    /// Throws when the socket cannot be opened.
    explicit EnetHost(const Options& options);
    /// Tells every peer, without waiting for them.
    ~EnetHost() override;
    EnetHost(const EnetHost&) = delete;
    EnetHost& operator=(const EnetHost&) = delete;

    /// Throws for a name that does not resolve.
    PeerId Connect(const std::string& host, std::uint16_t port, int timeoutMs);
    void Send(PeerId peer, std::span<const std::uint8_t> packet, Delivery delivery) override;
    void Close(PeerId peer) override;

    /// Sends what is queued and reports what has come, without waiting: all that the socket holds, unless that takes
    /// more than a few milliseconds. Returns false when it stopped before the socket was empty.
    bool Poll(IListener& listener);
    void Flush();

    std::uint16_t Port() const;
    int RoundTripMs(PeerId peer) const;
    /// Connects that this side has answered and that wait for the other side to finish them.
    std::size_t HalfMadeConnects() const;
    /// With the IP and UDP headers.
    std::uint64_t BytesSent() const { return _bytesSent; }

private:
    PeerId Register(_ENetPeer& peer);
    PeerId Accept(_ENetPeer& peer);
    void Forget(PeerId peer);
    void Dispatch(IListener& listener, const _ENetEvent& event);
    void CountBytesSent();
    /// Sees each datagram before the library does. Returns 1 to drop it.
    static int Intercept(_ENetHost* host, _ENetEvent* event);
    /// Counts the half-made connects anew, oldest first, and hurries them.
    void CountHandshakes();
    bool AdmitsDatagram();
    /// Makes room for a connect. False when there is none to give up.
    bool GiveUpOldestHandshake();
    bool SocketHoldsMore() const;

    _ENetHost* _host = nullptr;
    int _timeoutMs;
    std::size_t _maxHandshakesPerAddress;
    std::size_t _maxHandshakes;
    int _handshakeTimeoutMs;
    std::unordered_map<std::uint32_t, std::size_t> _handshakes;  // By IPv4 address.
    std::size_t _handshakeCount = 0;
    std::uint64_t _polls = 0;
    /// For each peer slot: the connect under way in it, and the poll that first saw it.
    std::vector<std::pair<std::uint32_t, std::uint64_t>> _handshakeSeen;
    /// The half-made connects of this poll, oldest first, with the id that tells whether each is still the same.
    std::vector<std::pair<_ENetPeer*, std::uint32_t>> _oldestHandshakes;
    std::size_t _nextToGiveUp = 0;
    std::map<PeerId, _ENetPeer*> _peers;
    PeerId _lastPeer = 0;
    std::uint64_t _bytesSent = 0;
};

}  // namespace Rooms
