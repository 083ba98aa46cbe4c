#pragma once

#include <chrono>
#include <cstddef>

namespace Server {

/// What one connection may cost the backend. A request that breaks a limit is answered with a 4xx and closed.
struct ConnectionLimits {
    /// From the connection's start to the end of the request, TLS handshake included; a slow or idle client is cut off
    /// then.
    std::chrono::milliseconds requestTime{10'000};
    /// From the first byte of an answer until the client has taken the last. One that is still unread then is thrown
    /// away, in the kernel's buffers too.
    std::chrono::milliseconds answerTime{10'000};
    /// The request line and the headers, together. Any one line of them takes at most 8 kB, the most that the library
    /// reads.
    size_t headBytes = 16 * 1024;
    size_t headers = 64;
    /// A body, as its Content-Length declares it or as its chunks add up.
    size_t bodyBytes = 16 * 1024;
    /// What the kernel holds of an answer that the client has yet to read; the rest waits until it does.
    int sendBuffer = 64 * 1024;
    /// Served at once; each holds a thread of its own, so that slow clients wait for nobody but themselves. Fewer when
    /// the process may not open as many descriptors and still keep `spareDescriptors` for its own work.
    int connections = 1024;
    int spareDescriptors = 128;
    /// Of those, how many one address may hold (a whole /64 for IPv6); 0 for no share, as behind a proxy, where every
    /// connection comes from the proxy.
    int perAddress = 128;
};

}  // namespace Server
