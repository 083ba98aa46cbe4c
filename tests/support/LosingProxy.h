#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "support/Relay.h"

/// Stands on loopback between the game and its backend, with one connection for each request as the backend keeps
/// them, so that no kept-alive connection lets the game's HTTP library send a request again by itself. It passes every
/// request on as it comes, but the first one that `Lose` picks (or each of them) loses its way:
/// - `Loss::Answer`: the backend serves it, and the game's connection is closed before a byte of the answer;
/// - `Loss::Request`: the game's connection is closed at once, as when its time ran out, and the request reaches the
///   backend only at `Deliver`, as one held on the way would.
class LosingProxy {
public:
    enum class Loss { Answer, Request };

    explicit LosingProxy(int backendPort)
        : _relay(backendPort, [this](const std::string& request) { return Route(request); }, false) {}

    std::string Url() const { return _relay.Url(); }

    /// The next request whose path starts with `path` and whose body holds `bodyPart` is lost as `loss` says; with
    /// `every`, each one that comes from now on.
    void Lose(std::string path, std::string bodyPart, Loss loss, bool every = false) {
        const std::scoped_lock lock(_mutex);
        _path = std::move(path);
        _bodyPart = std::move(bodyPart);
        _loss = loss;
        _picking = true;
        _every = every;
    }
    /// Whether a picked request has been lost.
    bool Lost() const { return _lost; }
    /// How many requests of this method and path (without its leading "/" and its query) have come so far.
    int Came(const std::string& method, const std::string& path) const {
        const std::scoped_lock lock(_mutex);
        const auto found = _came.find(method + " /" + path);
        return found == _came.end() ? 0 : found->second;
    }
    /// Passes the request kept by `Loss::Request` on to the backend, and gives its answer's status line.
    std::string Deliver() {
        std::string kept;
        {
            const std::scoped_lock lock(_mutex);
            kept = std::exchange(_kept, {});
        }
        if (kept.empty()) return {};
        const std::string answer = _relay.Forward(kept);
        return answer.substr(0, answer.find("\r\n"));
    }

private:
    Relay::Fate Route(const std::string& request) {
        const std::scoped_lock lock(_mutex);
        const std::string line = request.substr(0, request.find(' ', request.find(' ') + 1));
        ++_came[line.substr(0, line.find('?'))];
        const bool lose =
            _picking && Relay::PathStarts(request, _path) && Relay::Body(request).find(_bodyPart) != std::string::npos;
        if (!lose) return Relay::Fate::Pass;
        _picking = _every;
        _lost = true;
        if (_loss == Loss::Answer) return Relay::Fate::LoseAnswer;
        _kept = request;
        return Relay::Fate::LoseRequest;
    }

    mutable std::mutex _mutex;
    std::string _path;
    std::string _bodyPart;
    Loss _loss{};
    bool _picking = false;
    bool _every = false;
    std::atomic<bool> _lost = false;
    std::string _kept;
    /// Request lines, by method and path.
    std::map<std::string, int> _came;
    Relay _relay;  // Last: its threads use the members above.
};
