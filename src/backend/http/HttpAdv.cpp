/*
 * Sends requests to the backend and turns each response into success or failure. The asynchronous
 * calls build a request and hand it to SendCycle, which waits for the response, lets FailureOf
 * judge it and then calls one callback. SendPostSync uses the same judgement but blocks and
 * returns the response. Both paths share the count of failures in a row, which HandleError raises
 * and a successful SendCycle resets. Alongside each request travels an Exchange, the only
 * description of it that logs and events use.
 */
#include "backend/http/HttpAdv.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "backend/Backend.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "base/Strings.h"
#include "core/CoreServices.h"
#include "core/analytics/AnalyticsSink.h"
#include "core/boot/Bootstrapper.h"
#include "platform/http/HttpClient.h"

namespace Quorvane {
namespace {

constexpr long FirstRedirect = 300;
constexpr long Unauthorized = 401;
constexpr char JsonType[] = "application/json";

bool LogsRequests() {
    return Bootstrapper::Instance().logHTTP;
}

/// Bodies that go to and come from these addresses hold tokens and the device id.
std::string Printable(const std::string& url, const std::string& body) {
    // Lowering the address first makes the match ignore case, so "Api/Auth/" hides its body too.
    return Strings::Contains(Strings::ToLower(url), "api/auth/") ? "" : body;
}

// Gives the header names alone, so that values such as access tokens do not reach the log.
std::string NamesOf(const HttpHeaders& headers) {
    std::vector<std::string> names;
    for (const auto& [name, value] : headers) names.push_back(name);
    return Strings::Join(names, ",");
}

// A change that the REST client sends again, its answer never having come, keeps the id that it chose for it.
HttpRequest MakeRequest(HttpMethod method, const std::string& url, HttpHeaders headers) {
    // HTTP header names ignore case, so "X-Correlation-ID" from a caller counts as present and no
    // second id is added.
    const bool named = std::ranges::any_of(headers, [](const auto& header) {
        return Strings::EqualsIgnoreCase(header.first, HttpAdv::HEADER_X_CORRELATION_ID);
    });
    if (!named) headers.emplace_back(HttpAdv::HEADER_X_CORRELATION_ID, Guid::New().ToString());
    return {.Method = method,
            .Url = url,
            .Headers = std::move(headers),
            .Timeout = std::chrono::seconds(HttpAdv::REQUEST_TIMEOUT_SEC)};
}

// Takes the headers by value and adds the content type to its own copy before MakeRequest
// completes them.
HttpRequest MakePost(const std::string& url, std::string body, const char* contentType, HttpHeaders headers) {
    headers.emplace_back("Content-Type", contentType);
    HttpRequest request = MakeRequest(HttpMethod::Post, url, std::move(headers));
    request.Body = std::move(body);
    return request;
}

void RestartBackend(Backend& backend) {
    backend.force = true;
    backend.Initialize();
}

// Chooses the remedy by the backend's state: with none registered it does nothing, before
// initialization it starts the backend again, and otherwise it asks for a new login. The failed
// request is not sent again; the login's callback only logs the outcome.
void RecoverFromUnauthorized() {
    Log::Error("code = 401");
    SendEventNow("starting_code401");
    Backend* backend = CoreServices::Find<Backend>();
    if (!backend) return;
    if (!backend->backendIsInitialized) {
        Log::Warning("Backend is not initialized yet");
        Log::Error("AGAIN INIT BACKEND");
        return RestartBackend(*backend);
    }
    Log::Warning("Token might be expired, trying to refresh it...");
    backend->ReAuth([](bool ok, const std::string& reason) {
        if (!ok) return Log::Warning("Cannot refresh token now because = {}", reason);
        Log::Info("<color=green><b>Token refreshed! You may try again to do what you did before error.</b></color>");
    });
}

}  // namespace

void HttpAdv::SendGet(const std::string& url, HttpHeaders headers, TextCallback onSuccess, TextCallback onFailure) {
    if (LogsRequests()) Log::Info("HttpAdv SendGet url = {}, header = {}", url, NamesOf(headers));
    StartRoutine(SendCycle(MakeRequest(HttpMethod::Get, url, std::move(headers)), {url}, std::move(onSuccess),
                           std::move(onFailure)));
}

void HttpAdv::SendPost(const std::string& url, const std::string& data, HttpHeaders headers, TextCallback onSuccess,
                       TextCallback onFailure) {
    // The body is filtered once here, so each later log line and event for this request uses the
    // filtered text.
    const Exchange exchange{url, Printable(url, data)};
    if (LogsRequests())
        Log::Info("HttpAdv SendPost url = {}, data = {}, header = {}", url, exchange.debugData, NamesOf(headers));
    StartRoutine(SendCycle(MakePost(url, data, JsonType, std::move(headers)), exchange, std::move(onSuccess),
                           std::move(onFailure)));
}

void HttpAdv::SendPost(const std::string& url, const std::vector<uint8_t>& data, HttpHeaders headers,
                       TextCallback onSuccess, TextCallback onFailure) {
    // The bytes show only in the request log, as numbers; a failure's log and events carry no body of them.
    if (LogsRequests()) {
        Log::Info("HttpAdv SendPost url = {}, data = {}, header = {}", url,
                  Printable(url, fmt::to_string(fmt::join(data, ","))), NamesOf(headers));
    }
    const Exchange exchange{url, {}};
    // Building the body from the byte range keeps its full length, zero bytes included, which a C
    // string would cut short.
    HttpRequest request = MakePost(url, {data.begin(), data.end()}, "application/x-msgpack", std::move(headers));
    StartRoutine(SendCycle(std::move(request), exchange, std::move(onSuccess), std::move(onFailure)));
}

// Blocks the caller, and reports failure through the returned fields instead of a callback. A
// success here neither resets the failure count nor raises Answered.
ServerResponse HttpAdv::SendPostSync(const std::string& url, const std::string& data, HttpHeaders headers) {
    const Exchange exchange{url, Printable(url, data)};
    if (LogsRequests())
        Log::Info("HttpAdv SendPostSync! url = {}, data = {}, header = {}", url, exchange.debugData, NamesOf(headers));
    const HttpResponse response =
        GetEngine().Get<HttpClient>().SendBlocking(MakePost(url, data, JsonType, std::move(headers)));

    const auto failure = FailureOf(response, exchange);
    // A 401 restarts the backend directly and skips HandleError, so on this path it does not add
    // to the failure count.
    if (response.Code == Unauthorized) {
        Log::Error("SendPostSync 401!");
        if (Backend* backend = CoreServices::Find<Backend>()) RestartBackend(*backend);
    } else if (failure) {
        HandleError(exchange, *failure, response.Code);
    }
    // The first field says only that an answer came: a 500 returns true with code 500, so callers
    // must check the code as well.
    return {!response.IsNetworkError, response.Code, response.Body};
}

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// when references to the caller's arguments could dangle.
Routine HttpAdv::SendCycle(HttpRequest request, Exchange exchange, TextCallback onSuccess, TextCallback onFailure) {
    if (LogsRequests()) Log::Info("HttpAdv SendCycle url = {}", exchange.url);
    const auto call = GetEngine().Get<HttpClient>().Send(std::move(request));
    // The wait refers to the local call, which lives in the coroutine's frame until the routine
    // ends.
    co_await Wait::Until([&call] { return call->IsDone(); });

    const HttpResponse& response = call->Response();
    const auto failure = FailureOf(response, exchange);
    if (!failure) {
        // Reset before Answered is raised, so that listeners already see ConnectionError as false.
        _failedRequestCount = 0;
        Answered.Raise();
        if (onSuccess) onSuccess(response.Body);
        co_return;
    }
    // Recovery starts first, but the request still counts as failed and its caller still gets
    // onFailure below.
    if (response.Code == Unauthorized) RecoverFromUnauthorized();
    if (response.IsHttpError()) Log::Error("ERROR HTTP ERROR");
    const std::string text = HandleError(exchange, *failure, response.Code);
    if (onFailure) onFailure(text);
}

// Returns nothing for success. Transport and HTTP errors give the response's own error text; an
// empty body is judged last, by the code.
std::optional<std::string> HttpAdv::FailureOf(const HttpResponse& response, const Exchange& exchange) {
    const auto& [url, data] = exchange;
    if (response.IsNetworkError || response.IsHttpError()) {
        Log::Error("HttpAdv SendCycle: {} error! error = {}, requested url = {}, data = {}, code = {}",
                   response.IsNetworkError ? "NET" : "HTTP", response.Error, url, data, response.Code);
        if (response.IsNetworkError) {
            // Only a request that got no answer sends this diagnostic; HTTP errors are just logged
            // here.
            SendDiagnostic(
                "webRequest_network_error",
                {{"Url", url}, {"Error_Message", response.Error}, {"code", ToText(response.Code)}, {"data", data}});
        }
        return response.Error;
    }
    if (LogsRequests()) {
        Log::Info("SendCycle: REQUEST COMPLETED! url = {}, response = {}, data = {}, code = {}", url,
                  Printable(url, response.Body), data, response.Code);
    }
    // An empty body is acceptable below 300, so a 204 passes, but from 300 up it is a failure, as
    // with a bare 304.
    if (response.Code < FirstRedirect || !response.Body.empty()) return std::nullopt;
    Log::Error("ERROR NUL RESP2");
    return Format("ERROR! Response text is null or empty! url = {0}, data = {1}, code = {2}", url, data, response.Code);
}

std::string HttpAdv::HandleError(const Exchange& exchange, const std::string& error, long code) {
    // The tenth failure in a row brings the count to FailedRequestThreshold, and ConnectionError
    // turns true.
    ++_failedRequestCount;
    Log::Warning("Http Failed Request Count \"{}\"", _failedRequestCount);
    SendEventNow("starting_HttpFailedRequest", {{"Failed_Request_Count", _failedRequestCount},
                                                {"Code", code},
                                                {"Error_Message", error},
                                                {"address", exchange.url},
                                                {"data", exchange.debugData}});
    // Code 503 with the reason "Service Unavailable" gives "503 Service Unavailable". SendCycle
    // passes this text to onFailure, while SendPostSync ignores it.
    return Format("{0} {1}", code, error);
}

}  // namespace Quorvane
