#include "server/rest/RequestReader.h"

#include <fmt/format.h>
#include <boost/beast/http/basic_parser.hpp>
#include <boost/beast/http/error.hpp>

#include <algorithm>

#include "base/Strings.h"

namespace Server {
namespace {

namespace http = boost::beast::http;
using boost::beast::error_code;
using boost::beast::string_view;

std::string_view Std(string_view text) {
    return {text.data(), text.size()};
}

/// The longest request line and header line, their line endings included.
constexpr size_t LineBytes = 8192;
/// "0\r\n\r\n", the least that ends a body in chunks.
constexpr size_t LastChunkBytes = 5;

constexpr int BadRequest = 400, NotAllowed = 405, PayloadTooLarge = 413, UriTooLong = 414, NotPacked = 415,
              ExpectationFailed = 417, HeadTooLarge = 431;

constexpr char LineEndings[] = "Each line of a request ends with CR LF, and holds no CR or LF of its own";

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return (x | 0x20) == (y | 0x20); });
}

/// What the library's own refusal of a shape means, in the words of the README.
std::string Syntax(const error_code& error) {
    switch (static_cast<http::error>(error.value())) {
        case http::error::bad_line_ending: return LineEndings;
        case http::error::bad_field: return "A header is a name, a colon and a value, on a line that ends with CR LF";
        case http::error::bad_value: return "A header's value is printable text, on a line that ends with CR LF";
        case http::error::bad_method:
        case http::error::bad_target:
        case http::error::bad_version:
            return "A request's line is its method in capitals, a space, its target, a space and HTTP/1.1, and ends "
                   "with "
                   "CR LF";
        case http::error::bad_content_length:
        case http::error::bad_transfer_encoding:
            return "A request declares its body's length once, by a Content-Length of plain digits or by chunks";
        case http::error::bad_chunk:
        case http::error::bad_chunk_extension:
            return "A chunk begins with its size in hexadecimal digits, and its data ends with CR LF";
        case http::error::bad_obs_fold: return "A header takes one line: folded lines are refused";
        default: return "A request is plain HTTP/1.1";
    }
}

}  // namespace

std::string WholeRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (SameName(key, name)) return value;
    return {};
}

std::vector<std::string> WholeRequest::Headers(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [key, value] : headers)
        if (SameName(key, name)) values.push_back(value);
    return values;
}

/// The library calls these as it reads; each may stop it with an error, which ends the request there.
struct RequestReader::Parser final : http::basic_parser<true> {
    explicit Parser(const ConnectionLimits& limits) : limits(limits) { body_limit(limits.bodyBytes); }

    const ConnectionLimits& limits;
    WholeRequest request;
    std::optional<ReadRefusal> refused;
    /// What the library has taken of the head, and of the body as it came on the wire.
    size_t headTaken = 0, bodyTaken = 0;
    size_t fields = 0;
    bool requestLine = false, lastChunk = false;
    /// Where the bytes that the library is reading now lie: a value elsewhere is one that it put together from
    /// folded lines.
    std::string_view reading;

    bool Refuse(int status, std::string reason, error_code& error) {
        refused = ReadRefusal{status, std::move(reason)};
        error = http::error::bad_value;  // Any error stops the library; the refusal says which.
        return false;
    }

    void on_request_impl(http::verb, string_view methodText, string_view targetText, int, error_code& error) override {
        const std::string_view method = Std(methodText), target = Std(targetText);
        requestLine = true;
        request.method = std::string(method);
        request.target = std::string(target);
        // The method, two spaces, the target, "HTTP/1.1" and CR LF.
        if (method.size() + target.size() + 12 > LineBytes)
            return void(Refuse(UriTooLong, fmt::format("A request's line takes at most {} bytes", LineBytes), error));
        if (method != "GET" && method != "POST")
            return void(Refuse(NotAllowed, "The backend takes GET and POST, and no other method", error));
        if (!target.starts_with('/')) return void(Refuse(BadRequest, "A request's target begins with /", error));
    }

