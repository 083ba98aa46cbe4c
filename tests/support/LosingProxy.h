#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

/// Stands on loopback between the game and its backend, with one connection for each request as the backend keeps
/// them, so that no kept-alive connection lets the game's HTTP library send a request again by itself. It passes every
/// request on as it comes, but the first one that `Lose` picks loses its way:
/// - `Loss::Answer`: the backend serves it, and the game's connection is closed before a byte of the answer;
/// - `Loss::Request`: the game's connection is closed at once, as when its time ran out, and the request reaches the
///   backend only at `Deliver`, as one held on the way would.
class LosingProxy {
public:
    enum class Loss { Answer, Request };

    explicit LosingProxy(int backendPort) : _backendPort(backendPort), _listener(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_listener, 64) != 0 ||
            getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("The proxy cannot listen");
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
    ~LosingProxy() {
        _accepting.request_stop();
        _accepting.join();
        close(_listener);
    }
    LosingProxy(const LosingProxy&) = delete;
    LosingProxy& operator=(const LosingProxy&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

    /// The next request whose path starts with `path` and whose body holds `bodyPart` is lost as `loss` says.
    void Lose(std::string path, std::string bodyPart, Loss loss) {
        const std::scoped_lock lock(_mutex);
        _path = std::move(path);
        _bodyPart = std::move(bodyPart);
        _loss = loss;
        _picking = true;
    }
    /// Whether the picked request has been lost.
    bool Lost() const { return _lost; }
    /// Passes the request kept by `Loss::Request` on to the backend, and gives its answer's status line.
    std::string Deliver() {
        std::string kept;
        {
            const std::scoped_lock lock(_mutex);
            kept = std::exchange(_kept, {});
        }
        if (kept.empty()) return {};
        const std::string answer = Forward(kept);
        return answer.substr(0, answer.find("\r\n"));
    }

private:
    static bool Readable(int socket) {
        pollfd one{.fd = socket, .events = POLLIN, .revents = 0};
        return poll(&one, 1, 60'000) > 0;  // Only keeps a broken test from hanging.
    }

    void Serve(int client) {
        const std::string request = WholeRequest(client);
        if (request.empty()) return static_cast<void>(close(client));
        bool lose = false;
        Loss loss{};
        {
            const std::scoped_lock lock(_mutex);
            const size_t pathAt = request.find(' ') + 2;
            const size_t bodyAt = request.find("\r\n\r\n");
            lose = _picking && request.compare(pathAt, _path.size(), _path) == 0 &&
                   request.find(_bodyPart, bodyAt) != std::string::npos;
            if (lose) {
                _picking = false;
                loss = _loss;
                if (loss == Loss::Request) _kept = request;
            }
        }
        if (lose && loss == Loss::Request) {
            _lost = true;
            return static_cast<void>(close(client));
        }
        const std::string answer = Forward(request);
        if (lose) {
            _lost = true;
            return static_cast<void>(close(client));
        }
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
    }

    /// Head and body; empty when the client closed the connection first.
    static std::string WholeRequest(int client) {
        std::string waiting;
        for (;;) {
            const size_t headEnd = waiting.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                size_t length = 0;
                const std::string head = waiting.substr(0, headEnd);
                for (size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2)) {
                    const size_t colon = head.find(':', at);
                    std::string name = head.substr(at + 2, colon == std::string::npos ? 0 : colon - at - 2);
                    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    if (name == "content-length") length = std::stoul(head.substr(colon + 1));
                }
                if (waiting.size() >= headEnd + 4 + length) return waiting;
            }
            char buffer[4096];
            const ssize_t got = Readable(client) ? recv(client, buffer, sizeof buffer, 0) : 0;
            if (got <= 0) return {};
            waiting.append(buffer, static_cast<size_t>(got));
        }
    }

    /// The backend closes each connection after its answer.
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

    const int _backendPort;
    const int _listener;
    int _port = 0;
    std::mutex _mutex;
    std::string _path;
    std::string _bodyPart;
    Loss _loss{};
    bool _picking = false;
    std::atomic<bool> _lost = false;
    std::string _kept;
    std::vector<std::jthread> _serving;  // Touched only by the accepting thread, and joined after it.
    std::jthread _accepting;
};
