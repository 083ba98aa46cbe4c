/*
 * Carries HTTP requests from the caller to a background thread running curl's multi interface, and
 * carries the answers back. Send wraps a request in a Transfer and queues it; Run moves it into
 * the multi handle, drives it and puts the result in _finished; Pump then stores that result in
 * the caller's HttpCall. The two lists are the meeting point of the threads and are guarded by one
 * mutex. An HttpCall of a queued request is filled in only by Pump, so a caller that waits has to
 * keep pumping.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <mutex>

namespace Platform {
namespace {

constexpr long MaxRedirects = 5;
constexpr int MaxWaitMilliseconds = 100;
// The thread sleeps this long at most when nothing happens; curl's own time-outs wake it sooner.
constexpr int IdleWaitMilliseconds = 1000;

// The host must follow the first "://", so a loopback address later in the link, say in its query,
// does not count: after "http" both positions must be 4. The closing colon means that a port has
// to be given.
bool IsLoopback(const std::string& url) {
    return std::ranges::any_of(std::array{"://127.0.0.1:", "://localhost:", "://[::1]:"},
                               [&](const char* host) { return url.find(host) == url.find("://"); });
}

// A line break inside a name or value would split one header into several lines of the request.
bool HasLineBreak(const std::pair<std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

}  // namespace

/// One request and the buffers that curl reads and writes while it runs.
class HttpClient::Transfer {
public:
    // The request is moved into its member before the setters run, because curl is given pointers
    // into that member.
    explicit Transfer(HttpRequest request) : _request(std::move(request)) {
        SetTarget();
        SetContent();
    }

    /// Taken out of the multi handle first.
    ~Transfer() {
        // The handle goes first, since it still refers to the header list.
        curl_easy_cleanup(_handle);
        curl_slist_free_all(_headers);
    }

    // Curl holds the addresses of the buffers in this object, so it must stay where it is; the
    // lists pass around a unique_ptr instead.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return _handle; }

    // Call it once, as it moves the body out. A 404 is a completed exchange: result is CURLE_OK,
    // the body is kept and the error reads "HTTP error 404". A time-out halfway is a network error
    // even if a status code had already come.
    HttpResponse TakeResponse(CURLcode result) {
        HttpResponse response{.Body = std::move(_received), .IsNetworkError = result != CURLE_OK};
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &response.Code);
        // The detail says what is wrong with a certificate: "self-signed certificate", "certificate has expired".
        if (response.IsNetworkError) {
            response.Error = curl_easy_strerror(result);
            if (_detail[0] != '\0') response.Error += fmt::format(": {}", _detail.data());
        }
        if (response.IsHttpError()) response.Error = fmt::format("HTTP error {}", response.Code);
        return response;
    }

    // Shared with the caller and with Finished, so it outlives the transfer.
    const std::shared_ptr<HttpCall> call = std::make_shared<HttpCall>();

private:
    void SetTarget() {
        curl_easy_setopt(_handle, CURLOPT_ERRORBUFFER, _detail.data());
        curl_easy_setopt(_handle, CURLOPT_URL, _request.Url.c_str());
        curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts on https may not be redirected down to http; one that starts on
        // http may go either way.
        curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR,
                         _request.Url.starts_with("http:") ? "http,https" : "https");
        curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, MaxRedirects);
        // Curl takes 0 as no time limit at all.
        curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, static_cast<long>(_request.Timeout.count()));
        // Without this curl may use signals for time-outs, which does not work in a program with
        // several threads.
        curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
        // A proxy named in the environment cannot reach a server inside this process.
        if (IsLoopback(_request.Url)) curl_easy_setopt(_handle, CURLOPT_PROXY, "");
    }

    void SetContent() {
        if (_request.Method == HttpMethod::Post) {
            // With the size given, zero bytes do not end the body. Curl does not copy it, so
            // _request has to live as long as the transfer.
            curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
            curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, _request.Body.data());
        }
        _headers = curl_slist_append(_headers, "Expect:");  // Saves a round trip before a large body.
        for (const auto& [name, value] : _request.Headers)
            _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
        curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
        // Offered Brotli, a server spends a whole second on packing a large answer.
        curl_easy_setopt(_handle, CURLOPT_ACCEPT_ENCODING, "gzip");
        curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(_handle, CURLOPT_WRITEDATA, &_received);
    }

    // Called for each piece that arrives, hence the append. Returning anything but the count would
    // make curl abort the transfer.
    static size_t Receive(char* bytes, size_t, size_t count, void* received) {
        static_cast<std::string*>(received)->append(bytes, count);
        return count;
    }

    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
    HttpRequest _request;
    std::string _received;
    std::array<char, CURL_ERROR_SIZE> _detail{};
};

// The thread starts last because Run uses the multi handle straight away.
HttpClient::HttpClient(Engine& engine) : System(engine) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

// The wake-up ends a poll that could otherwise last a second. Only after the join may the queue
// and the multi handle go, since Run uses both. Calls still open at this point are never done.
HttpClient::~HttpClient() {
    _thread.request_stop();
    curl_multi_wakeup(_multi);
    _thread.join();
    _queued.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

// A refused request is done on return: it never reaches the thread and is not counted in
// _inFlight.
std::shared_ptr<const HttpCall> HttpClient::Send(HttpRequest request) {
    if (std::ranges::any_of(request.Headers, HasLineBreak)) {
        auto refused = std::make_shared<HttpCall>();
        refused->_response = HttpResponse{.Error = "A header contains a line break", .IsNetworkError = true};
        return refused;
    }
    auto transfer = std::make_unique<Transfer>(std::move(request));
    // Copied now, as the transfer is about to be given away and the thread may destroy it at any
    // time after that.
    auto call = transfer->call;
    {
        const std::scoped_lock lock(_mutex);
        _queued.push_back(std::move(transfer));
    }
    // No lock guards this counter, so Send and Pump have to run on the same thread.
    ++_inFlight;
    curl_multi_wakeup(_multi);
    return call;
}

HttpResponse HttpClient::SendBlocking(HttpRequest request) {
    const auto call = Send(std::move(request));
    while (!call->IsDone()) WaitAndPump();
    return call->Response();
}

void HttpClient::FinishAll() {
    while (_inFlight > 0) WaitAndPump();
}

void HttpClient::WaitAndPump() {
    {
        std::unique_lock lock(_mutex);
        // The condition catches an answer that came in before the wait began, whose notification
        // would otherwise be missed.
        _answered.wait_for(lock, std::chrono::milliseconds(MaxWaitMilliseconds), [this] { return !_finished.empty(); });
    }
    Pump();
}

void HttpClient::Pump() {
    if (_inFlight == 0) return;
    std::vector<Finished> finished;
    {
        const std::scoped_lock lock(_mutex);
        // Swapping keeps the lock short. The responses are then stored on the pumping thread, so
        // reading a call there needs no lock.
        finished.swap(_finished);
    }
    for (auto& [call, response] : finished) call->_response = std::move(response);
    _inFlight -= static_cast<int>(finished.size());
}

void HttpClient::Run(const std::stop_token& stop) {
    std::vector<std::unique_ptr<Transfer>> running;
    while (!stop.stop_requested()) {
        {
            const std::scoped_lock lock(_mutex);
            for (auto& transfer : _queued) {
                curl_multi_add_handle(_multi, transfer->Handle());
                running.push_back(std::move(transfer));
            }
            _queued.clear();
        }
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            const auto transfer = std::ranges::find(running, message->easy_handle, &Transfer::Handle);
            if (message->msg != CURLMSG_DONE || transfer == running.end()) continue;
            // Read everything from the message before removing the handle, which invalidates it.
            // Removal must in turn precede the erase, which destroys the transfer.
            Finished done{(*transfer)->call, (*transfer)->TakeResponse(message->data.result)};
            curl_multi_remove_handle(_multi, (*transfer)->Handle());
            running.erase(transfer);
            const std::scoped_lock lock(_mutex);
            _finished.push_back(std::move(done));
            _answered.notify_all();
        }
        // Woken by Send and by the destructor.
        curl_multi_poll(_multi, nullptr, 0, IdleWaitMilliseconds, nullptr);
    }
    // Unfinished transfers leave the multi handle before the vector destroys them.
    for (const auto& transfer : running) curl_multi_remove_handle(_multi, transfer->Handle());
}

}  // namespace Platform
