#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "server/rest/ConnectionLimits.h"

namespace Server {

/// How far one connection has come, as the share reads it when it must make room.
struct ConnectionProgress {
    using Clock = std::chrono::steady_clock;
    Clock::time_point since = Clock::now();
    /// Set once the client has sent a whole request.
    bool whole = false;
    /// Since when an answer has waited for the client to make room for more of it; unset while nothing waits.
    Clock::time_point stalledSince{};
};

/// Which connections the backend serves: each address its share, and all of them no more than the process may open.
/// Used on the one thread that serves the connections.
class ConnectionShare {
public:
    explicit ConnectionShare(const ConnectionLimits& limits);

    /// Counts a connection of that `AddressGroup` in, whose state the share reads through `progress` and which
    /// `giveUp` ends at once; otherwise answers why it may not be served. Both stay valid until `Release`.
    std::string Admit(uint64_t id, const std::string& group, const ConnectionProgress& progress,
                      std::function<void()> giveUp);
    void Release(uint64_t id);

    int Servable() const { return _servable; }

private:
    struct Open {
        std::string group;
        const ConnectionProgress* progress = nullptr;
        std::function<void()> giveUp;
    };
    /// The connection that may best be given up to make room for a new one, or `_open.end()`.
    std::map<uint64_t, Open>::iterator LeastUseful();

    const ConnectionLimits _limits;
    const int _servable;
    std::map<uint64_t, Open> _open;
    /// Open connections by `AddressGroup`.
    std::map<std::string, int> _perAddress;
    /// The most connections open at once since memory was last given back.
    size_t _openAtMost = 0;
};

}  // namespace Server
