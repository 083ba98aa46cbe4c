/*
 * Builds a function that carries each Request to the backend over HTTP or HTTPS and brings back a
 * Response. The address is split once, and the returned function holds its own copies of the two
 * parts. Each call makes a new client, so calls share no connection or other changing state.
 */
#include "server/rest/HttpTransport.h"

#include <httplib.h>

namespace Server {

Transport HttpTransport(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) throw std::runtime_error("A backend's address starts with http:// or https://");
    const std::string origin = url.substr(0, url.find('/', scheme + 3));
    const std::string prefix = url.substr(origin.size()) + (url.ends_with('/') ? "" : "/");

    return [origin, prefix](const Request& request) -> Response {
        constexpr std::chrono::seconds Timeout(10);
        httplib::Client client(origin);
        client.set_connection_timeout(Timeout);
        client.set_read_timeout(Timeout);
        client.set_tcp_nodelay(true);
        client.set_bearer_token_auth(request.bearer);
        httplib::Headers headers;
        if (!request.idempotencyKey.empty()) headers.emplace("Idempotency-Key", request.idempotencyKey);
        if (!request.correlationId.empty()) headers.emplace("x-correlation-id", request.correlationId);
        if (!request.offlinePermit.empty()) headers.emplace("Offline-Permit", request.offlinePermit);
        const std::string path = prefix + request.path;
        const auto answer = request.method == "GET"
                                ? client.Get(path, headers)
                                : client.Post(path, headers, request.body, "application/octet-stream");
        // Status 0 means that no HTTP answer came, and the body then holds the error's text.
        return answer ? Response{answer->status, answer->body} : Response{0, httplib::to_string(answer.error())};
    };
}

}  // namespace Server
