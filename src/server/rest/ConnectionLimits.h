#pragma once

#include <chrono>
#include <cstddef>

namespace Server {

/// What one connection may cost the backend. A request that breaks a limit is answered with a 4xx and closed.
struct ConnectionLimits {
    /// From the connection's start to the end of the request, TLS handshake included; a slow or idle client is cut off
    /// then.
    std::chrono::milliseconds requestTime{10'000};
    /// For writing the answer.
    std::chrono::milliseconds answerTime{10'000};
    /// The request line and the headers, together.
    size_t headBytes = 16 * 1024;
    size_t headers = 64;
    /// Served at once; each holds a thread of its own, so that slow clients wait for nobody but themselves.
    int connections = 1024;
};

}  // namespace Server