    void on_response_impl(int, string_view, int, error_code& error) override { error = http::error::bad_status; }

    void on_field_impl(http::field, string_view nameText, string_view valueText, error_code& error) override {
        const std::string_view name = Std(nameText), value = Std(valueText);
        if (lastChunk)
            return void(Refuse(BadRequest, "A body in chunks ends with an empty line, and has no trailer", error));
        if (++fields > limits.headers)
            return void(Refuse(HeadTooLarge, fmt::format("A request has at most {} headers", limits.headers), error));
        // The name, a colon and a space, the value, and CR LF.
        if (name.size() + value.size() + 4 > LineBytes)
            return void(Refuse(HeadTooLarge, fmt::format("A header takes at most {} bytes", LineBytes), error));
        const bool inPlace = value.empty() || (value.data() >= reading.data() &&
                                               value.data() + value.size() <= reading.data() + reading.size());
        if (!inPlace) return void(Refuse(BadRequest, "A header takes one line: folded lines are refused", error));
        if (SameName(name, "Idempotency-Key")) {
            // Two keys that differ only in what a client library would make of them could count as one.
            if (!std::ranges::all_of(value, [](char c) { return c >= ' ' && c <= '~'; }))
                return void(Refuse(BadRequest, "An Idempotency-Key is plain printable text", error));
            if (value.find('%') != std::string_view::npos)
                return void(Refuse(BadRequest, "An Idempotency-Key holds no %", error));
        }
        request.headers.emplace_back(std::string(name), std::string(value));
    }

    void on_header_impl(error_code& error) override {
        const bool chunked = this->chunked();
        const auto length = content_length();
        const std::string encoding = request.Header("Transfer-Encoding"), expect = request.Header("Expect");
        const auto packings = request.Headers("Content-Encoding");
        const bool packed = std::ranges::any_of(packings, [](const std::string& packing) {
            const std::string_view coding = Strings::Trim(packing);
            return !coding.empty() && !SameName(coding, "identity");
        });
        const bool hasBody = chunked || length.value_or(0) > 0;
        if (!encoding.empty() && !chunked) {
            Refuse(BadRequest, "A body is sent whole or in chunks, and in no other coding", error);
        } else if (!encoding.empty() && Strings::ToLower(Strings::Trim(encoding)) != "chunked") {
            Refuse(BadRequest, "A body is sent whole or in chunks, and in no other coding", error);
        } else if (packed) {
            Refuse(NotPacked, "A body is sent as it is: the backend unpacks none", error);
        } else if (length && *length > limits.bodyBytes) {
            Refuse(PayloadTooLarge, fmt::format("A request's body takes at most {} bytes", limits.bodyBytes), error);
        } else if (request.method == "GET" && hasBody) {
            Refuse(BadRequest, "A GET has no body", error);
        } else if (request.method == "POST" && !chunked && !length) {
            Refuse(BadRequest, "A POST declares its body's length, 0 for none", error);
        } else if (!expect.empty() && !SameName(Strings::Trim(expect), "100-continue")) {
            Refuse(ExpectationFailed, "The only expectation understood is 100-continue", error);
        } else {
            request.expectsContinue = !expect.empty() && hasBody;
            if (length) request.body.reserve(*length);
        }
    }

    void on_body_init_impl(const boost::optional<std::uint64_t>&, error_code&) override {}

    size_t on_body_impl(string_view body, error_code&) override {
        request.body.append(body.data(), body.size());
        return body.size();
    }

    void on_chunk_header_impl(std::uint64_t size, string_view, error_code&) override { lastChunk = size == 0; }

    size_t on_chunk_body_impl(std::uint64_t, string_view body, error_code&) override {
        request.body.append(body.data(), body.size());
        return body.size();
    }

    void on_finish_impl(error_code&) override {}

