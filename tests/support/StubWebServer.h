#pragma once

#include <httplib.h>

#include <thread>

/// A web server on loopback that gives every request the answer of one function, on threads of its own.
class StubWebServer {
public:
    explicit StubWebServer(const httplib::Server::Handler& answer) {
        _server.Get(".*", answer).Post(".*", answer);
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~StubWebServer() {
        _server.stop();
        _thread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};
