#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "server/rest/ConnectionLimits.h"
#include "server/rest/Request.h"

namespace Server {

struct HttpHostOptions {
    std::string host = "127.0.0.1";
    /// 0 for any free port, outside the ephemeral range (base/ListenPorts.h).
    int port = 0;
    /// Both set: HTTPS.
    std::filesystem::path certificate, key;
    ConnectionLimits limits;
    /// Every connection comes from a proxy, which names the client last in X-Forwarded-For.
    bool behindProxy = false;
};

/// Listens for HTTP requests and hands them to one function, from several threads. One thread reads and writes
/// every connection, each through one `RequestReader` and within `ConnectionLimits`, and serves one request on each;
/// the function runs on a few threads of its own. Stops when destroyed.
class HttpHost {
public:
    /// Throws when the port or the certificate cannot be had.
    HttpHost(const HttpHostOptions& options, Transport handler);
    ~HttpHost();

    int Port() const;

private:
    struct Serving;
    std::unique_ptr<Serving> _serving;
};

}  // namespace Server