    /// Stops the reader for good when the library refused a shape that no limit of ours names.
    void Failed(const error_code& error, std::string_view waiting) {
        if (refused) return;
        if (error == http::error::header_limit) {
            // The library would still be looking for the end of the request's line or of the head.
            const bool lineEnded = requestLine || waiting.substr(0, LineBytes).find("\r\n") != std::string_view::npos;
            refused = lineEnded
                          ? ReadRefusal{HeadTooLarge, fmt::format("A request's line and headers take at most "
                                                                  "{} bytes",
                                                                  limits.headBytes)}
                          : ReadRefusal{UriTooLong, fmt::format("A request's line takes at most {} bytes", LineBytes)};
        } else if (error == http::error::body_limit) {
            refused =
                ReadRefusal{PayloadTooLarge, fmt::format("A request's body takes at most {} bytes", limits.bodyBytes)};
        } else {
            refused = ReadRefusal{BadRequest, Syntax(error)};
        }
    }
};

RequestReader::RequestReader(const ConnectionLimits& limits) : _parser(std::make_unique<Parser>(limits)) {}

RequestReader::~RequestReader() = default;

size_t RequestReader::Put(std::string_view bytes) {
    auto& parser = *_parser;
    size_t taken = 0;
    while (!parser.refused && !parser.is_done()) {
        const std::string_view waiting = bytes.substr(taken);
        const bool inHead = !parser.is_header_done();
        // The library takes it for granted that it is shown the last chunk's "0\r\n\r\n" whole once it has seen its
        // first line, and stops the process otherwise. Fewer bytes than that are never all that is left of a body in
        // chunks, so they can wait.
        if (!inHead && parser.chunked() && waiting.size() < LastChunkBytes) break;
        // What is left of the head's limit: the library refuses a head that does not end within it.
        if (inHead) parser.header_limit(static_cast<std::uint32_t>(parser.limits.headBytes - parser.headTaken));
        parser.reading = waiting;
        error_code error;
        const size_t took = parser.put(boost::asio::const_buffer(waiting.data(), waiting.size()), error);
        taken += took;
        (inHead ? parser.headTaken : parser.bodyTaken) += took;
        if (error && error != http::error::need_more) {
            parser.Failed(error, waiting);
            break;
        }
        // The library holds each part of the head to the limit on its own, the request's line apart from the rest,
        // and may wait for the head's end over more than the limit: the head is held to it as a whole here.
        const size_t unread = bytes.size() - taken;
        if (inHead && (parser.is_header_done() ? parser.headTaken > parser.limits.headBytes
                                               : parser.headTaken + unread >= parser.limits.headBytes)) {
            parser.Failed(http::error::header_limit, bytes.substr(taken));
            break;
        }
        // The body's bytes as they come, the lines of its chunks included, and those that wait for the end of a
        // chunk's line: when the library takes none, all that waits is the line it is reading.
        const size_t waitingForLine = parser.is_done() || took > 0 ? 0 : bytes.size() - taken;
        if (parser.is_header_done() && parser.bodyTaken + waitingForLine > parser.limits.bodyBytes) {
            parser.refused =
                ReadRefusal{PayloadTooLarge, fmt::format("A request's body takes at most {} bytes, its chunks' lines "
                                                         "included",
                                                         parser.limits.bodyBytes)};
            break;
        }
        if (took == 0 || error) break;
    }
    return taken;
}

size_t RequestReader::WaitingAtMost() const {
    return std::max(_parser->limits.headBytes, _parser->limits.bodyBytes) + 1;
}

bool RequestReader::HeadRead() const {
    return _parser->is_header_done() && !_parser->refused;
}

bool RequestReader::ExpectsContinue() const {
    return HeadRead() && _parser->request.expectsContinue;
}

bool RequestReader::Whole() const {
    return _parser->is_done() && !_parser->refused;
}

const std::optional<ReadRefusal>& RequestReader::Refused() const {
    return _parser->refused;
}

WholeRequest RequestReader::Take() {
    return std::move(_parser->request);
}

}  // namespace Server
