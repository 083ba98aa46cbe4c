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

/// The library's server, with each connection read through limits of our own: the library bounds neither the number
/// nor the size of the headers, and its time-out restarts with each byte. Speaks TLS itself when given a certificate.
class GuardedHttpServer final : public httplib::Server {
public:
    /// Throws when the certificate or the key cannot be used.
    GuardedHttpServer(ConnectionLimits limits, const std::filesystem::path& certificate,
                      const std::filesystem::path& key);
    ~GuardedHttpServer() override;

private:
    bool process_and_close_socket(socket_t socket) override;
    struct Open {
        std::string group;
        std::chrono::steady_clock::time_point since;
        /// Set once the client has sent a whole request.
        const std::atomic<bool>* whole = nullptr;
        /// Shut down to make room, and no longer counted.
        bool givenUp = false;
    };

    /// Counts the connection in; otherwise why it may not be served.
    std::string Admit(int socket, const std::string& group, const std::atomic<bool>& whole);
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
};

}  // namespace Server
