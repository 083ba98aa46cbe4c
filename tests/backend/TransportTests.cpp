/*
 * Drives the HTTP transport, the API controller and the log-in controllers against a local stub
 * server. A test hands Answer a reply and a function that sends; Answer waits for the request to
 * finish and lets the game run briefly so that callbacks arrive. Those callbacks append to one
 * shared string, which shows both what was reported and how often. Log lines, analytics events,
 * stored credentials and the last request seen by the server supply the rest of the evidence.
 */
#include <gmock/gmock.h>

#include "backend/ApiController.h"
#include "backend/auth/AuthControllers.h"
#include "backend/http/HttpAdv.h"
#include "base/LogFeed.h"
#include "core/analytics/AnalyticsSink.h"
#include "core/boot/Bootstrapper.h"
#include "model/rest/RestContracts.h"
#include "platform/http/HttpClient.h"
#include "platform/storage/CredentialStore.h"
#include "support/BootedGame.h"
#include "support/StubWebServer.h"

namespace Quorvane {
namespace {

using testing::StartsWith;

/// The server answers with the status and the body that the test has set, and remembers what it was asked.
class Transport : public testing::Test, protected BootedGame {
protected:
    void Answer(int status, std::string body, const std::function<void()>& send) {
        {
            // The lock ends with this block, before anything is sent: the server's handler takes
            // the same mutex, and holding it while waiting for the request would block both sides.
            const std::scoped_lock lock(_mutex);
            _status = status;
            _body = std::move(body);
        }
        // Cleared before the send, so that what is heard afterwards belongs to this exchange
        // alone.
        heard.clear();
        send();
        engine.Get<HttpClient>().FinishAll();
        Play(0.05);
    }
    TextCallback Hear(std::string prefix) {
        // Appends rather than assigns, so a callback that came twice would be seen. The prefix is
        // copied because the returned function outlives this call.
        return [this, prefix](const std::string& text) { heard += prefix + text; };
    }
    httplib::Request LastRequest() {
        // Returns a copy made under the lock, since the server may be writing the request on a
        // thread of its own.
        const std::scoped_lock lock(_mutex);
        return _request;
    }

private:
    // Guards the three fields below, which the test and the server's handler share.
    std::mutex _mutex;
    int _status = 200;
    std::string _body;
    httplib::Request _request;

protected:
    // Declared after the mutex and the reply fields, so it is destroyed before them; its handler
    // uses them all.
    StubWebServer server{[this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(_mutex);
        _request = request;
        response.status = _status;
        response.body = _body;
    }};
    HttpAdv& http = Boot::Create<HttpAdv>();
    std::string bearer = "Bearer eyFirst";
    // The bearer is read through a function, so a test can change it between requests without
    // building a new controller.
    ApiController api{server.Url(), http, [this] { return bearer; }};
    std::string heard;
};

/// The error lines logged since the last call, in order.
std::vector<std::string> ErrorsIn(Log::Feed& log) {
    std::vector<std::string> errors;
    for (const auto& [level, text] : log.Take()) {
        if (level == Log::Level::Error) errors.push_back(text);
    }
    return errors;
}

// An HTTP error, 401 too, logs its own line before it is counted; an empty redirect is another failure.
TEST_F(Transport, AnswersAreSortedByStatusAndBody) {
    // An empty body is a good answer with 200 but a failure with 300, which passes only when it
    // has text. Only the first part of what is heard is compared.
    const struct {
        int status;
        const char* body;
        const char* heard;
        bool httpError;
    } cases[] = {{200, "", "ok:", false},
                 {300, "moved", "ok:moved", false},
                 {300, "", "failed:300 ERROR! Response text is null", false},
                 {401, "", "failed:401 ", true},
                 {500, "{}", "failed:500 ", true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.status);
        Log::Feed log;
        Answer(test.status, test.body, [&] { http.SendGet(server.Url(), {}, Hear("ok:"), Hear("failed:")); });
        EXPECT_THAT(heard, StartsWith(test.heard));
        const auto errors = ErrorsIn(log);
        EXPECT_EQ(std::ranges::count(errors, "ERROR HTTP ERROR"), test.httpError ? 1 : 0);
        if (test.httpError) EXPECT_EQ(errors.back(), "ERROR HTTP ERROR");
    }
}

TEST_F(Transport, TenFailuresInARowAreAConnectionError) {
    const auto get = [&] { http.SendGet(server.Url(), {}, {}, {}); };
    for (int failures = 1; failures <= 10; ++failures) {
        Answer(404, "", get);
        // Nine failures are not enough; the flag must turn on at the tenth.
        EXPECT_EQ(http.ConnectionError(), failures == 10);
    }
    Answer(200, "", get);
    EXPECT_FALSE(http.ConnectionError());

    // An answer is an answer, whatever its handler makes of it.
    for (int failures = 1; failures <= 10; ++failures) Answer(404, "", get);
    // Ten more failures have come before this, so a clear flag afterwards shows that the good
    // answer ended the run of failures even though its handler threw.
    Answer(200, "", [&] {
        http.SendGet(server.Url(), {}, [](const std::string&) { throw std::runtime_error("the handler's own fault"); },
                     {});
    });
    EXPECT_FALSE(http.ConnectionError());
}

/// Keeps what the transport reports, by event.
struct HeardAnalytics final : IAnalyticsSink {
    std::map<std::string, Models::JsonValue> events;
    void Diagnostic(const std::string& name, const AnalyticsParams& parameters) override {
        // Keyed by event name, so a later report of the same event replaces the earlier one.
        events[name] = ToJson(parameters);
    }
    void EventNow(const std::string& name, const AnalyticsParams& parameters) override {
        events[name] = ToJson(parameters);
    }
};

// The events and the error log carry a JSON post's body; a get and the bytes of a battle's result carry none, nor does
// anything that logs in. Only the request log shows the bytes.
TEST_F(Transport, AFailedRequestIsReportedWithTheJsonItCarriedUnlessItLogsIn) {
    auto& analytics = CoreServices::Make<IAnalyticsSink, HeardAnalytics>();
    auto& logsRequests = Bootstrapper::Instance().logHTTP;
    // The flag belongs to the shared bootstrapper, so its old value is kept here and put back at
    // the end of the test.
    const bool logged = std::exchange(logsRequests, true);
    const std::string unreachable = "http://127.0.0.1:1/";
    const std::string body = R"({"action_name":"/battle/apply_result"})";
    const std::vector<uint8_t> result{146, 1, 205};
    const auto postJson = [&](const std::string& url) { http.SendPost(url, body, {}, {}, {}); };
    // The byte vector, as against the string in postJson, is what marks this body as binary; the
    // request log prints it as decimal numbers.
    const auto postBytes = [&](const std::string& url) { http.SendPost(url, result, {{"Accept", "x"}}, {}, {}); };
    const auto get = [&](const std::string& url) { http.SendGet(url, {}, {}, {}); };
    // The two log-in paths differ in letter case, and the body must be withheld from events and
    // logs for both.
    const struct {
        const char* path;
        std::function<void(const std::string&)> send;
        std::string reported;
        std::string requestLog;
    } cases[] = {{"api/player/action", postJson, body, "data = " + body},
                 {"api/auth/token", postJson, "", "data = , header"},
                 {"Api/Auth/refresh_token", postJson, "", "data = , header"},
                 {"api/Battle/apply", postBytes, "", "data = 146,1,205, header = Accept"},
                 {"api/player", get, "", "header = "}};
    for (const auto& [path, send, reported, requestLog] : cases) {
        SCOPED_TRACE(path);
        analytics.events.clear();
        Log::Feed log;
        // The request goes to the unreachable address, not to the stub server, so the 200 set here
        // is not what comes back; Answer serves only to send and wait.
        Answer(200, "", [&] { send(unreachable + path); });
        for (const char* event : {"webRequest_network_error", "starting_HttpFailedRequest"}) {
            ASSERT_TRUE(analytics.events.contains(event)) << event;
            EXPECT_EQ(analytics.events[event].Find("data").AsString(), reported) << event;
        }
        const auto lines = log.Take();
        const auto has = [&](const std::string& start, const std::string& part) {
            return std::ranges::any_of(lines, [&](const auto& line) {
                return line.text.starts_with(start) && line.text.find(part) != std::string::npos;
            });
        };
        // No HTTP answer arrived, so the code is 0 and the line that marks an HTTP error must be
        // missing.
        EXPECT_TRUE(has("HttpAdv SendCycle: NET error!", ", data = " + reported + ", code = 0"));
        EXPECT_TRUE(has("HttpAdv Send", requestLog));
        EXPECT_FALSE(has("", "ERROR HTTP ERROR"));
    }
    logsRequests = logged;
}

TEST_F(Transport, AGenericPostCarriesTheLastBearerThatHeldAToken) {
    const auto post = [&] { api.SendPost(server.Url(), std::vector<uint8_t>{0, 1}, {}, {}, {}); };
    Answer(200, "", post);
    const std::string firstId = LastRequest().get_header_value(HttpAdv::HEADER_X_CORRELATION_ID);
    // This value has the scheme but no token, so the second post must fall back on the bearer used
    // by the first.
    bearer = "Bearer ";
    Answer(200, "", post);
    const httplib::Request request = LastRequest();
    EXPECT_EQ(request.get_header_value("Authorization"), "Bearer eyFirst");
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/x-msgpack");
    // The length is given because the first byte is zero, and a plain literal would end there.
    EXPECT_EQ(request.body, std::string("\0\1", 2));
    EXPECT_NE(request.get_header_value(HttpAdv::HEADER_X_CORRELATION_ID), firstId);
}

TEST_F(Transport, AnActionIsAnsweredExactlyOnceWhateverComesBack) {
    // Every case must reach the callback, but only the 503 also raises OnError; an unreadable page
    // with status 200 gives an error result and no event.
    const struct {
        int status;
        const char* body;
        const char* heard;
        bool isError;
    } cases[] = {{200, R"({"message":"No"})", "|No", false},
                 {200, "", "|Server returned null or empty string!", false},
                 {200, "<html>", "|error ", false},
                 {503, "", "|error 503 ", true}};
    const Rest::ActionRequest request{.action_name = "/x"};
    for (const auto& test : cases) {
        bool isError = false;
        const Subscription errors = api.OnError.Subscribe([&] { isError = true; });
        Answer(test.status, test.body,
               [&] { api.PostAction(&request, [&](const auto& result) { heard += "|" + result.Message; }); });
        EXPECT_THAT(heard, StartsWith(test.heard));
        // Each callback adds one bar, so a second answer to the same action would make this count
        // 2.
        EXPECT_EQ(std::ranges::count(heard, '|'), 1);
        EXPECT_EQ(isError, test.isError) << test.heard;
    }
    // The parameters were never set, and the body leaves them out instead of writing null.
    EXPECT_EQ(LastRequest().body, R"({"action_name":"/x"})");
}

TEST_F(Transport, ALogInNeedsTokensAndAPlayerAndHasNoEffectOnceItsControllerIsGone) {
    auto& credentials = engine.Get<CredentialStore>();
    const auto logIn = [&](std::string reply, bool keepController = true) {
        auto auth = std::make_shared<IosAuthController>(server.Url(), credentials, http);
        auth->OnLogin.Add(api, [this] { heard += "in"; });
        auth->OnFail.Add(api, Hear(""));
        Answer(200, std::move(reply), [&] {
            auth->Login("", {});
            // Drops the test's reference after the request is sent but before its answer is
            // delivered.
            if (!keepController) auth = nullptr;
        });
        return heard;
    };
    EXPECT_EQ(logIn(""), "SaveAuthResponse(): No response data");
    EXPECT_EQ(logIn(R"({"tokens":{"access_token":"secret)"), "SaveAuthResponse(): No tokens in the response");
    EXPECT_EQ(logIn(R"({"tokens":{"access_token":"a","refresh_token":"1"}})"), "Can`t recieve player data");
    EXPECT_EQ(logIn(R"({"tokens":{"access_token":"a","refresh_token":"2"},"player":{}})"), "in");
    // Neither handler may run, and refresh token 3 must not be stored, which is why the credential
    // read below still gives 2.
    EXPECT_EQ(logIn(R"({"tokens":{"access_token":"a","refresh_token":"3"},"player":{}})", false), "");
    EXPECT_EQ(credentials.Read(AuthController::LoginTokenCacheKey), "2");
}

// Start-up cannot go on without a player: a failure starts it again by device id, where a success would stall it.
TEST_F(Transport, ARefreshTokenLogInWithoutAPlayerFails) {
    auto& credentials = engine.Get<CredentialStore>();
    credentials.Write(AuthController::LoginTokenCacheKey, "stored");
    const auto auth = std::make_shared<UniversalAuthController>(server.Url(), credentials, http);
    auth->OnLogin.Add(api, [this] { heard += "in"; });
    auth->OnFail.Add(api, Hear(""));
    Answer(200, R"({"tokens":{"access_token":"a","refresh_token":"next"}})", [&] { auth->Login("", {}); });
    EXPECT_EQ(heard, "Can`t recieve player data");
    EXPECT_EQ(LastRequest().path, "/api/auth/refresh_token");
    EXPECT_THAT(LastRequest().body, testing::HasSubstr(R"("refresh_token":"stored")"));
    // The new refresh token replaces the stored one although the log-in failed for want of a
    // player.
    EXPECT_EQ(credentials.Read(AuthController::LoginTokenCacheKey), "next");
    EXPECT_FALSE(auth->InAuthProcess());
}

// A re-authentication waits only for a log-in by token, not for a guest registration.
TEST_F(Transport, OnlyALogInByTokenIsAwaitedWhileItIsOnItsWay) {
    auto& credentials = engine.Get<CredentialStore>();
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        stored ? credentials.Write(AuthController::LoginTokenCacheKey, "stored")
               : credentials.Delete(AuthController::LoginTokenCacheKey);
        const auto auth = std::make_shared<UniversalAuthController>(server.Url(), credentials, http);
        // Starts as the opposite of what is expected, so the check cannot pass unless the line
        // after Login sets it.
        bool awaited = !stored;
        Answer(200, "", [&] {
            auth->Login("", {});
            // Read inside the send function, while the answer is still undelivered; once Answer
            // returns, the empty reply has ended the log-in and the flag must be clear.
            awaited = auth->InAuthProcess();
        });
        EXPECT_EQ(awaited, stored);
        EXPECT_EQ(LastRequest().path, stored ? "/api/auth/refresh_token" : "/api/auth/register_guest");
        EXPECT_FALSE(auth->InAuthProcess());
    }
}

}  // namespace
}  // namespace Quorvane
