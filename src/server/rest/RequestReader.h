#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/rest/ConnectionLimits.h"

namespace Server {

/// A request as the reader has taken it, whole.
struct WholeRequest {
    std::string method;
    /// As it came: the path, and any query after it.
    std::string target;
    /// In the order they came, the names as they were written.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Set by "Expect: 100-continue": the client waits for a word from us before it sends the body.
    bool expectsContinue = false;

    /// The value of the first header of that name, in any case; empty when there is none.
    std::string Header(std::string_view name) const;
    /// Each value of the headers of that name, in order.
    std::vector<std::string> Headers(std::string_view name) const;
};

/// Why a request is turned down, as its answer says it.
struct ReadRefusal {
    int status = 400;
    std::string reason;
};

/// Reads one request of a connection with the HTTP library's own parser, which holds every limit of
/// `ConnectionLimits` as it goes: the head and each line of it, the number of headers, and the body as it comes on the
/// wire, lines of its chunks included. Whatever the game and the README's clients never send is refused as soon as it
/// shows, before a byte of the body is taken: a method other than GET and POST, a body on a GET, a POST of no declared
/// length, a packed body, a folded header line, a trailer after the chunks. Nothing is ever unpacked.
class RequestReader {
public:
    explicit RequestReader(const ConnectionLimits& limits);
    ~RequestReader();
    RequestReader(const RequestReader&) = delete;
    RequestReader& operator=(const RequestReader&) = delete;

    /// Hands the reader what has come and it has yet to take, from the first byte that it did not take last time;
    /// answers how many bytes it took. Those it leaves wait for more to come after them.
    size_t Put(std::string_view bytes);

    /// The most bytes that may have to wait at once for more: a connection's buffer holds this many. A buffer that
    /// is full of them when the reader is neither done nor refused cannot happen.
    size_t WaitingAtMost() const;

    /// The head has been read and taken; the body, if any, may come.
    bool HeadRead() const;
    /// The head asks for a word before the body comes.
    bool ExpectsContinue() const;
    bool Whole() const;
    const std::optional<ReadRefusal>& Refused() const;
    /// Once whole.
    WholeRequest Take();

private:
    struct Parser;
    std::unique_ptr<Parser> _parser;
};

}  // namespace Server
