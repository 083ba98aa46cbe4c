#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/scene/System.h"

namespace Platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    std::chrono::milliseconds Timeout = std::chrono::seconds(30);  // Real time, for the whole exchange.
};

struct HttpResponse {
    long Code = 0;  // 0 when no answer came.
    std::string Body;
    std::string Error;            // Empty unless one of the two errors holds.
    bool IsNetworkError = false;  // No connection, an unknown name, a time-out or a bad certificate.

    bool IsHttpError() const { return !IsNetworkError && Code >= 400; }
};

/// A request on its way. Dropping it does not cancel the request.
class HttpCall {
public:
    bool IsDone() const { return _response.has_value(); }
    /// Throws before IsDone.
    const HttpResponse& Response() const { return _response.value(); }

private:
    friend class HttpClient;
    std::optional<HttpResponse> _response;
};

/// Runs any number of HTTP and HTTPS requests side by side without blocking the frame. Certificates are always
/// validated. The exchanges run on a thread of their own, so that a long frame cannot hold a request back once its
/// connection is open: a server gives up a connection on which no request comes, and the request then gets nothing.
class HttpClient : public System {
public:
    explicit HttpClient(Engine& engine);
    ~HttpClient() override;

    /// The call is done at the start of some later frame.
    std::shared_ptr<const HttpCall> Send(HttpRequest request);
    HttpResponse SendBlocking(HttpRequest request);

    int InFlight() const { return _inFlight; }
    /// Blocks until every request is done, for runs whose frames go faster than real time.
    void FinishAll();

private:
    class Transfer;
    struct Finished {
        std::shared_ptr<HttpCall> call;
        HttpResponse response;
    };

    void OnInput() override { Pump(); }
    /// Hands the answers that have come in to their calls.
    void Pump();
    void WaitAndPump();
    /// The exchanges' thread: the only one that touches the multi handle, apart from waking it.
    void Run(const std::stop_token& stop);

    void* _multi;
    int _inFlight = 0;
    std::mutex _mutex;
    std::condition_variable _answered;
    std::vector<std::unique_ptr<Transfer>> _queued;  // Under the mutex, until the thread takes them.
    std::vector<Finished> _finished;                 // Under the mutex, until the next Pump.
    std::jthread _thread;                            // Last, so that it stops before the rest goes.
};

}  // namespace Platform
