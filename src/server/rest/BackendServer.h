#pragma once

#include "server/rest/HttpHost.h"
#include "server/rest/RestApi.h"

namespace Server {

/// The backend, listening from its construction to its destruction.
class BackendServer {
public:
    BackendServer(RestApiOptions options, const HttpHostOptions& address, const IClock& clock)
        : _api(std::move(options), clock),
          _host(address, [this](const Request& request) { return _api.Handle(request); }) {}

    RestApi& Api() { return _api; }
    int Port() const { return _host.Port(); }

private:
    RestApi _api;
    HttpHost _host;
};

}  // namespace Server
