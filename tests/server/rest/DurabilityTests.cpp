/*
 * Checks that the backend's stored data survives abrupt death, and that a damaged data folder is
 * named clearly. The first test reuses one folder over six rounds: each starts a backend there,
 * compares the stored chests and money with the purchases counted so far, then lets client threads
 * buy until the backend is killed. The count carries over between rounds, so each round checks
 * what the one before left behind.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "server/rest/BackendFixture.h"

namespace Server {
namespace {

/// A backend in a process of its own, which ends by SIGKILL.
class DoomedBackend {
public:
    explicit DoomedBackend(const std::filesystem::path& dataDir) {
        int channel[2];
        if (pipe(channel) != 0) throw std::runtime_error("No pipe");
        _process = fork();
        if (_process == 0) {
            const SystemClock clock;
            const BackendServer backend({dataDir}, {}, clock);
            port = backend.Port();
            // The port goes to the parent through the pipe, as the child's memory is a copy. The
            // child then sleeps until killed; _exit would skip destructors and the test runner's
            // exit handlers.
            if (write(channel[1], &port, sizeof port) > 0) pause();
            _exit(1);
        }
        // With the parent's write end closed, a child that dies early makes the read below return
        // 0 instead of blocking forever.
        close(channel[1]);
        if (read(channel[0], &port, sizeof port) <= 0) ADD_FAILURE() << "The backend did not start";
        close(channel[0]);
    }
    ~DoomedBackend() {
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
    }

    int port = 0;

private:
    pid_t _process;
};

TEST(BackendDurability, KillingItUnderLoadLosesNoAcknowledgedActionAndHalvesNone) {
    constexpr int Clients = 4, Fortune = 2'000'000'000;
    constexpr char Device[] = "the-device-of-a-busy-player";
    const BuyItemActionData item{"orders", "chest_silver"};
    const auto& price = *SharedCatalogue().Common().Orders.at(item.itemName).Price->As<MoneyPrice>();
    const TempFolder folder;
    EditStoredPlayer(folder.Path(), Device, SystemClock(), [&](Account& account) {
        account.player.Update(MoneyPath(price.Kind), Fortune);
        account.player.Update("chests/silver", 0);
    });
    // Writing to a killed backend's socket would otherwise end the test process itself.
    signal(SIGPIPE, SIG_IGN);

    std::atomic<int> acknowledged;
    for (int round = 0; round < 6; ++round) {
        // Declared before the backend so that it is destroyed after it: the kill ends the buying
        // loops, and only then are the threads joined.
        std::vector<std::jthread> clients;
        const DoomedBackend backend(folder.Path());
        const RestPlayer player(OverHttp(backend.port), Device);

        const int chests = player.State().Chests.Silver;
        // Each client can have one purchase stored but unanswered at the kill: after 50
        // acknowledged, 50 to 54 chests are right. The money must match the chests exactly, or a
        // purchase was half stored.
        ASSERT_GE(chests, acknowledged);
        ASSERT_LE(chests, acknowledged + Clients);
        ASSERT_EQ(player.Document().Find("money").Find(price.Kind).AsInteger(), Fortune - chests * price.Value);
        acknowledged = chests;

        for (int i = 0; i < Clients; ++i) {
            // The player is copied because the round's own is destroyed before the threads are
            // joined.
            clients.emplace_back([&, player] {
                while (player.Act(ActionPaths::BuyItem, item).Success) ++acknowledged;
            });
        }
        // From 100 to 185 ms, so that the kills fall at different moments.
        std::this_thread::sleep_for(std::chrono::milliseconds(100 + 17 * round));
    }
    EXPECT_GT(acknowledged, 0);
}

TEST(BackendDurability, ADamagedDataFolderIsReportedByPathAndCause) {
    const TempFolder folder;
    const ManualClock clock{DateTime::FromParts(2030, 1, 2, 12)};
    const auto message = [&] {
        try {
            RestApi api({folder.Path()}, clock);
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string();
    };

    // A directory in the key file's place makes the start fail.
    std::filesystem::create_directories(folder.Path() / "token.key");
    EXPECT_THAT(message(), testing::AllOf(testing::HasSubstr("token.key"), testing::HasSubstr("directory")));
    std::filesystem::remove(folder.Path() / "token.key");

    const auto players = Accounts::DatabaseFile(folder.Path());
    std::filesystem::remove(players);
    std::ofstream(players).close();  // An empty file where the store should be.
    testing::internal::CaptureStderr();
    // An empty message means that nothing was thrown: an empty store is only warned about on
    // stderr.
    EXPECT_EQ(message(), "");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(testing::HasSubstr("EMPTY FILE"), testing::HasSubstr(players.string())));
}

}  // namespace
}  // namespace Server
