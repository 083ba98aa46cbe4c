#pragma once

#include "server/rest/Request.h"

namespace Server {

/// Reaches the backend at an http or https address, with a connection for each request. Certificates are validated.
/// Safe on any thread.
Transport HttpTransport(const std::string& url);

}  // namespace Server
