#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/Clock.h"

/// Stands on loopback between the game and its backend and passes every request on as it comes. The answer of the
/// one request that `Hold` picks is kept back once the backend has given it, until `Release`: the backend has done
/// what it asked while the game has not heard. Those that `Refuse` picks are answered 500 and never passed on, as a
/// backend with a full disk would answer them.
class HoldingProxy {
public:
    using Pick = std::function<bool(const httplib::Request&)>;
    /// A request that came, and the time of the clock given at the start when it came.
    struct Came {
        std::string method;
        std::string path;
        std::int64_t milliseconds = 0;
    };

    explicit HoldingProxy(int backendPort, const IClock* clock = nullptr) : _backendPort(backendPort), _clock(clock) {
        const auto pass = [this](const httplib::Request& in, httplib::Response& out) { Pass(in, out); };
        _server.Get(".*", pass).Post(".*", pass);
        // A connection kept open holds one of the server's threads: the static data comes in dozens side by side.
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~HoldingProxy() {
        Release();
        _server.stop();
        _thread.join();
    }
    HoldingProxy(const HoldingProxy&) = delete;
    HoldingProxy& operator=(const HoldingProxy&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

    /// Holds the answer of the next request that `pick` chooses.
    void Hold(Pick pick) {
        const std::scoped_lock lock(_mutex);
        _pick = std::move(pick);
        _holding = false;
        _released = false;
    }
    /// Whether, within `seconds` of real time, the backend has answered the request that is held.
    [[nodiscard]] bool AwaitHeld(double seconds = 10) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _holding; });
    }
    void Release() {
        const std::scoped_lock lock(_mutex);
        _released = true;
        _changed.notify_all();
    }
    /// Until it is called again with nothing.
    void Refuse(Pick pick) {
        const std::scoped_lock lock(_mutex);
        _refuse = std::move(pick);
    }
    /// Every request so far, in the order they came.
    std::vector<Came> Requests() const {
        const std::scoped_lock lock(_mutex);
        return _came;
    }

private:
    void Pass(const httplib::Request& in, httplib::Response& out) {
        {
            const std::scoped_lock lock(_mutex);
            _came.push_back({in.method, in.path, _clock ? _clock->Milliseconds() : 0});
            if (_refuse && _refuse(in)) {
                out.status = 500;
                out.set_content("The disk is full", "text/plain");
                return;
            }
        }
        httplib::Headers headers;
        for (const auto& [name, value] : in.headers) {
            const bool own = name == "Host" || name == "Content-Length" || name == "Content-Type" ||
                             name.starts_with("REMOTE_") || name.starts_with("LOCAL_");
            if (!own) headers.emplace(name, value);
        }
        httplib::Client backend("127.0.0.1", _backendPort);
        const auto answer = in.method == "GET"
                                ? backend.Get(in.path, headers)
                                : backend.Post(in.path, headers, in.body, in.get_header_value("Content-Type"));
        if (!answer) {
            out.status = 502;
            return;
        }
        out.status = answer->status;
        out.set_content(answer->body, answer->get_header_value("Content-Type"));

        std::unique_lock lock(_mutex);
        if (!_pick || !_pick(in)) return;
        _pick = nullptr;
        _holding = true;
        _changed.notify_all();
        _changed.wait(lock, [this] { return _released; });
    }

    int _backendPort;
    const IClock* _clock;
    httplib::Server _server;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    Pick _pick;
    Pick _refuse;
    std::vector<Came> _came;
    bool _holding = false;
    bool _released = false;
    std::thread _thread;
};
