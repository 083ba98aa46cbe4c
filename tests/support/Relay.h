#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

/// Stands on loopback between a client and a backend that closes each connection after its answer, and carries each
/// request to the backend on a connection of its own. What becomes of each request is for `Route` to say. With
/// `keepAlive` the client's connection stays open from one request to the next, as proxies in front of a backend keep
/// it, so that the client's HTTP library may send a request again by itself when it dies; without, each connection
/// carries one request, and nothing is sent again but by the game.
class Relay {
public:
    enum class Fate {
        Pass,
        /// The backend serves it, and the client's connection is closed before a byte of the answer.
        LoseAnswer,
        /// The client's connection is closed at once, as when its time ran out; the backend never sees it.
        LoseRequest,
    };
    /// Decides, on the relay's own threads, from a request's whole text.
    using Route = std::function<Fate(const std::string& request)>;

    Relay(int backendPort, Route route, bool keepAlive)
        : _backendPort(backendPort),
          _route(std::move(route)),
          _keepAlive(keepAlive),
          _listener(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_listener, 64) != 0 ||
            getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("The relay cannot listen");
        _port = ntohs(address.sin_port);
        _accepting = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                pollfd one{.fd = _listener, .events = POLLIN, .revents = 0};
                if (poll(&one, 1, 50) <= 0) continue;
                const int client = accept(_listener, nullptr, nullptr);
                if (client >= 0) _serving.emplace_back([this, client] { Serve(client); });
            }
        });
    }
    ~Relay() {
        _accepting.request_stop();
        _accepting.join();
        close(_listener);
    }
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    int Port() const { return _port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

    /// Whether the request's path, without its leading "/", starts with `path`.
    static bool PathStarts(const std::string& request, std::string_view path) {
        const size_t at = request.find(' ') + 2;
        return at < request.size() && request.compare(at, path.size(), path) == 0;
    }
    static std::string Body(const std::string& request) {
        const size_t at = request.find("\r\n\r\n");
        return at == std::string::npos ? std::string() : request.substr(at + 4);
    }
    /// The value of a header of the request's head, whatever the case of its name; empty when it has none.
    static std::string HeaderValue(const std::string& request, std::string_view name) {
        const std::string head = request.substr(0, request.find("\r\n\r\n"));
        for (size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2)) {
            const size_t end = std::min(head.find("\r\n", at + 2), head.size());
            const std::string_view line(head.data() + at + 2, end - at - 2);
            const size_t colon = line.find(':');
            if (colon != name.size() || !SameLetters(line.substr(0, colon), name)) continue;
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
            return std::string(value);
        }
        return {};
    }

    /// Passes a request on to the backend and gives its whole answer; empty when it could not be reached.
    std::string Forward(const std::string& request) const {
        const int backend = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<uint16_t>(_backendPort)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        std::string answer;
        if (connect(backend, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            send(backend, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
            char buffer[4096];
            for (ssize_t got; Readable(backend) && (got = recv(backend, buffer, sizeof buffer, 0)) > 0;)
                answer.append(buffer, static_cast<size_t>(got));
        }
        close(backend);
        return answer;
    }

private:
    static bool SameLetters(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        }
        return true;
    }
    static bool Readable(int socket) {
        pollfd one{.fd = socket, .events = POLLIN, .revents = 0};
        return poll(&one, 1, 60'000) > 0;  // Only keeps a broken test from hanging.
    }

    void Serve(int client) {
        for (std::string waiting;;) {
            const std::string request = NextRequest(client, waiting);
            if (request.empty()) break;
            const Fate fate = _route(request);
            if (fate == Fate::LoseRequest) break;
            std::string answer = Forward(request);
            if (fate == Fate::LoseAnswer) break;
            if (_keepAlive) {
                if (const size_t close = answer.find("Connection: close\r\n"); close != std::string::npos)
                    answer.replace(close, 19, "Connection: keep-alive\r\n");
            }
            if (send(client, answer.data(), answer.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(answer.size()) ||
                !_keepAlive)
                break;
        }
        close(client);
    }

    /// A whole request, head and body; empty once the client has closed the connection.
    static std::string NextRequest(int client, std::string& waiting) {
        for (;;) {
            const size_t headEnd = waiting.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                const std::string length = HeaderValue(waiting.substr(0, headEnd), "Content-Length");
                const size_t whole = headEnd + 4 + (length.empty() ? 0 : std::stoul(length));
                if (waiting.size() >= whole) {
                    std::string request = waiting.substr(0, whole);
                    waiting.erase(0, whole);
                    return request;
                }
            }
            char buffer[4096];
            const ssize_t got = Readable(client) ? recv(client, buffer, sizeof buffer, 0) : 0;
            if (got <= 0) return {};
            waiting.append(buffer, static_cast<size_t>(got));
        }
    }

    const int _backendPort;
    const Route _route;
    const bool _keepAlive;
    const int _listener;
    int _port = 0;
    std::vector<std::jthread> _serving;  // Touched only by the accepting thread, and joined after it.
    std::jthread _accepting;
};
