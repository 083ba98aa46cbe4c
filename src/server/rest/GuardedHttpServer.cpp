#include "server/rest/GuardedHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <linux/sockios.h>
#include <malloc.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "base/Strings.h"
#include "server/rest/ClientAddress.h"

namespace Server {
namespace {

using Clock = std::chrono::steady_clock;

/// The longest request line and header line, their line endings included, that the library reads: it is built with
/// these, so defining them here would change nothing, and it answers a longer line with a bare 414 or 400.
constexpr size_t RequestLineBytes = CPPHTTPLIB_REQUEST_URI_MAX_LENGTH, HeaderLineBytes = CPPHTTPLIB_HEADER_MAX_LENGTH;

/// Once this many connections have been open at once, memory is given back when three quarters of them have closed.
constexpr size_t TrimAfter = 64;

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

/// Closes at once and throws away whatever the kernel still holds to send, rather than trying until TCP gives up.
void Reset(int socket) {
    const linger now{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
}

/// A plain answer from before the library has read anything: a 503 that names the limit, sent only if it fits at
/// once. What the client has already sent, up to a head's worth, is read first, so that closing does not reset the
/// connection over it.
void TurnAway(int socket, std::string_view reason) {
    const std::string answer = fmt::format(
        "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\nContent-Length: {}\r\nRetry-After: 10\r\n"
        "Connection: close\r\n\r\n{}",
        reason.size(), reason);
    char sink[4096];
    for (int reads = 0; reads < 4 && recv(socket, sink, sizeof sink, 0) > 0; ++reads) {
    }
    send(socket, answer.data(), answer.size(), MSG_NOSIGNAL);
}

/// One connection, plain or TLS, on a non-blocking socket. Reading stops at the request's deadline, and at the end of a
/// head that is too large or declares a body that cannot be, which is then answered here.
class BoundedStream final : public httplib::Stream {
public:
    BoundedStream(int socket, SSL* tls, const ConnectionLimits& limits, const std::atomic<bool>& stopping,
                  ConnectionProgress& progress)
        : _socket(socket),
          _tls(tls),
          _limits(limits),
          _stopping(stopping),
          _progress(progress),
          _deadline(Clock::now() + limits.requestTime) {
        // Left to itself the kernel takes megabytes of an answer that nobody reads.
        setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &limits.sendBuffer, sizeof limits.sendBuffer);
    }

    /// The TLS handshake, within the request's time.
    bool Accept() {
        for (;;) {
            const int done = SSL_accept(_tls);
            if (done == 1) return true;
            if (!WaitForTls(SSL_get_error(_tls, done), _deadline)) return false;
        }
    }

    bool is_readable() const override {
        return _taken < _buffered.size() || (_tls && SSL_pending(_tls) > 0) || WaitFor(_socket, POLLIN, _deadline);
    }
    bool is_writable() const override {
        return !_refused && WaitFor(_socket, POLLOUT, _answering ? _answerDeadline : Clock::now() + _limits.answerTime);
    }

    ssize_t read(char* data, size_t size) override {
        if (_refused) return -1;
        // What follows an answer is the head of the next request on the same connection.
        if (std::exchange(_answering, false)) _request = {};
        // Bytes that keep coming do not keep the connection: a request has its time, however it is sent, and one cut
        // off is answered no more than one that never came.
        if (_request.part != Part::Whole && Clock::now() >= _deadline) _refused = true;
        if (_taken == _buffered.size() && !_refused) {
            _buffered.resize(4096);
            const ssize_t got = Receive(_buffered.data(), _buffered.size());
            _buffered.resize(static_cast<size_t>(std::max<ssize_t>(got, 0)));
            _taken = 0;
            // Given up at the deadline, or broken: no answer is owed.
            if (got < 0) _refused = true;
            if (got <= 0) return got;
        }
        if (_refused) return -1;
        size = std::min(size, _buffered.size() - _taken);
        std::copy_n(_buffered.data() + _taken, size, data);
        _taken += size;
        for (size_t i = 0; i < size && !_refused && _request.part != Part::Whole; ++i) Follow(data[i]);
        if (_request.part == Part::Whole) _progress.whole = true;
        return _refused ? -1 : static_cast<ssize_t>(size);
    }

    /// The whole answer, headers and body, has one deadline: a client that reads a byte now and then does not
    /// keep it.
    ssize_t write(const char* data, size_t size) override {
        if (_refused) return -1;
        // "100 Continue" only lets the body come: it is no answer.
        const bool interim = std::string_view(data, size).starts_with("HTTP/1.1 100 ");
        if (interim) return Send(data, size, Clock::now() + _limits.answerTime);
        if (!_answering) {
            _answering = true;
            _answerDeadline = Clock::now() + _limits.answerTime;
        }
        return Send(data, size, _answerDeadline);
    }

    /// Ends the connection once the client has taken what the kernel still holds of the last answer, or at that
    /// answer's deadline by a reset, which frees the kernel's buffers at once.
    void Finish() {
        if (_tls) SSL_shutdown(_tls);
        ::shutdown(_socket, SHUT_WR);
        const auto deadline = _answering ? _answerDeadline : Clock::now();
        for (int before = INT_MAX;;) {
            // A connection that the client has reset still counts what it never took as unsent.
            int unsent = 0;
            if (ioctl(_socket, SIOCOUTQ, &unsent) != 0 || unsent == 0 || Closed()) return;
            if (unsent < std::exchange(before, unsent)) _progress.stalledSince = 0;
            NoteStalled();
            const auto left = deadline - Clock::now();
            if (left <= Clock::duration::zero() || _stopping || _progress.givenUp) break;
            std::this_thread::sleep_for(std::min<Clock::duration>(left, std::chrono::milliseconds(5)));
        }
        Reset(_socket);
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

    bool Closed() const {
        tcp_info info{};
        socklen_t size = sizeof info;
        return getsockopt(_socket, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 && info.tcpi_state == TCP_CLOSE;
    }

    /// Counts as stalled from the first wait after the client last made room.
    void NoteStalled() {
        Clock::rep none = 0;
        _progress.stalledSince.compare_exchange_strong(none, Clock::now().time_since_epoch().count());
    }

    ssize_t Send(const char* data, size_t size, Clock::time_point deadline) {
        size_t sent = 0;
        while (sent < size) {
            if (_progress.givenUp) return -1;
            ssize_t put = 0;
            if (_tls) {
                put = SSL_write(_tls, data + sent, static_cast<int>(std::min<size_t>(size - sent, INT32_MAX)));
                const int error = put <= 0 ? SSL_get_error(_tls, static_cast<int>(put)) : SSL_ERROR_NONE;
                if (error == SSL_ERROR_WANT_WRITE) NoteStalled();
                if (put <= 0 && !WaitForTls(error, deadline)) return -1;
            } else {
                put = send(_socket, data + sent, size - sent, MSG_NOSIGNAL);
                if (put < 0 && errno == EAGAIN) NoteStalled();
                if (put < 0 && ((errno != EAGAIN && errno != EINTR) || !WaitFor(_socket, POLLOUT, deadline))) return -1;
            }
            if (put > 0) {
                sent += static_cast<size_t>(put);
                _progress.stalledSince = 0;
            }
        }
        return static_cast<ssize_t>(sent);
    }

    /// Follows the request a byte at a time, as the library reads it, and refuses it as soon as it breaks a limit or
    /// takes a shape on which the two could read a different end for a line, the head or a chunk. The library itself
    /// would read any number of headers, refuse a long line without saying why, and follow chunks without end.
    void Follow(char byte) {
        auto& in = _request;
        if (in.part == Part::Body) {
            if (--in.bodyLeft == 0) in.part = Part::Whole;
            return;
        }
        if (in.part != Part::Head && ++in.chunked > _limits.bodyBytes) {
            return Refuse(
                PayloadTooLarge,
                fmt::format("A request's body takes at most {} bytes, its chunks' lines included", _limits.bodyBytes));
        }
        if (in.part == Part::ChunkData) {
            if (--in.chunkLeft == 0) in.part = Part::ChunkEnd;
            return;
        }
        // The library ends a line at a line feed, takes it as ended only after a carriage return, and passes over
        // any other: a blank line of "\n" or "\r\r\n" ends no head for it. So CR LF ends each line, and nothing else.
        if (in.carriageReturn != (byte == '\n'))
            return Refuse(BadRequest, "Each line of a request ends with CR LF, and holds no CR or LF of its own");
        in.carriageReturn = byte == '\r';
        if (in.part == Part::Head) return FollowHead(byte);
        if (byte == '\r') return;
        if (byte != '\n') {
            if (in.part == Part::ChunkEnd) return Refuse(BadRequest, "A chunk's data ends with CR LF");
            if (in.part == Part::Trailer)
                return Refuse(BadRequest, "A body in chunks ends with an empty line, and has no trailer");
            in.line += byte;
            return;
        }
        if (in.part == Part::ChunkSize) return EndChunkSize();
        in.part = in.part == Part::ChunkEnd ? Part::ChunkSize : Part::Whole;
    }

    void FollowHead(char byte) {
        auto& in = _request;
        ++in.headSeen;
        // The first line is the request line.
        if (++in.lineSeen > (in.lines == 0 ? RequestLineBytes : HeaderLineBytes) && !in.longLine)
            in.longLine = in.lines;
        bool ended = false;
        if (byte == '\n') {
            ended = in.lines > 0 && in.line.empty();
            if (in.lines == 0) in.method = in.line.substr(0, in.line.find(' '));
            if (in.lines > 0 && !ended) in.headers.push_back(in.line);
            if (!ended) ++in.lines;
            in.line.clear();
            in.lineSeen = 0;
        } else if (byte != '\r' && !in.longLine) {
            in.line += byte;
        }
        // The limits hold for the line that ends the head too.
        if (in.longLine == 0u) {
            Refuse(UriTooLong, fmt::format("A request's line takes at most {} bytes", RequestLineBytes));
        } else if (in.longLine) {
            Refuse(TooLarge, fmt::format("A header takes at most {} bytes", HeaderLineBytes));
        } else if (in.lines > _limits.headers + 1) {
            Refuse(TooLarge, fmt::format("A request has at most {} headers", _limits.headers));
        } else if (in.headSeen > _limits.headBytes) {
            Refuse(TooLarge, fmt::format("A request's line and headers take at most {} bytes", _limits.headBytes));
        } else if (ended) {
            CheckHeaders();
        }
    }

    /// The library reads a body of a length it cannot parse as if it had none, skips one that is too large byte by
    /// byte, and reads one of no declared length until the client hangs up: each holds the thread until the
    /// deadline. So a request's body is declared in a form that can be read at once, or refused now. Headers are
    /// read as the library reads them: the name is all that comes before the colon, the value is without the blanks
    /// around it, and a line with no colon is passed over.
    void CheckHeaders() {
        auto& in = _request;
        std::optional<std::string> length, encoding;
        bool twice = false;
        for (const auto& line : in.headers) {
            const size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            const std::string name = Strings::ToLower(line.substr(0, colon));
            const std::string value(WithoutBlanks(std::string_view(line).substr(colon + 1)));
            // The library decodes %-escapes in a value, and a key of other bytes would not be kept as it came: either
            // way two keys could count as one, or one as two.
            if (name == "idempotency-key" && !std::ranges::all_of(value, [](char c) { return c >= ' ' && c <= '~'; }))
                return Refuse(BadRequest, "An Idempotency-Key is plain printable text");
            if (name == "idempotency-key" && Strings::Contains(value, "%"))
                return Refuse(BadRequest, "An Idempotency-Key holds no %");
            auto* field = name == "content-length" ? &length : name == "transfer-encoding" ? &encoding : nullptr;
            if (!field) continue;
            twice = twice || (*field && **field != value);
            *field = value;
        }
        const bool bodied = in.method == "POST" || in.method == "PUT" || in.method == "PATCH";
        const bool digits = length && !length->empty() && length->size() <= 18 &&
                            length->find_first_not_of("0123456789") == std::string::npos;
        if (twice || (length && encoding)) {
            Refuse(BadRequest, "A request declares its body's length once, by Content-Length or by chunks");
        } else if (encoding && Strings::ToLower(*encoding) != "chunked") {
            Refuse(BadRequest, "A body is sent whole or in chunks, and in no other coding");
        } else if (length && !digits) {
            Refuse(BadRequest, "Content-Length is a whole number of bytes");
        } else if (digits && std::stoull(*length) > _limits.bodyBytes) {
            Refuse(PayloadTooLarge, fmt::format("A request's body takes at most {} bytes", _limits.bodyBytes));
        } else if (bodied && !length && !encoding) {
            Refuse(BadRequest, fmt::format("A {} declares its body's length, 0 for none", in.method));
        }
        // The methods whose body the library reads.
        const bool readsBody = bodied || in.method == "PRI" || (in.method == "DELETE" && length);
        in.bodyLeft = digits ? std::stoull(*length) : 0;
        in.part = !readsBody ? Part::Whole : encoding ? Part::ChunkSize : in.bodyLeft > 0 ? Part::Body : Part::Whole;
        in.headers = {};
    }

    /// A chunk's size, in hexadecimal digits, and what the library passes over after them: an extension after a
    /// semicolon, or blanks.
    void EndChunkSize() {
        auto& in = _request;
        const size_t digits = std::min(in.line.find_first_not_of("0123456789abcdefABCDEF"), in.line.size());
        const char after = digits < in.line.size() ? in.line[digits] : ';';
        if (digits == 0 || (after != ';' && after != ' ' && after != '\t'))
            return Refuse(BadRequest, "A chunk begins with its size in hexadecimal digits");
        const size_t first = std::min(in.line.find_first_not_of('0'), digits);
        const size_t size = first == digits      ? 0
                            : digits - first > 8 ? SIZE_MAX
                                                 : std::stoul(in.line.substr(first, digits - first), nullptr, 16);
        if (size > _limits.bodyBytes - in.chunked) {
            return Refuse(
                PayloadTooLarge,
                fmt::format("A request's body takes at most {} bytes, its chunks' lines included", _limits.bodyBytes));
        }
        in.line.clear();
        in.chunkLeft = size;
        in.part = size == 0 ? Part::Trailer : Part::ChunkData;
    }

    static std::string_view WithoutBlanks(std::string_view text) {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
        return text;
    }

    static constexpr std::string_view BadRequest = "400 Bad Request", PayloadTooLarge = "413 Payload Too Large",
                                      UriTooLong = "414 URI Too Long", TooLarge = "431 Request Header Fields Too Large";

    void Refuse(std::string_view status, const std::string& reason) {
        const std::string answer =
            fmt::format("HTTP/1.1 {}\r\nContent-Type: text/plain\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                        status, reason.size(), reason);
        Send(answer.data(), answer.size(), Clock::now() + _limits.answerTime);
        _answering = true;
        _answerDeadline = Clock::now() + _limits.answerTime;
        _refused = true;
    }

    const int _socket;
    SSL* const _tls;
    const ConnectionLimits& _limits;
    const std::atomic<bool>& _stopping;
    ConnectionProgress& _progress;
    const Clock::time_point _deadline;
    bool _answering = false;
    Clock::time_point _answerDeadline;
    /// What has come, and what of it the library has taken.
    std::string _buffered;
    size_t _taken = 0;

    enum class Part { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer, Whole };
    /// How far the request has come, as the library reads it.
    struct Request {
        Part part = Part::Head;
        std::string line;
        bool carriageReturn = false;
        std::string method;
        std::vector<std::string> headers;
        size_t headSeen = 0;
        size_t lines = 0;
        size_t lineSeen = 0;
        /// The first line that is longer than the library reads, counted from the request line's 0.
        std::optional<size_t> longLine;
        /// What is left of a body of a declared length, or of the chunk being read.
        size_t bodyLeft = 0;
        size_t chunkLeft = 0;
        /// The bytes of a body in chunks so far, their lines included.
        size_t chunked = 0;
    } _request;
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

/// As many connections as the limits allow and the process may open descriptors for, beside those it has open and
/// those it keeps for its own work.
int Servable(const ConnectionLimits& limits) {
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY) return limits.connections;
    std::error_code error;
    const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd", error), {});
    const auto left = static_cast<int64_t>(descriptors.rlim_cur) - open - limits.spareDescriptors;
    return static_cast<int>(std::clamp<int64_t>(left, 1, limits.connections));
}

std::string PeerGroup(int socket) {
    std::string ip;
    int port = 0;
    PeerOrLocal(socket, true, ip, port);
    return AddressGroup(ip);
}

}  // namespace

GuardedHttpServer::GuardedHttpServer(ConnectionLimits limits, const std::filesystem::path& certificate,
                                     const std::filesystem::path& key)
    : _limits(limits), _servable(Servable(limits)) {
    new_task_queue = [this] {
        return new ThreadPerConnection([this] {
            _stopping = true;
            const std::scoped_lock lock(_openMutex);
            for (const auto& [socket, open] : _open) ::shutdown(socket, SHUT_RDWR);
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

// When all are taken, the oldest connection that has yet to send a whole request makes room: a crowd of addresses
// that only connect, or send a request a byte at a time, then has to keep connecting faster than players do, who
// send theirs at once. Failing that, the answer that has waited longest for its client to read more of it: a
// client that asks and never reads holds its place no better than one that never asks. A connection whose answer
// the client has taken, or is taking, is never given up.
std::string GuardedHttpServer::Admit(int socket, const std::string& group, ConnectionProgress& progress) {
    const std::scoped_lock lock(_openMutex);
    int& mine = _perAddress[group];
    if (_limits.perAddress > 0 && mine >= _limits.perAddress)
        return fmt::format("Your address has {} connections open here, as many as one address may", mine);
    if (std::ssize(_open) - _givenUp >= _servable) {
        const auto leastUseful = LeastUseful();
        if (leastUseful == _open.end()) {
            if (mine == 0) _perAddress.erase(group);
            return fmt::format("The backend is serving as many connections as it can, {}: try again soon", _servable);
        }
        // The fd stays this connection's until its own thread has released it, so it cannot be another's yet.
        leastUseful->second.progress->givenUp = true;
        ::shutdown(leastUseful->first, SHUT_RDWR);
        leastUseful->second.givenUp = true;
        ++_givenUp;
    }
    ++mine;
    _open[socket] = {.group = group, .since = Clock::now(), .progress = &progress};
    _openAtMost = std::max(_openAtMost, _open.size());
    return {};
}

std::map<int, GuardedHttpServer::Open>::iterator GuardedHttpServer::LeastUseful() {
    // A player's request comes at once, though its thread may take a little longer to read it; and a player's game
    // reads an answer as it comes.
    const auto longAgo = Clock::now() - std::chrono::seconds(1);
    auto unfinished = _open.end(), stalled = _open.end();
    Clock::rep stalledLongest = 0;
    for (auto at = _open.begin(); at != _open.end(); ++at) {
        if (at->second.givenUp) continue;
        if (!at->second.progress->whole) {
            // Bytes not read yet may be the rest of the request: its thread has yet to look.
            int waiting = 0;
            const bool silent = at->second.since < longAgo && ioctl(at->first, FIONREAD, &waiting) == 0 && waiting == 0;
            if (silent && (unfinished == _open.end() || at->second.since < unfinished->second.since)) unfinished = at;
            continue;
        }
        const Clock::rep since = at->second.progress->stalledSince;
        if (since != 0 && since < longAgo.time_since_epoch().count() &&
            (stalled == _open.end() || since < stalledLongest)) {
            stalled = at;
            stalledLongest = since;
        }
    }
    return unfinished != _open.end() ? unfinished : stalled;
}

void GuardedHttpServer::Release(int socket) {
    {
        const std::scoped_lock lock(_openMutex);
        const auto open = _open.find(socket);
        if (open == _open.end()) return;
        if (open->second.givenUp) --_givenUp;
        if (--_perAddress[open->second.group] <= 0) _perAddress.erase(open->second.group);
        _open.erase(open);
        if (_openAtMost < TrimAfter || _open.size() > _openAtMost / 4) return;
        _openAtMost = _open.size();
    }
    // Each connection's thread allocates in an arena of its own, and the allocator keeps what they freed for the
    // next: after a crowd has gone, the process would hold its peak for good.
    malloc_trim(0);
}

bool GuardedHttpServer::process_and_close_socket(socket_t socket) {
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    ConnectionProgress progress;
    if (const std::string refusal = Admit(socket, PeerGroup(socket), progress); !refusal.empty()) {
        TurnAway(socket, refusal);
        close(socket);
        return false;
    }

    bool served = false;
    SSL* tls = _tls ? SSL_new(_tls) : nullptr;
    if (!_tls || (tls && SSL_set_fd(tls, socket) == 1)) {
        BoundedStream stream(socket, tls, _limits, _stopping, progress);
        if (!tls || stream.Accept()) {
            bool closed = false;
            served = process_request(stream, true, closed, nullptr);
        }
        stream.Finish();
    }
    SSL_free(tls);
    Release(socket);
    close(socket);
    return served;
}

}  // namespace Server
