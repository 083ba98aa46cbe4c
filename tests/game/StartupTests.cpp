/*
 * Runs the whole game against local servers, from launch to the port and on into a battle, and
 * checks what it does when permissions, backends or room servers fail it. A test launches the
 * game, changes settings or server lists before the frames that read them, then moves time on with
 * Frame, Play, PlayUntil or ReachPort. Stub servers take the backend's place by being written into
 * the server list when the scene "Start" loads. A later Launch in the same test finds what the
 * earlier run stored, which the tests of a second start rely on.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "backend/Backend.h"
#include "backend/auth/AuthControllers.h"
#include "base/Files.h"
#include "battle/P2PNet.h"
#include "core/boot/Bootstrapper.h"
#include "core/boot/Permissions.h"
#include "core/settings/Settings.h"
#include "game/App.h"
#include "game/startup/BackendDiscovery.h"
#include "game/startup/RoomServerChoice.h"
#include "model/rest/RestContracts.h"
#include "platform/device/Device.h"
#include "platform/widgets/Button.h"
#include "presentation/environment/CheckWaterSettingsCommand.h"
#include "support/Pointer.h"
#include "support/StubWebServer.h"
#include "support/WholeGame.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UIDialogWindow.h"
#include "ui/framework/windows/UIDisconnect.h"

namespace Quorvane {
namespace {

using testing::HasSubstr;

class Startup : public testing::Test, protected WholeGame {
protected:
    // Fails a test during which an exception was logged, even if all its own expectations held.
    void TearDown() override { EXPECT_EQ(Log::ExceptionCount(), _exceptionsBefore); }

    /// A run that knows of one backend, at `url`.
    void LaunchBehind(const std::string& url) {
        Launch();
        // The list is replaced, not added to, so the game has no other backend to turn to. The
        // handler runs after this method has returned, hence the copy of `url`.
        engine->SceneLoaded.Add(engine->Get<Permissions>(), [url](const std::string& scene) {
            if (scene == "Start") App::AppSettings().servers.front().serversParams = {{url}};
        });
    }

private:
    // gtest builds a new fixture for each test, so the count starts afresh and exceptions of
    // earlier tests are not held against this one.
    int _exceptionsBefore = Log::ExceptionCount();
};

TEST_F(Startup, ASecondStartLogsInByRefreshTokenAndTakesEveryCollectionFromTheCache) {
    Launch();
    ASSERT_TRUE(ReachPort());
    const std::string playerId = App::Backend().Player().Id;
    EXPECT_EQ(App::CommonData().ShipsMap.size(), 35u);

    Launch();
    // Captured from the second start on, since the first has to load collections and would log
    // them.
    testing::internal::CaptureStderr();
    // Kept until the capture has ended: an ASSERT here would leave the test with stderr still
    // captured, and gtest allows one capture at a time.
    const bool arrived = ReachPort();
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(arrived);
    EXPECT_THAT(log, HasSubstr("Collections to load:[]"));
    EXPECT_TRUE(dynamic_cast<UniversalAuthController*>(App::Backend().AuthController()));
    EXPECT_EQ(App::Backend().Player().Id, playerId);
}

TEST_F(Startup, NoSecretReachesTheLogThePreferencesOrTheAnalytics) {
    std::vector<std::string> secrets;
    testing::internal::CaptureStderr();
    // Two starts, because the log-in by refresh token comes with the second; both starts' tokens
    // are collected.
    for (int start = 0; start < 2; ++start) {
        Launch();
        Frame();
        Bootstrapper::Instance().logHTTP = true;
        EXPECT_TRUE(ReachPort());
        const IAuthController& auth = *App::Backend().AuthController();
        secrets.insert(secrets.end(), {App::DeviceID(), auth.AccessToken(), auth.RefreshToken()});
    }
    // The game is taken down before the capture ends and the files are read, so what it writes on
    // its way out is searched too.
    engine.reset();
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string analytics = ReadFile(folder.Path() / "analytics.jsonl");
    // These two guard against an empty pass: a log or analytics file with nothing in it would hold
    // no secret either.
    ASSERT_THAT(log, HasSubstr("api/auth/refresh_token"));
    ASSERT_THAT(analytics, HasSubstr("INIT AUTH"));

    for (const std::string& written : {log, analytics, ReadFile(folder.Path() / "preferences.db")}) {
        // An empty secret fails here as well, since find("") returns 0 and not npos. So this also
        // proves that the device ID and both tokens were there.
        for (const std::string& secret : secrets) EXPECT_EQ(written.find(secret), std::string::npos);
    }
}

TEST_F(Startup, DiscoveryGoesPastBackendsThatDoNotAnswerWithSettings) {
    const StubWebServer portal([](const httplib::Request& request, httplib::Response& response) {
        // Paths outside /page get an empty body, so the stub plays two kinds of wrong backend.
        if (request.path.starts_with("/page")) response.body = "<html>Welcome to the hotel</html>";
    });
    Launch();
    engine->SceneLoaded.Add(engine->Get<Permissions>(), [&](const std::string& scene) {
        if (scene != "Start") return;
        auto& backends = App::AppSettings().servers.front().serversParams;
        // Put before the real backend, so discovery meets a port where nobody listens, a page of
        // HTML and an empty answer before it comes to the one that works.
        backends.insert(backends.begin(),
                        {{"http://127.0.0.1:1/"}, {portal.Url() + "page/"}, {portal.Url() + "empty/"}});
    });
    ASSERT_TRUE(ReachPort());
    EXPECT_EQ(App::BackendServer(), BackendUrl());
    Play(1.1);
    EXPECT_EQ(App::RealtimeServer(), fmt::format("127.0.0.1:{}", servers->RoomsPort()));
}

/// Stands between the game and its backend: counts the requests whose path begins with `guarded`, and answers them
/// with 500 while `refusing` is set. Everything else goes through.
class Gate {
public:
    Gate(int backendPort, std::string guarded)
        : _server([this, backendPort, guarded](const httplib::Request& request, httplib::Response& response) {
              // Matched against the path, without the query and with regard to case, while the
              // request is passed on by its target, which keeps the query.
              if (request.path.starts_with(guarded)) {
                  // Counts requests that are let through as well as refused ones, so a test that
                  // needs an exact number reads it while the gate is still refusing.
                  ++asked;
                  if (refusing) return void(response.status = 500);
              }
              httplib::Client backend("127.0.0.1", backendPort);
              httplib::Headers headers;
              // Of the request's headers just these and the content type are passed on. A header
              // that the backend comes to need must be added here, or it will be missing behind
              // the gate.
              for (const char* name : {"Authorization", "x-correlation-id"}) {
                  if (request.has_header(name)) headers.emplace(name, request.get_header_value(name));
              }
              // Any method but GET goes on as a POST.
              const auto answer = request.method == "GET" ? backend.Get(request.target, headers)
                                                          : backend.Post(request.target, headers, request.body,
                                                                         request.get_header_value("Content-Type"));
              // No answer at all from the backend becomes a 502, so the game sees a failed request
              // there too.
              if (!answer) return void(response.status = 502);
              response.status = answer->status;
              response.set_content(answer->body, answer->get_header_value("Content-Type"));
          }) {}

    std::string Url() const { return _server.Url(); }

    // Atomic, because the web server handles requests on threads of its own while the test reads
    // and sets these.
    std::atomic<bool> refusing = true;
    std::atomic<int> asked = 0;

private:
    // Declared last, so that it starts after the flag and the counter exist and stops before they
    // are destroyed; its handler uses both.
    StubWebServer _server;
};

// While the backend refuses log-ins the game waits longer after each failure, 1, 2, 4 s and so on up to 30 s, and logs
// each failure; the connection screen comes up only at the check after the tenth failed request in a row, and goes at
// the check after a log-in is let through.
TEST_F(Startup, AFailedLogInIsTriedAgainAfterLongerAndLongerWaits) {
    Gate gate(servers->BackendPort(), "/api/auth/");
    LaunchBehind(gate.Url());
    testing::internal::CaptureStderr();
    // The 60 s below count from the first request, not from the launch. The capture began earlier,
    // so the first failure is in the log too.
    ASSERT_TRUE(PlayUntil([&] { return gate.asked > 0; }));
    Play(60);
    const std::string log = testing::internal::GetCapturedStderr();
    // Tried at 0, 1, 3, 7, 15 and 31 s; the next comes at 61 s.
    EXPECT_EQ(gate.asked, 6);
    EXPECT_EQ(App::Backend().FailedLogIns(), 6);
    EXPECT_FALSE(App::UI().Disconnect->Showed()) << "six failed requests are no lost connection";
    const std::string failure = "Backend: Auth Failed 500 ";
    std::size_t logged = 0;
    for (auto at = log.find(failure); at != std::string::npos; at = log.find(failure, at + 1)) ++logged;
    EXPECT_EQ(logged, 6u);

    // Then at 61, 91, 121 and 151 s: the tenth failure, and a check of the connection within 6 s of it.
    ASSERT_TRUE(PlayUntil([&] { return gate.asked == 10; }, 95));
    // The screen follows a periodic check, not the failure itself, so the wait is a little longer
    // than the 6 s between checks.
    Play(6.5);
    EXPECT_TRUE(App::UI().Disconnect->Showed());

    gate.refusing = false;
    bool arrived = false;
    const Subscription arrival = Messenger::Common().Subscribe<GameStarted>([&] { arrived = true; });
    // The last try was at 151 s and 6.5 s have passed since. The next comes at 181 s, some 23.5 s
    // from now, within the 35 s allowed.
    EXPECT_TRUE(PlayUntil([&] { return arrived; }, 35));
    // One successful log-in clears the whole count.
    EXPECT_EQ(App::Backend().FailedLogIns(), 0);
    Play(6.5);
    EXPECT_FALSE(App::UI().Disconnect->Showed());
    EXPECT_EQ(App::BackendServer(), gate.Url());
}

// A backend that does not answer with its settings, or an address that is wrong, is asked again after the same
// lengthening waits, not every frame; the connection screen comes with the tenth failure, as for any requests.
TEST_F(Startup, ABackendThatGivesNoSettingsIsAskedAgainAfterLongerAndLongerWaits) {
    // Only the settings are refused here. The log-in would pass the gate, but the game does not
    // get that far without settings.
    Gate gate(servers->BackendPort(), "/Api/new/settings");
    LaunchBehind(gate.Url());
    ASSERT_TRUE(PlayUntil([&] { return gate.asked > 0; }));
    Play(60);
    EXPECT_EQ(gate.asked, 6);
    EXPECT_FALSE(App::UI().Disconnect->Showed());
    // 60 s have gone by and the tenth request is due at 151 s, so 95 s leave a margin of 4 s.
    ASSERT_TRUE(PlayUntil([&] { return gate.asked == 10; }, 95));
    Play(6.5);
    EXPECT_TRUE(App::UI().Disconnect->Showed());
    gate.refusing = false;
    EXPECT_TRUE(PlayUntil([&] { return App::BackendServer() == gate.Url(); }, 35));
    EXPECT_TRUE(ReachPort());
    Play(6.5);
    EXPECT_FALSE(App::UI().Disconnect->Showed());
}

TEST_F(Startup, TheRoomServerIsTheFastestOfThisRevisionsOwn) {
    Launch();
    Frame();
    // The 0 of "b" does not win as the lowest, 30 loses to 20, and of the two at 20 the later one
    // is taken, although "a" is also the second argument.
    EXPECT_EQ(RoomServerChoice::Choose({{"a", 20}, {"b", 0}, {"c", 20}, {"d", 30}}, "a"), "c");
    // Without a better candidate even a server at -1 is taken; the second argument is the answer
    // just when the list is empty.
    EXPECT_EQ(RoomServerChoice::Choose({{"b", -1}}, "a"), "b");
    EXPECT_EQ(RoomServerChoice::Choose({}, "a"), "a");

    // The list under 1 serves as long as ClientRevision has none of its own. On Stage the result
    // is empty, even with both lists present.
    Rest::SettingsResponse settings{.Servers = {{1, {"any"}}}};
    EXPECT_THAT(BackendDiscovery::GetRoomServers(settings), testing::ElementsAre("any"));
    settings.Servers[ClientRevision] = {"mine"};
    EXPECT_THAT(BackendDiscovery::GetRoomServers(settings), testing::ElementsAre("mine"));
    Bootstrapper::Instance().serverType = ServerType::Stage;
    EXPECT_THAT(BackendDiscovery::GetRoomServers(settings), testing::IsEmpty());
}

TEST_F(Startup, ARefusedPermissionHoldsTheGameUntilItIsGranted) {
    const auto tapLastButtonOf = [](const Ref<Node>& panel) { Tap(*panel->FindAllInChildren<Button>().back()); };
    Launch();
    auto& permissions = engine->Get<Permissions>();
    // Set before the first frame after the launch, so the game finds the permission open and its
    // question answered with a refusal.
    permissions.storage = Permission::ShouldAsk;
    permissions.answer = Permission::Denied;
    Play(0.5);
    const Bootstrapper& first = Bootstrapper::Instance();
    tapLastButtonOf(first.PanelPermissions);
    Play(0.5);
    ASSERT_TRUE(first.PanelNotGranted->IsActive());

    // Closing the panel without a grant does not let the game go on: the panel is back within 1.5
    // s.
    tapLastButtonOf(first.PanelNotGranted);
    EXPECT_FALSE(first.PanelNotGranted->IsActive());
    Play(1.5);
    ASSERT_TRUE(first.PanelNotGranted->IsActive());
    // `answer` still says Denied, so the game can only get on by reading the changed state of the
    // permission.
    permissions.storage = Permission::Granted;
    tapLastButtonOf(first.PanelNotGranted);
    EXPECT_TRUE(ReachPort());
}

TEST_F(Startup, TheGameCanEndInAnyFrameOfIt) {
    // Ends runs after 1, 3, 5 and more frames, until one lasts long enough to reach GameStarted.
    // There is no expectation about the cut runs: a crash or a logged exception is what would fail
    // them.
    for (int frames = 1;; frames += 2) {
        Launch();
        bool arrived = false;
        const Subscription arrival = Messenger::Common().Subscribe<GameStarted>([&] { arrived = true; });
        for (int frame = 0; frame < frames; ++frame) Frame();
        if (arrived) break;
        // Keeps the loop from going on for good if the game no longer starts.
        ASSERT_LT(frames, 100);
    }
}

TEST_F(Startup, BattlesAreOfflineUntilThePlayerIsPastTheLimit) {
    Launch();
    ASSERT_TRUE(ReachPort());
    const int limit = App::CommonData().OfflineResponse.Limit;
    // The count is the backend's: the game reads the player again whenever it cannot tell that its copy holds what
    // the backend did, so a count written into the copy alone would not last.
    for (const int battles : {limit + 1, limit}) {
        ASSERT_TRUE(LaunchSeasonedToPort(battles));
        Play(0.1);
        EXPECT_EQ(App::PlayerData().Read<int>("statistics/battles"), battles);
        // The limit itself is still offline: with a limit of 3, a player with 3 battles fights
        // offline and one with 4 online.
        EXPECT_EQ(Bootstrapper::Instance().OfflineBattleMode, battles <= limit);
    }
}

TEST_F(Startup, ABattleAskedForAgainAfterAFailedConnectionJoinsOneRoom) {
    const auto waitForNetwork = [&](const std::function<bool()>& condition) {
        return PlayUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));  // Connections run in real time.
            return condition();
        });
    };
    Launch();
    ASSERT_TRUE(ReachPort());
    Play(1);
    // Quick to give up on the port where nobody listens; the usual patience again for the real server, which a busy
    // machine may take longer than that to answer.
    const int usualTimeout = std::exchange(App::Net().Client().Settings.ConnectTimeoutMs, 1000);
    Bootstrapper& bootstrapper = Bootstrapper::Instance();
    // Keeps the real address for the second try and puts one in its place where the connection
    // must fail.
    const std::string roomServer = std::exchange(bootstrapper.roomServer, "127.0.0.1:1");
    // A new player is within the offline limit, and an offline battle would not connect to a room
    // server at all.
    bootstrapper.OfflineBattleMode = false;
    App::GoToBattle(0, 0);
    ASSERT_TRUE(waitForNetwork([] { return App::UI().DialogWindow->IsEnabled(); }));
    Play(1);

    bootstrapper.roomServer = roomServer;
    bootstrapper.OfflineBattleMode = false;
    App::Net().Client().Settings.ConnectTimeoutMs = usualTimeout;
    // Begun after the failed try, so that the log holds just the joins of the second one.
    testing::internal::CaptureStderr();
    Tap(*App::UI().DialogWindow->yesBtn);
    EXPECT_TRUE(waitForNetwork([] { return App::Net().InRoom(); }));

    const std::string log = testing::internal::GetCapturedStderr();
    const std::string join = "Trying Join Random Room";
    EXPECT_THAT(log, HasSubstr(join));
    // The first and the last occurrence are the same, so there is exactly one. The check above is
    // needed, as both would be npos if there were none. A join left over from the failed try would
    // show up as a second.
    EXPECT_EQ(log.find(join), log.rfind(join));
}

TEST_F(Startup, WaterIsChosenOnceByMemoryAndThenByFrameRate) {
    // Starts one choice as if the player had `stored` in the settings; None stands for no choice
    // made yet.
    const auto check = [&](WaterType stored, int memoryMb) {
        engine->Get<Device>().facts.videoMemoryMb = memoryMb;
        App::SetWaterType(stored);
        CheckWaterSettingsCommand().DoCommand();
    };
    const auto water = [] { return static_cast<WaterType>(Settings::Inst().WaterType.Int()); };
    Launch();
    ASSERT_TRUE(ReachPort());
    // The groups share their settings with the static data, so this moves the player into the measured group.
    for (const auto& feature : App::CommonData().FeatureGroups) {
        for (const auto& group : feature.Groups) {
            if (auto* lux = dynamic_cast<const Models::LuxWaterFeatureSetting*>(group.Setting.get())) {
                const_cast<Models::LuxWaterFeatureSetting*>(lux)->LuxSettingsType =
                    Models::LuxWaterFeatureType::FpsMeter;
            }
        }
    }
    // The memory limit is 1000, so 999 below falls just short. A measurement takes 1 s, and the
    // frame rate in this test is low enough to miss both quality limits.
    App::CommonData().LuxWaterSettings = {
        .MinVRamForGoodWater = 1000, .FpsCheckTime = 1, .MinFpsForBestQuality = 100, .MinFpsForGoodQuality = 80};

    check(WaterType::None, 999);
    EXPECT_EQ(std::pair(App::GraphicsLevel(), water()), std::pair(0, WaterType::Simple));
    // A stored choice stays, even though 8000 would be enough for better water.
    check(WaterType::Simple, 8000);
    EXPECT_EQ(water(), WaterType::Simple);
    check(WaterType::None, 8000);
    EXPECT_EQ(std::pair(App::GraphicsLevel(), water()), std::pair(2, WaterType::Lux));
    // Long enough for one measurement, which lowers the graphics level and leaves the water. The
    // next second holds another, which lowers the water.
    Play(1.5);
    EXPECT_EQ(std::pair(App::GraphicsLevel(), water()), std::pair(1, WaterType::Lux));
    Play(1);
    EXPECT_EQ(std::pair(App::GraphicsLevel(), water()), std::pair(1, WaterType::Good));
}

}  // namespace
}  // namespace Quorvane
