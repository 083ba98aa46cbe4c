/*
 * Relays datagrams through a single socket that serves both directions. The client is pointed at
 * Port instead of the server, and whoever runs the test must keep calling Pump, as there is no
 * thread: nothing is received or sent between calls. Each call first takes in what has arrived,
 * dropping some, and then sends on what has waited long enough.
 */
#pragma once

#include <enet/enet.h>

#include <array>
#include <deque>
#include <vector>

#include "base/Clock.h"
#include "base/Random.h"

/// Stands between one client and a server on loopback, delaying and dropping datagrams in both directions. The delay
/// is reckoned on the clock given, which must outlive the relay.
class LossyRelay {
public:
    LossyRelay(std::uint16_t serverPort, int delayMs, float loss, const IClock& clock = RealClock())
        : _delayMs(delayMs), _loss(loss), _clock(clock) {
        enet_address_set_host(&_server, "127.0.0.1");
        // The port is still 0 here, so the system picks a free one. Only afterwards does `_server`
        // take the real server's port and become the address to send to.
        enet_socket_bind(_socket, &_server);
        // Without this, Pump would wait in its receive loop whenever nothing had arrived.
        enet_socket_set_option(_socket, ENET_SOCKOPT_NONBLOCK, 1);
        _server.port = serverPort;
    }
    ~LossyRelay() { enet_socket_destroy(_socket); }
    LossyRelay(const LossyRelay&) = delete;
    LossyRelay& operator=(const LossyRelay&) = delete;

    /// Datagrams that the client has sent, lost ones too.
    int FromClient() const { return _fromClient; }

    std::uint16_t Port() const {
        ENetAddress address{};
        enet_socket_get_address(_socket, &address);
        return address.port;
    }

    void Pump() {
        std::array<char, 4096> bytes;
        ENetBuffer buffer{bytes.data(), bytes.size()};
        ENetAddress from{};
        for (int size; (size = enet_socket_receive(_socket, &from, &buffer, 1)) > 0;) {
            const bool fromServer = from.port == _server.port;
            if (!fromServer) _client = from;
            if (!fromServer) ++_fromClient;
            // Comes after the counting, which is why lost datagrams are in FromClient.
            if (_random.Value() < _loss) continue;
            _held.push_back({_clock.Milliseconds() + _delayMs,
                             fromServer ? _client : _server,
                             {bytes.data(), bytes.data() + size}});
        }
        // One delay serves for all, so the queue is in order of due time and looking at its front
        // is enough. With a delay of 50, a datagram taken in at 1000 leaves at the first Pump from
        // 1050 on.
        for (; !_held.empty() && _held.front().due <= _clock.Milliseconds(); _held.pop_front()) {
            const ENetBuffer datagram{_held.front().bytes.data(), _held.front().bytes.size()};
            enet_socket_send(_socket, &_held.front().to, &datagram, 1);
        }
    }

private:
    static const IClock& RealClock() {
        // Static, because relays keep a reference to it.
        static const SystemClock clock;
        return clock;
    }

    struct Datagram {
        std::int64_t due;
        ENetAddress to;
        std::vector<char> bytes;
    };

    int _delayMs;
    float _loss;
    const IClock& _clock;
    // A fixed seed repeats the same run of draws each time.
    Random _random{5};
    ENetSocket _socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    ENetAddress _server{};
    ENetAddress _client{};
    std::deque<Datagram> _held;
    int _fromClient = 0;
};
