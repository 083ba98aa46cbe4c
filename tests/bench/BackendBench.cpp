/*
 * Measures how many actions a second the backend server completes for several clients at once. The
 * client threads share one server and one stopwatch, and their counts are added up at the end.
 */
#include <future>

#include "bench/Benchmarks.h"
#include "server/rest/BackendServer.h"
#include "support/RestPlayer.h"
#include "support/TempFolder.h"

/// Eight players send actions over HTTP as fast as they are answered. Each action changes the stored document.
Bench::Figures Bench::Backend() {
    using namespace Server;
    constexpr int Clients = 8;
    constexpr double Seconds = 5;

    const TempFolder folder;
    const SystemClock clock;
    const BackendServer backend({folder.Path()}, {}, clock);

    const Stopwatch stopwatch;
    const auto sendActions = [&] {
        const RestPlayer player(OverHttp(backend.Port()));
        int sent = 0;
        for (; stopwatch.Seconds() < Seconds; ++sent) {
            // The running number makes each name differ from the client's last one, so that no
            // action repeats the stored value.
            const auto result =
                player.Act(ActionPaths::ChangeName, ChangeNameActionData{fmt::format("Captain {}", sent)});
            if (!result.Success) throw std::runtime_error(result.Message);
        }
        return sent;
    };
    std::vector<std::future<int>> clients;
    for (int i = 0; i < Clients; ++i) clients.push_back(std::async(std::launch::async, sendActions));
    int actions = 0;
    // get waits for the thread and passes on its exception, so one refused action fails the
    // benchmark.
    for (auto& client : clients) actions += client.get();

    return Figures().Set("actions", actions).Set("actions_per_s", actions / stopwatch.Seconds());
}
