#include "server/rest/GuardedHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Server {
namespace {

using Clock = std::chrono::steady_clock;

/// True when `events` came before `deadline`.
bool WaitFor(int socket, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd one{.fd = socket, .events = events, .revents = 0};
        const int ready = poll(&one, 1, static_cast<int>(left));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

void PeerOrLocal(int socket, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    const int got = peer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size)
                         : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    if (got != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

/// One connection, plain or TLS, on a non-blocking socket. Reading stops at the request's deadline, and at the end of a
/// head that is too large, which is then answered here.
class BoundedStream final : public httplib::Stream {
public:
    BoundedStream(int socket, SSL* tls, const ConnectionLimits& limits)
        : _socket(socket), _tls(tls), _limits(limits), _deadline(Clock::now() + limits.requestTime) {}

    /// The TLS handshake, within the request's time.
    bool Accept() {
        for (;;) {
            const int done = SSL_accept(_tls);
            if (done == 1) return true;
            if (!WaitForTls(SSL_get_error(_tls, done), _deadline)) return false;
        }
    }

    bool is_readable() const override {
        return !_buffered.empty() || (_tls && SSL_pending(_tls) > 0) || WaitFor(_socket, POLLIN, _deadline);
    }
    bool is_writable() const override {
        return !_refused && WaitFor(_socket, POLLOUT, Clock::now() + _limits.answerTime);
    }

    ssize_t read(char* data, size_t size) override {
        if (_refused) return -1;
        if (_buffered.empty()) {
            _buffered.resize(4096);
            const ssize_t got = Receive(_buffered.data(), _buffered.size());
            _buffered.resize(static_cast<size_t>(std::max<ssize_t>(got, 0)));
            if (got <= 0) return got;
        }
        size = std::min(size, _buffered.size());
        std::copy_n(_buffered.begin(), size, data);
        _buffered.erase(0, size);
        // Once the head is in, only the body is left, which the library bounds by its declared length.
        if (!_headDone) CheckHead(data, size);
        return _refused ? -1 : static_cast<ssize_t>(size);
    }

    ssize_t write(const char* data, size_t size) override {
        if (_refused) return -1;
        return Send(data, size, Clock::now() + _limits.answerTime);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { PeerOrLocal(_socket, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { PeerOrLocal(_socket, false, ip, port); }
    socket_t socket() const override { return _socket; }

private:
    bool WaitForTls(int error, Clock::time_point deadline) const {
        if (error == SSL_ERROR_WANT_READ) return WaitFor(_socket, POLLIN, deadline);
        if (error == SSL_ERROR_WANT_WRITE) return WaitFor(_socket, POLLOUT, deadline);
        return false;
    }

    ssize_t Receive(char* data, size_t size) {
        for (;;) {
            if (_tls) {
                const int got = SSL_read(_tls, data, static_cast<int>(std::min<size_t>(size, INT32_MAX)));
                if (got > 0) return got;
                if (!WaitForTls(SSL_get_error(_tls, got), _deadline)) return -1;
            } else {
                const ssize_t got = recv(_socket, data, size, 0);
                if (got >= 0) return got;
                if ((errno != EAGAIN && errno != EINTR) || !WaitFor(_socket, POLLIN, _deadline)) return -1;
            }
        }
    }

    ssize_t Send(const char* data, size_t size, Clock::time_point deadline) {
        size_t sent = 0;
        while (sent < size) {
            ssize_t put = 0;
            if (_tls) {
                put = SSL_write(_tls, data + sent, static_cast<int>(std::min<size_t>(size - sent, INT32_MAX)));
                if (put <= 0 && !WaitForTls(SSL_get_error(_tls, static_cast<int>(put)), deadline)) return -1;
            } else {
                put = send(_socket, data + sent, size - sent, MSG_NOSIGNAL);
                if (put < 0 && ((errno != EAGAIN && errno != EINTR) || !WaitFor(_socket, POLLOUT, deadline))) return -1;
            }
            if (put > 0) sent += static_cast<size_t>(put);
        }
        return static_cast<ssize_t>(sent);
    }

    /// Counts the head's lines as they arrive; the library itself would read any number of them, of any length.
    void CheckHead(const char* data, size_t size) {
        for (size_t i = 0; i < size && !_headDone; ++i) {
            ++_headSeen;
            if (data[i] != '\n') {
                if (data[i] != '\r') _lineEmpty = false;
                continue;
            }
            _headDone = _lineEmpty && _lines > 0;
            if (!_lineEmpty) ++_lines;
            _lineEmpty = true;
        }
        // The first line is the request line.
        if (_headDone) return;
        if (_lines > _limits.headers + 1) {
            Refuse(fmt::format("A request has at most {} headers", _limits.headers));
        } else if (_headSeen > _limits.headBytes) {
            Refuse(fmt::format("A request's line and headers take at most {} bytes", _limits.headBytes));
        }
    }

    void Refuse(const std::string& reason) {
        const std::string answer = fmt::format(
            "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Type: text/plain\r\nContent-Length: {}\r\n"
            "Connection: close\r\n\r\n{}",
            reason.size(), reason);
        Send(answer.data(), answer.size(), Clock::now() + _limits.answerTime);
        _refused = true;
    }

    const int _socket;
    SSL* const _tls;
    const ConnectionLimits& _limits;
    const Clock::time_point _deadline;
    std::string _buffered;
    size_t _headSeen = 0;
    size_t _lines = 0;
    bool _lineEmpty = true;
    bool _headDone = false;
    bool _refused = false;
};

/// Gives each connection a thread of its own, and on shutdown ends those still open and waits for them.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    explicit ThreadPerConnection(std::function<void()> endOpen) : _endOpen(std::move(endOpen)) {}

    void enqueue(std::function<void()> task) override {
        {
            const std::scoped_lock lock(_count->mutex);
            ++_count->running;
        }
        // The count outlives the queue, which may be gone as soon as the last thread has said that it is done.
        const auto run = [count = _count](const std::function<void()>& work) {
            work();
            const std::scoped_lock lock(count->mutex);
            if (--count->running == 0) count->idle.notify_all();
        };
        try {
            std::thread(run, task).detach();
        } catch (const std::system_error&) {
            run(task);  // With no thread to be had, the connection holds up the next accept for its own time at most.
        }
    }

    void shutdown() override {
        _endOpen();
        std::unique_lock lock(_count->mutex);
        _count->idle.wait(lock, [this] { return _count->running == 0; });
    }

private:
    struct Count {
        std::mutex mutex;
        std::condition_variable idle;
        int running = 0;
    };

    std::function<void()> _endOpen;
    std::shared_ptr<Count> _count = std::make_shared<Count>();
};

std::string TlsError() {
    char text[256] = {};
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    return text;
}

}  // namespace

GuardedHttpServer::GuardedHttpServer(ConnectionLimits limits, const std::filesystem::path& certificate,
                                     const std::filesystem::path& key)
    : _limits(limits) {
    new_task_queue = [this] {
        return new ThreadPerConnection([this] {
            const std::scoped_lock lock(_openMutex);
            for (const int socket : _openSockets) ::shutdown(socket, SHUT_RDWR);
        });
    };
    if (certificate.empty()) return;

    _tls = SSL_CTX_new(TLS_server_method());
    if (_tls) SSL_CTX_set_options(_tls, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
    const bool usable = _tls && SSL_CTX_set_min_proto_version(_tls, TLS1_2_VERSION) == 1 &&
                        SSL_CTX_use_certificate_chain_file(_tls, certificate.c_str()) == 1 &&
                        SSL_CTX_use_PrivateKey_file(_tls, key.c_str(), SSL_FILETYPE_PEM) == 1 &&
                        SSL_CTX_check_private_key(_tls) == 1;
    if (!usable) {
        const std::string cause = TlsError();
        SSL_CTX_free(_tls);
        throw std::runtime_error(fmt::format("Cannot use the certificate {} with the key {}: {}", certificate.string(),
                                             key.string(), cause));
    }
}

GuardedHttpServer::~GuardedHttpServer() {
    SSL_CTX_free(_tls);
}

bool GuardedHttpServer::process_and_close_socket(socket_t socket) {
    int open = 0;
    {
        const std::scoped_lock lock(_openMutex);
        _openSockets.insert(socket);
        open = static_cast<int>(_openSockets.size());
    }
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    bool served = false;
    SSL* tls = _tls ? SSL_new(_tls) : nullptr;
    if (open <= _limits.connections && (!_tls || (tls && SSL_set_fd(tls, socket) == 1))) {
        BoundedStream stream(socket, tls, _limits);
        if (!tls || stream.Accept()) {
            bool closed = false;
            served = process_request(stream, true, closed, nullptr);
        }
    }
    if (tls) {
        SSL_shutdown(tls);
        SSL_free(tls);
    }
    {
        const std::scoped_lock lock(_openMutex);
        _openSockets.erase(socket);
    }
    ::shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}

}  // namespace Server
