/*
 * Runs the HTTP client and host lookup against servers on the loopback address. Send returns a
 * call that completes while the engine runs frames or FinishAll waits, whereas SendBlocking
 * returns the response itself. A response tells a network error, where no usable answer came, from
 * an HTTP error, where the server answered with a failure. Serving owns the thread its server
 * listens on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "platform/http/HostLookup.h"
#include "platform/http/HttpClient.h"
#include "platform/scene/Engine.h"
#include "support/SelfSigned.h"

using namespace Platform;
using namespace std::chrono_literals;

namespace {

/// Serves on a free loopback port for as long as it lives.
class Serving {
public:
    // The port is bound before the thread starts, so Url has its number at once. Waiting until the
    // server runs keeps a quick destructor from calling stop too early.
    explicit Serving(httplib::Server& server) : _server(server), _port(server.bind_to_any_port("127.0.0.1")) {
        _thread = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping makes the listening call return; the thread member is joined after this body and
    // would otherwise wait forever.
    ~Serving() { _server.stop(); }

    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    httplib::Server& _server;
    int _port;
    std::jthread _thread;
};

TEST(HttpClient, RunsRequestsSideBySideAndSortsTheirOutcomes) {
    std::promise<void> release, giveUp;
    const std::shared_future<void> released = release.get_future(), givenUp = giveUp.get_future();
    httplib::Server server;
    server.Get("/stall", [&](const auto&, auto&) { released.wait(); });
    server.Get("/never", [&](const auto&, auto&) { givenUp.wait(); });
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("x-name") + request.body, "text/plain");
    });
    // Comes after the routes, so they are in place before the first request, and is destroyed
    // before the server it refers to.
    const Serving serving(server);
    Engine engine;
    auto& http = engine.Get<HttpClient>();

    // The stall has time enough that only a client which waited for it could keep the echo from coming first.
    const std::string body("a\0b", 3);
    const auto stalled = http.Send({.Url = serving.Url("/stall"), .Timeout = 60s});
    const auto echo = http.Send(
        {.Method = HttpMethod::Post, .Url = serving.Url("/echo"), .Headers = {{"x-name", "Ann"}}, .Body = body});
    EXPECT_EQ(http.InFlight(), 2);
    while (!echo->IsDone()) engine.RunFrame(0.01);
    // The body holds a zero byte, so this also fails if it is cut off there.
    EXPECT_EQ(echo->Response().Body, "Ann" + body);
    EXPECT_FALSE(stalled->IsDone());
    // Must come before FinishAll, which would otherwise wait on the stalled call.
    release.set_value();
    http.FinishAll();
    EXPECT_FALSE(stalled->Response().IsNetworkError);

    const HttpResponse late = http.SendBlocking({.Url = serving.Url("/never"), .Timeout = 1s});
    // Lets the handler of the timed-out request return, so that the server can shut down.
    giveUp.set_value();
    EXPECT_TRUE(late.IsNetworkError);
    EXPECT_TRUE(http.SendBlocking({.Url = serving.Url("/missing")}).IsHttpError());
    EXPECT_TRUE(http.SendBlocking({.Url = "file:///etc/passwd"}).IsNetworkError);
    // The same address gives an HTTP error without the header, so a network error shows that the
    // line break in its value was refused.
    EXPECT_TRUE(http.SendBlocking({.Url = serving.Url("/missing"), .Headers = {{"a", "b\r\nc: d"}}}).IsNetworkError);
}

TEST(HttpClient, SendsARequestOnceItsConnectionIsOpenHoweverLongTheFrame) {
    // Like the backend, this server gives up a connection on which no request has come within its time, here a second.
    httplib::Server server;
    server.set_keep_alive_timeout(1);
    server.Get("/", [](const auto&, auto& response) { response.set_content("here", "text/plain"); });
    const Serving serving(server);
    Engine engine;
    auto& http = engine.Get<HttpClient>();

    const auto call = http.Send({.Url = serving.Url("/")});
    engine.RunFrame(0.01);
    // The connection would be closed by now if it had been opened without sending the request.
    std::this_thread::sleep_for(1500ms);  // The frame in which the connection opened outlasts the server's patience.
    while (!call->IsDone()) engine.RunFrame(0.01);
    EXPECT_EQ(call->Response().Body, "here") << call->Response().Error;
}

TEST(HttpClient, RefusesASelfSignedCertificateAndSaysSo) {
    const SelfSigned pair;
    httplib::SSLServer server(pair.certificate.get(), pair.key.get());
    const Serving serving(server);

    const HttpResponse response = Engine().Get<HttpClient>().SendBlocking({.Url = serving.Url("/", "https")});
    EXPECT_TRUE(response.IsNetworkError);
    // The text must name the cause, since any failed connection is a network error.
    EXPECT_THAT(response.Error, testing::HasSubstr("self-signed")) << response.Error;
}

TEST(HostLookup, ResolvesLoopbackAndLeavesABadAddressUnanswered) {
    EXPECT_EQ(ResolveHost("localhost").at(0), "127.0.0.1");
    EXPECT_TRUE(ResolveHost("").empty());
    // A ping that cannot be made reports -1 as its time.
    EXPECT_EQ(Ping("not an address").Time(), -1);
}

}  // namespace
