#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Server {

/// One HTTP request to the backend, without the transport's details: what `RestApi::Handle` and the room server's
/// calls pass around.
struct Request {
    std::string method;
    /// Without the leading slash.
    std::string path;
    /// What follows "Bearer " in the Authorization header.
    std::string bearer;
    std::string body;
    /// The name under which the client reached this machine.
    std::string host = "127.0.0.1";
    /// The "Idempotency-Key" header: the client's own name for what it asks, the same each time it asks it again, so
    /// that what was done is not done twice when only the answer was lost. Empty when it gave none.
    std::string idempotencyKey;
    /// The "x-correlation-id" header: the client's id for this one request. The same request sent again by the client's
    /// HTTP library, when its connection died before the answer came, carries the same id; a new request a new one.
    std::string correlationId;
    /// The "Offline-Permit" header: what the backend gave when the offline battle whose result this is began.
    std::string offlinePermit;
    /// Whom the backend counts the request against (`AddressGroup`); empty for the room server's calls from inside
    /// the process.
    std::string from;
};

/// A large answer that never changes, as it is and packed by gzip: kept once, and lent to every connection that
/// sends it, so that a client that does not read it holds no copy of its own.
struct PackedText {
    /// Throws when gzip fails.
    explicit PackedText(std::string text);

    std::string plain, gzip;
};
using SharedText = std::shared_ptr<const PackedText>;

struct Response {
    int status = 200;
    std::string body;
    /// Set in place of `body` for such an answer.
    SharedText shared;
    /// For a refusal that holds only for a while: the seconds until asking again may succeed, 0 for none.
    int retryAfterSeconds = 0;

    const std::string& Text() const { return shared ? shared->plain : body; }
};

/// Carries a request to a backend and waits for the answer. Status 0 when none came.
using Transport = std::function<Response(const Request&)>;

/// Thrown to turn a request down. Whatever the request had changed is undone.
class Refusal : public std::runtime_error {
public:
    enum Status {
        BadRequest = 400,
        Unauthorized = 401,
        NotFound = 404,
        Conflict = 409,
        TooLarge = 413,
        TooMany = 429,
    };

    Refusal(Status status, const std::string& reason, int retryAfterSeconds = 0)
        : std::runtime_error(reason), status(status), retryAfterSeconds(retryAfterSeconds) {}

    Status status;
    /// As `Response::retryAfterSeconds`.
    int retryAfterSeconds;
};

}  // namespace Server
