#include "server/rest/HttpHost.h"

#include <fmt/format.h>
#include <linux/sockios.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/ioctl.h>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/status.hpp>

#include <array>
#include <cctype>
#include <climits>
#include <cstring>
#include <optional>
#include <thread>

#include "base/ListenPorts.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "server/rest/ClientAddress.h"
#include "server/rest/ConnectionShare.h"
#include "server/rest/RequestReader.h"

namespace Server {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using TlsStream = asio::ssl::stream<tcp::socket>;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;

constexpr int Backlog = 512;
/// What one write of an answer hands the connection: about what the kernel takes of it at a time.
constexpr size_t WriteBytes = 64 * 1024;
/// The room beside what the reader may leave waiting, so that a read always has some.
constexpr size_t ReadBytes = 4096;

std::string WithoutPort(const std::string& authority) {
    return authority.ends_with(']') ? authority : authority.substr(0, authority.rfind(':'));
}

/// "gzip" among the codings that the client takes, with no weight of 0.
bool AcceptsGzip(const WholeRequest& in) {
    for (const auto& coding : Strings::Split(in.Header("Accept-Encoding"), ',')) {
        const auto parts = Strings::Split(coding, ';');
        if (parts.empty() || Strings::ToLower(Strings::Trim(parts[0])) != "gzip") continue;
        const bool refused = parts.size() > 1 && Strings::Trim(parts[1]).starts_with("q=0") &&
                             Strings::Trim(parts[1]).find_first_not_of("q=0.") == std::string_view::npos;
        return !refused;
    }
    return false;
}

/// More than one range of bytes asked for: each, overlapping, could repeat the whole answer.
bool SeveralRanges(const WholeRequest& in) {
    const std::string range = in.Header("Range");
    if (!Strings::ToLower(range).starts_with("bytes=")) return false;
    int ranges = 0;
    for (const auto& one : Strings::Split(range.substr(6), ','))
        if (!Strings::Trim(one).empty()) ++ranges;
    return ranges > 1;
}

/// The path, without the query, its %-escapes decoded.
std::string PathOf(const std::string& target) {
    const std::string_view path = std::string_view(target).substr(0, target.find('?'));
    std::string decoded;
    for (size_t i = 0; i < path.size(); ++i) {
        const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
        if (path[i] == '%' && i + 2 < path.size() && hex(path[i + 1]) && hex(path[i + 2])) {
            decoded += static_cast<char>(std::stoi(std::string(path.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += path[i];
        }
    }
    return decoded;
}

/// The proxy names the client in the last line of X-Forwarded-For.
std::string ClientOf(const WholeRequest& in, const std::string& peer, bool behindProxy) {
    const auto lines = behindProxy ? in.Headers("X-Forwarded-For") : std::vector<std::string>{};
    const std::string named = lines.empty() ? "" : ForwardedClient(lines.back());
    return AddressGroup(named.empty() ? peer : named);
}

/// An answer ready to be written: its head, and a body that is its own or lent by a shared answer.
struct Answer {
    std::string head;
    std::string body;
    SharedText shared;
    bool packed = false;

    std::string_view Sent() const { return shared ? (packed ? shared->gzip : shared->plain) : body; }
};

Answer MakeAnswer(int status, std::string_view type, std::string body, const std::vector<std::string>& headers = {},
                  SharedText shared = {}, bool packed = false) {
    namespace http = boost::beast::http;
    Answer answer{.body = std::move(body), .shared = std::move(shared), .packed = packed};
    const auto reason = http::obsolete_reason(http::int_to_status(static_cast<unsigned>(status)));
    answer.head = fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n", status,
                              std::string_view(reason.data(), reason.size()), type, answer.Sent().size());
    for (const std::string& header : headers) answer.head += header + "\r\n";
    answer.head += "Connection: close\r\n\r\n";
    return answer;
}

Answer Refusal(const ReadRefusal& refusal) {
    std::vector<std::string> headers;
    if (refusal.status == 405) headers.emplace_back("Allow: GET, POST");
    return MakeAnswer(refusal.status, "text/plain", refusal.reason, headers);
}

/// What the whole backend shares: one thread serves every connection through `io`, the handler runs on `workers`.
/// Declared in the order that lets each part end before those it uses.
struct HostState {
    HostState(const HttpHostOptions& options, Transport handler)
        : limits(options.limits), behindProxy(options.behindProxy), handler(std::move(handler)), share(limits) {}

    const ConnectionLimits limits;
    const bool behindProxy;
    const Transport handler;
    ConnectionShare share;
    std::optional<asio::ssl::context> tls;
    asio::thread_pool workers{std::max(4U, std::thread::hardware_concurrency())};
    asio::io_context io{1};
    uint64_t lastId = 0;
};

Answer AnswerTo(const HostState& host, const WholeRequest& in, const std::string& peer) {
    if (SeveralRanges(in))
        return MakeAnswer(416, "text/plain", "Only whole answers are served, not several ranges of one");
    constexpr std::string_view Scheme = "Bearer ";
    const std::string authorization = in.Header("Authorization");
    Request request{
        .method = in.method,
        .path = PathOf(in.target),
        .bearer = authorization.starts_with(Scheme) ? authorization.substr(Scheme.size()) : "",
        .body = in.body,
        .host = WithoutPort(in.Header("Host")),
        .idempotencyKey = in.Header("Idempotency-Key"),
        .correlationId = in.Header("x-correlation-id"),
        .offlinePermit = in.Header("Offline-Permit"),
        .from = ClientOf(in, peer, host.behindProxy),
    };
    if (request.path.starts_with('/')) request.path.erase(0, 1);
    Response response;
    try {
        response = host.handler(request);
    } catch (const std::exception& error) {
        Log::Exception("HttpHost", error);
        response = {500, "The backend could not answer"};
    }
    std::vector<std::string> headers;
    if (response.retryAfterSeconds > 0) headers.push_back(fmt::format("Retry-After: {}", response.retryAfterSeconds));
    const std::string& text = response.Text();
    const char* type = text.starts_with('{') || text.starts_with('[') ? "application/json" : "text/plain";
    if (!response.shared || text.empty()) return MakeAnswer(response.status, type, text, headers);

    // Written straight from the one shared copy, as fast as the client takes it; packed once, not for each client.
    const bool packed = AcceptsGzip(in);
    if (packed) headers.emplace_back("Content-Encoding: gzip");
    headers.emplace_back("Vary: Accept-Encoding");
    return MakeAnswer(response.status, type, {}, headers, response.shared, packed);
}

/// Closes at once and throws away whatever the kernel still holds to send, rather than trying until TCP gives up.
void Reset(tcp::socket& socket) {
    error_code ignored;
    socket.set_option(asio::socket_base::linger(true, 0), ignored);
}

/// One connection, plain or TLS, from its first byte to its end: one request, read within the request's time, and
/// its answer, written within the answer's.
template <class Stream>
class Session final : public std::enable_shared_from_this<Session<Stream>> {
public:
    Session(HostState& host, tcp::socket socket, uint64_t id, std::string peer)
        : _host(host),
          _stream(MakeStream(host, std::move(socket))),
          _id(id),
          _peer(std::move(peer)),
          _deadline(host.io),
          _wait(host.io),
          _reader(host.limits),
          _buffer(_reader.WaitingAtMost() + ReadBytes, '\0') {}

    ConnectionProgress progress;

    void Start() {
        Arm(_host.limits.requestTime, [](Session& self) {
            // A request cut off at its time is answered no more than one that never came.
            if (!self._answering) self.Close(false);
        });
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            _stream.async_handshake(asio::ssl::stream_base::server,
                                    [self = this->shared_from_this()](error_code error) {
                                        if (error) return self->Close(false);
                                        self->Read();
                                    });
        } else {
            Read();
        }
    }

    void GiveUp() { Close(true); }

    /// A plain answer before anything is read, sent only if it fits at once. What the client has already sent, up
    /// to a head's worth, is read first, so that closing does not reset the connection over it.
    void TurnAway(std::string_view reason) {
        const Answer answer = MakeAnswer(503, "text/plain", std::string(reason), {"Retry-After: 10"});
        const int socket = Socket().native_handle();
        char sink[4096];
        for (int reads = 0; reads < 4 && recv(socket, sink, sizeof sink, MSG_DONTWAIT) > 0; ++reads) {
        }
        const std::string whole = answer.head + answer.body;
        send(socket, whole.data(), whole.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        _closed = true;
        error_code ignored;
        Socket().close(ignored);
    }

private:
    static Stream MakeStream(HostState& host, tcp::socket socket) {
        if constexpr (std::is_same_v<Stream, TlsStream>)
            return Stream(std::move(socket), *host.tls);
        else
            return socket;
    }

    tcp::socket& Socket() {
        if constexpr (std::is_same_v<Stream, TlsStream>)
            return _stream.next_layer();
        else
            return _stream;
    }

    /// Runs `then` at the end of `time` from now, unless armed again or closed before.
    void Arm(std::chrono::milliseconds time, void (*then)(Session&)) {
        _deadline.expires_after(time);
        _deadline.async_wait([self = this->shared_from_this(), then](error_code error) {
            if (!error && !self->_closed) then(*self);
        });
    }

    void Read() {
        if (_closed) return;
        const size_t room = _buffer.size() - _filled;
        _stream.async_read_some(asio::buffer(_buffer.data() + _filled, room),
                                [self = this->shared_from_this()](error_code error, size_t got) {
                                    if (self->_closed) return;
                                    // Broken, or ended before the request: no answer is owed.
                                    if (error) return self->Close(false);
                                    self->_filled += got;
                                    self->Take();
                                });
    }

    void Take() {
        const size_t taken = _reader.Put({_buffer.data(), _filled});
        std::memmove(_buffer.data(), _buffer.data() + taken, _filled - taken);
        _filled -= taken;
        if (const auto& refused = _reader.Refused()) return Send(Refusal(*refused));
        if (_reader.Whole()) return Handle();
        if (_reader.ExpectsContinue() && !_continued) {
            // Only lets the body come: it is no answer.
            _continued = true;
            static constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
            return asio::async_write(_stream, asio::buffer(Continue),
                                     [self = this->shared_from_this()](error_code error, size_t) {
                                         if (self->_closed) return;
                                         if (error) return self->Close(false);
                                         self->Read();
                                     });
        }
        Read();
    }

    void Handle() {
        progress.whole = true;
        _deadline.cancel();  // The request has come within its time, however long the answer takes to make.
        asio::post(_host.workers, [self = this->shared_from_this(), request = _reader.Take()] {
            Answer answer = AnswerTo(self->_host, request, self->_peer);
            asio::post(self->_host.io, [self, answer = std::move(answer)]() mutable { self->Send(std::move(answer)); });
        });
    }

    /// The whole answer, head and body, has one deadline: a client that reads a byte now and then does not keep it.
    void Send(Answer answer) {
        if (_closed) return;
        _answering = true;
        _answer = std::move(answer);
        _answerDeadline = Clock::now() + _host.limits.answerTime;
        Arm(_host.limits.answerTime, [](Session& self) { self.Close(true); });
        Write();
    }

    void Write() {
        if (_closed) return;
        const std::string_view head = std::string_view(_answer.head).substr(std::min(_written, _answer.head.size()));
        const size_t bodyFrom = _written - (_answer.head.size() - head.size());
        const std::string_view sent = _answer.Sent(), body = sent.substr(std::min(bodyFrom, sent.size()));
        if (head.empty() && body.empty()) return Finish();
        const std::array buffers{asio::buffer(head.substr(0, WriteBytes)),
                                 asio::buffer(body.substr(0, WriteBytes - std::min(head.size(), WriteBytes)))};
        if (progress.stalledSince == Clock::time_point{}) progress.stalledSince = Clock::now();
        _stream.async_write_some(buffers, [self = this->shared_from_this()](error_code error, size_t put) {
            if (self->_closed) return;
            if (error) return self->Close(true);
            self->_written += put;
            if (put > 0) self->progress.stalledSince = {};
            self->Write();
        });
    }

    /// Ends the connection once the client has taken what the kernel still holds of the answer, or at the answer's
    /// deadline by a reset, which frees the kernel's buffers at once.
    void Finish() {
        if constexpr (std::is_same_v<Stream, TlsStream>) SSL_shutdown(_stream.native_handle());
        error_code ignored;
        Socket().shutdown(tcp::socket::shutdown_send, ignored);
        _unsent = INT_MAX;
        Drain(std::chrono::milliseconds(5));
    }

    void Drain(std::chrono::milliseconds pause) {
        if (_closed) return;
        // A connection that the client has reset still counts what it never took as unsent.
        int unsent = 0;
        tcp_info info{};
        socklen_t size = sizeof info;
        const int socket = Socket().native_handle();
        if (ioctl(socket, SIOCOUTQ, &unsent) != 0 || unsent == 0 ||
            (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 && info.tcpi_state == TCP_CLOSE))
            return Close(false);
        if (unsent < std::exchange(_unsent, unsent)) progress.stalledSince = {};
        if (progress.stalledSince == Clock::time_point{}) progress.stalledSince = Clock::now();
        if (Clock::now() >= _answerDeadline) return Close(true);
        // Soon for a client that is reading, seldom for one that is not.
        _wait.expires_after(pause);
        _wait.async_wait([self = this->shared_from_this(), pause](error_code error) {
            if (!error) self->Drain(std::min(pause * 2, std::chrono::milliseconds(100)));
        });
    }

    void Close(bool reset) {
        if (std::exchange(_closed, true)) return;
        _deadline.cancel();
        _wait.cancel();
        if (reset) Reset(Socket());
        error_code ignored;
        Socket().close(ignored);
        _host.share.Release(_id);
    }

    HostState& _host;
    Stream _stream;
    const uint64_t _id;
    const std::string _peer;
    asio::steady_timer _deadline, _wait;
    RequestReader _reader;
    /// What has come and the reader has yet to take: never more than it may leave waiting, and room to read.
    std::string _buffer;
    size_t _filled = 0;
    bool _continued = false, _answering = false, _closed = false;
    Answer _answer;
    size_t _written = 0;
    Clock::time_point _answerDeadline;
    int _unsent = 0;
};

template <class Stream>
void Serve(HostState& host, tcp::socket socket, const std::string& peer) {
    const uint64_t id = ++host.lastId;
    const auto session = std::make_shared<Session<Stream>>(host, std::move(socket), id, peer);
    const std::weak_ptr<Session<Stream>> weak = session;
    const std::string refusal = host.share.Admit(id, AddressGroup(peer), session->progress, [weak] {
        if (const auto alive = weak.lock()) alive->GiveUp();
    });
    if (!refusal.empty()) return session->TurnAway(refusal);
    session->Start();
}

std::string TlsError() {
    char text[256] = {};
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    return text;
}

asio::ssl::context TlsContext(const std::filesystem::path& certificate, const std::filesystem::path& key) {
    asio::ssl::context tls(asio::ssl::context::tls_server);
    SSL_CTX* raw = tls.native_handle();
    SSL_CTX_set_options(raw, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
    const bool usable = SSL_CTX_set_min_proto_version(raw, TLS1_2_VERSION) == 1 &&
                        SSL_CTX_use_certificate_chain_file(raw, certificate.c_str()) == 1 &&
                        SSL_CTX_use_PrivateKey_file(raw, key.c_str(), SSL_FILETYPE_PEM) == 1 &&
                        SSL_CTX_check_private_key(raw) == 1;
    if (!usable) {
        throw std::runtime_error(fmt::format("Cannot use the certificate {} with the key {}: {}", certificate.string(),
                                             key.string(), TlsError()));
    }
    return tls;
}

bool Listen(tcp::acceptor& acceptor, const tcp::endpoint& at) {
    error_code error;
    acceptor.open(at.protocol(), error);
    // Not SO_REUSEPORT, with which a second server would silently share the port.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(at, error);
    // A starting game opens a connection for each collection at once.
    if (!error) acceptor.listen(Backlog, error);
    if (error && acceptor.is_open()) acceptor.close();
    return !error;
}

}  // namespace

struct HttpHost::Serving {
    Serving(const HttpHostOptions& options, Transport handler) : host(options, std::move(handler)) {
        if (!options.certificate.empty()) host.tls.emplace(TlsContext(options.certificate, options.key));
        Bind(options);
        Accept();
        thread = std::thread([this] { host.io.run(); });
    }

    ~Serving() {
        host.io.stop();
        thread.join();
        host.workers.join();
    }

    void Bind(const HttpHostOptions& options) {
        error_code error;
        tcp::resolver resolver(host.io);
        const auto found =
            resolver.resolve(options.host, "0", tcp::resolver::passive | tcp::resolver::numeric_service, error);
        if (error || found.empty())
            throw std::runtime_error(fmt::format("Cannot listen on {}: no such address", options.host));
        tcp::endpoint at = found.begin()->endpoint();
        if (options.port != 0) {
            at.port(static_cast<uint16_t>(options.port));
            if (Listen(acceptor, at)) port = options.port;
        } else {
            for (const uint16_t one : ListenPortsToTry()) {
                at.port(one);
                if (!Listen(acceptor, at)) continue;
                port = acceptor.local_endpoint().port();
                break;
            }
        }
        if (port <= 0)
            throw std::runtime_error(
                fmt::format("Cannot listen on {}:{}: is the port in use?", options.host, options.port));
    }

    void Accept() {
        acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (error) {
                // Out of descriptors, say: those that are open close within their time.
                retry.expires_after(std::chrono::milliseconds(10));
                return retry.async_wait([this](error_code stopped) {
                    if (!stopped) Accept();
                });
            }
            Admit(std::move(socket));
            Accept();
        });
    }

    void Admit(tcp::socket socket) {
        error_code error;
        const auto peer = socket.remote_endpoint(error);
        if (error) return;
        socket.non_blocking(true, error);
        socket.set_option(tcp::no_delay(true), error);
        // Left to itself the kernel takes megabytes of an answer that nobody reads.
        socket.set_option(asio::socket_base::send_buffer_size(host.limits.sendBuffer), error);
        if (host.tls)
            Serve<TlsStream>(host, std::move(socket), peer.address().to_string());
        else
            Serve<tcp::socket>(host, std::move(socket), peer.address().to_string());
    }

    HostState host;
    tcp::acceptor acceptor{host.io};
    asio::steady_timer retry{host.io};
    int port = 0;
    std::thread thread;
};

HttpHost::HttpHost(const HttpHostOptions& options, Transport handler)
    : _serving(std::make_unique<Serving>(options, std::move(handler))) {}

HttpHost::~HttpHost() = default;

int HttpHost::Port() const {
    return _serving->port;
}

}  // namespace Server
