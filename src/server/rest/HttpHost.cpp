#include "server/rest/HttpHost.h"

#include <fmt/format.h>
#include "base/ListenPorts.h"
#include "base/Strings.h"
#include "server/rest/ClientAddress.h"
#include "server/rest/GuardedHttpServer.h"

namespace Server {
namespace {

constexpr int Backlog = 512;
constexpr char IdempotencyHeader[] = "Idempotency-Key";
/// What one write of a shared answer hands the connection: about what the kernel takes of it at a time.
constexpr size_t SharedChunkBytes = 64 * 1024;
constexpr char OfflinePermitHeader[] = "Offline-Permit";
constexpr char CorrelationHeader[] = "x-correlation-id";

std::string WithoutPort(const std::string& authority) {
    return authority.ends_with(']') ? authority : authority.substr(0, authority.rfind(':'));
}

/// The library keeps each line of a header apart, in the order they came.
std::string ClientOf(const httplib::Request& in, bool behindProxy) {
    constexpr char Forwarded[] = "X-Forwarded-For";
    const size_t lines = behindProxy ? in.get_header_value_count(Forwarded) : 0;
    const std::string named = lines > 0 ? ForwardedClient(in.get_header_value(Forwarded, lines - 1)) : "";
    return AddressGroup(named.empty() ? in.remote_addr : named);
}

/// "gzip" among the codings that the client takes, with no weight of 0.
bool AcceptsGzip(const httplib::Request& in) {
    for (const auto& coding : Strings::Split(in.get_header_value("Accept-Encoding"), ',')) {
        const auto parts = Strings::Split(coding, ';');
        if (parts.empty() || Strings::ToLower(Strings::Trim(parts[0])) != "gzip") continue;
        const bool refused = parts.size() > 1 && Strings::Trim(parts[1]).starts_with("q=0") &&
                             Strings::Trim(parts[1]).find_first_not_of("q=0.") == std::string_view::npos;
        return !refused;
    }
    return false;
}

void Answer(const Transport& handler, const httplib::Request& in, std::string body, httplib::Response& out,
            bool behindProxy) {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string authorization = in.get_header_value("Authorization");
    const Response response = handler({
        .method = in.method,
        .path = in.path.substr(in.path.starts_with('/') ? 1 : 0),
        .bearer = authorization.starts_with(Scheme) ? authorization.substr(Scheme.size()) : "",
        .body = std::move(body),
        .host = WithoutPort(in.get_header_value("Host")),
        .idempotencyKey = in.get_header_value(IdempotencyHeader),
        .correlationId = in.get_header_value(CorrelationHeader),
        .offlinePermit = in.get_header_value(OfflinePermitHeader),
        .from = ClientOf(in, behindProxy),
    });
    out.status = response.status;
    if (response.retryAfterSeconds > 0) out.set_header("Retry-After", std::to_string(response.retryAfterSeconds));
    const std::string& text = response.Text();
    const char* type = text.starts_with('{') || text.starts_with('[') ? "application/json" : "text/plain";
    if (!response.shared || text.empty()) return out.set_content(text, type);

    // Written straight from the one shared copy, as fast as the client takes it; packed once, not for each client.
    const bool packed = AcceptsGzip(in);
    const std::string& sent = packed ? response.shared->gzip : text;
    if (packed) out.set_header("Content-Encoding", "gzip");
    out.set_header("Vary", "Accept-Encoding");
    out.set_content_provider(
        sent.size(), type,
        [shared = response.shared, bytes = sent.data()](size_t offset, size_t length, httplib::DataSink& sink) {
            return sink.write(bytes + offset, std::min(length, SharedChunkBytes));
        });
}

}  // namespace

HttpHost::HttpHost(const HttpHostOptions& options, Transport handler)
    : _server(std::make_unique<GuardedHttpServer>(options.limits, options.certificate, options.key)) {
    _server->set_payload_max_length(options.limits.bodyBytes);
    // No answer of ours is worth fetching in parts, and several ranges, overlapping, would each repeat it: one range
    // is ignored, and more are refused. The library applies them to any answer, a refusal too, unless they are
    // dropped; it keeps the request itself as a changeable local and lends its handlers a const view.
    _server->set_pre_routing_handler([](const httplib::Request& in, httplib::Response& out) {
        const bool several = in.ranges.size() > 1;
        const_cast<httplib::Request&>(in).ranges.clear();
        if (!several) return httplib::Server::HandlerResponse::Unhandled;
        out.status = 416;
        out.set_content("Only whole answers are served, not several ranges of one", "text/plain");
        return httplib::Server::HandlerResponse::Handled;
    });
    Route(std::move(handler), options);
    Bind(options);

    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();  // Until then `stop` would be ignored.
}

HttpHost::~HttpHost() {
    _server->stop();
    _thread.join();
}

void HttpHost::Route(Transport handler, const HttpHostOptions& options) {
    const bool proxied = options.behindProxy;
    _server->Get(".*", [handler, proxied](const httplib::Request& in, httplib::Response& out) {
        Answer(handler, in, {}, out, proxied);
    });

    // The library's own limit does not hold for chunked or compressed bodies.
    _server->Post(".*", [handler, proxied, most = options.limits.bodyBytes](
                            const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
        std::string body;
        const bool hasBody = in.has_header("Content-Length") || in.has_header("Transfer-Encoding");
        const auto append = [&](const char* data, size_t size) { return body.append(data, size).size() <= most; };
        if (in.is_multipart_form_data()) {
            out.status = Refusal::BadRequest;
        } else if (hasBody && !read(append)) {
            out.status = Refusal::TooLarge;
        } else {
            Answer(handler, in, std::move(body), out, proxied);
        }
    });
}

void HttpHost::Bind(const HttpHostOptions& options) {
    // Replaces the library's SO_REUSEPORT, with which a second server would silently share the port.
    const auto listener = std::make_shared<int>(-1);
    _server->set_socket_options([listener](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listener = socket;
    });

    if (options.port != 0) {
        if (_server->bind_to_port(options.host, options.port)) _port = options.port;
    } else {
        for (const uint16_t port : ListenPortsToTry()) {
            _port = port == 0 ? _server->bind_to_any_port(options.host)
                              : (_server->bind_to_port(options.host, port) ? port : -1);
            if (_port > 0) break;
        }
    }
    if (_port <= 0)
        throw std::runtime_error(
            fmt::format("Cannot listen on {}:{}: is the port in use?", options.host, options.port));

    // The library queues 5 connections, and a starting game opens one for each collection.
    listen(*listener, Backlog);
}

}  // namespace Server
