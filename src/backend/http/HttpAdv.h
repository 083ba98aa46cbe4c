#pragma once

#include <optional>

#include "backend/http/IHttpConnection.h"
#include "base/Event.h"
#include "core/components/BaseObj.h"

namespace Platform {
struct HttpRequest;
struct HttpResponse;
}  // namespace Platform

namespace Quorvane {

/// The game's HTTP transport. It counts failures in a row, and has the backend log in again after a 401, which
/// still fails its own request. Header values, and all that passes under "api/auth/", stay out of the log.
class HttpAdv final : public BaseObj, public IHttpConnection {
public:
    static constexpr int REQUEST_TIMEOUT_SEC = 30;
    static constexpr char HEADER_X_CORRELATION_ID[] = "x-correlation-id";
    static constexpr int FailedRequestThreshold = 10;

    bool ConnectionError() const { return _failedRequestCount >= FailedRequestThreshold; }
    /// A request had its answer, ahead of its own callback: the backend can be reached.
    Event<> Answered;

    void SendGet(const std::string& url, HttpHeaders headers, TextCallback onSuccess, TextCallback onFailure) override;
    void SendPost(const std::string& url, const std::string& data, HttpHeaders headers, TextCallback onSuccess,
                  TextCallback onFailure) override;
    void SendPost(const std::string& url, const std::vector<uint8_t>& data, HttpHeaders headers, TextCallback onSuccess,
                  TextCallback onFailure) override;
    ServerResponse SendPostSync(const std::string& url, const std::string& data, HttpHeaders headers) override;

private:
    /// What may be said of a request in the log.
    struct Exchange {
        std::string url;
        std::string debugData;  // A JSON post's body; empty for a get, for bytes and under "api/auth/".
    };

    Routine SendCycle(HttpRequest request, Exchange exchange, TextCallback onSuccess, TextCallback onFailure);
    /// Logs the outcome, and gives the reason when it is a failure.
    static std::optional<std::string> FailureOf(const HttpResponse& response, const Exchange& exchange);
    /// Counts and reports a failure, and gives the text for the caller.
    std::string HandleError(const Exchange& exchange, const std::string& error, long code);

    int _failedRequestCount = 0;
};

}  // namespace Quorvane
