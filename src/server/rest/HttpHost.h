#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "server/rest/ConnectionLimits.h"
#include "server/rest/Request.h"

namespace httplib {
class Server;
}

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

/// Listens for HTTP requests and hands them to one function, from several threads. Stops when destroyed.
class HttpHost {
public:
    /// Throws when the port or the certificate cannot be had.
    HttpHost(const HttpHostOptions& options, Transport handler);
    ~HttpHost();

    int Port() const { return _port; }

private:
    void Route(Transport handler, const HttpHostOptions& options);
    void Bind(const HttpHostOptions& options);

    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _thread;
};

}  // namespace Server
