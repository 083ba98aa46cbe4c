#pragma once

#include <httplib.h>

#include "server/rest/ConnectionLimits.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

namespace Server {

/// How far a connection has come, as its own thread sees it and the server reads it when it must make room.
struct ConnectionProgress {
    /// Set once the client has sent a whole request.
    std::atomic<bool> whole = false;
    /// Since when an answer has waited for the client to make room for more of it, in the steady clock's ticks; 0
    /// while nothing waits.
    std::atomic<std::chrono::steady_clock::rep> stalledSince = 0;
    /// Set when the server has shut the connection down to make room: nothing more is sent on it.
    std::atomic<bool> givenUp = false;
};

/// The library's server, with each connection read through limits of our own: the library bounds neither the number
/// of the headers nor their size together, refuses a line longer than it reads without saying why, and its time-out
/// restarts with each byte. Speaks TLS itself when given a certificate.
class GuardedHttpServer final : public httplib::Server {
public:
    /// Throws when the certificate or the key cannot be used.
    GuardedHttpServer(ConnectionLimits limits, const std::filesystem::path& certificate,
                      const std::filesystem::path& key);
    ~GuardedHttpServer() override;

private:
    bool process_and_close_socket(socket_t socket) override;
    using Clock = std::chrono::steady_clock;
    struct Open {
        std::string group;
        Clock::time_point since;
        ConnectionProgress* progress = nullptr;
        /// Shut down to make room, and no longer counted.
        bool givenUp = false;
    };

    /// Counts the connection in; otherwise why it may not be served.
    std::string Admit(int socket, const std::string& group, ConnectionProgress& progress);
    /// The connection that may best be given up to make room for a new one, or `_open.end()`.
    std::map<int, Open>::iterator LeastUseful();
    void Release(int socket);

    const ConnectionLimits _limits;
    const int _servable;
    struct ssl_ctx_st* _tls = nullptr;
    std::atomic<bool> _stopping = false;
    std::mutex _openMutex;
    /// Ended when the server stops, so that it need not wait for their time to run out.
    std::map<int, Open> _open;
    int _givenUp = 0;
    /// Open connections by `AddressGroup`.
    std::map<std::string, int> _perAddress;
    /// The most connections open at once since memory was last given back.
    size_t _openAtMost = 0;
};

}  // namespace Server
