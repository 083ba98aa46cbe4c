#pragma once

#include <atomic>
#include <thread>

#include "server/rooms/RoomService.h"

namespace Server {

struct RoomServerOptions {
    std::string address = "127.0.0.1";  // "0.0.0.0" listens on every interface.
    std::uint16_t port = 0;             // 0 takes a free one.
    std::size_t maxConnections = 2048;
    /// Connects from one address that may be half made at once: enough for a household or a club that all start a
    /// battle together. Each is given up after a few seconds.
    std::size_t maxHandshakesPerAddress = 8;
    /// Connections that one address may hold, half made or not: that household or club, and some that are closing.
    std::size_t maxConnectionsPerAddress = 16;
    std::optional<std::uint64_t> seed;  // For battles that repeat.
    int maxMatchSeconds = DefaultMaxMatchSeconds;
    RoomTestSetup test;
};

/// Serves rooms over UDP, on a thread of its own, for as long as it lives.
class RoomServer {
public:
    /// Throws when the port cannot be opened. The backend and the clock must outlive the server, and are called on
    /// its thread.
    RoomServer(const RoomServerOptions& options, IBattleBackend& backend, const IClock& clock);

    std::uint16_t Port() const { return _port; }
    int RoomCount() const { return _roomCount; }
    /// To all players so far, with the IP and UDP headers.
    std::uint64_t BytesSent() const { return _bytesSent; }
    /// Connects that the server has answered and that are not yet finished, as of its last poll.
    std::size_t HalfMadeConnects() const { return _halfMadeConnects; }

private:
    void Run(std::stop_token stop);

    Rooms::EnetHost _host;
    RoomService _service;
    std::uint16_t _port;
    std::atomic<int> _roomCount = 0;
    std::atomic<std::uint64_t> _bytesSent = 0;
    std::atomic<std::size_t> _halfMadeConnects = 0;
    std::jthread _thread;  // Last, so that it ends before the rest.
};

}  // namespace Server
