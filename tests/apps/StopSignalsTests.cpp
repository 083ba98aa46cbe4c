#include "apps/game/StopSignals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace Quorvane {
namespace {

using Stopwatch = std::chrono::steady_clock;
// Longer than the game is given after a stop signal while its main thread does nothing.
constexpr auto Longer = std::chrono::seconds(5);

// Each case runs in a process of its own, which the signals may end; StopSignals is made first, as in the game.
class StopSignalsTest : public testing::Test {
protected:
    StopSignalsTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    static void Stop() { kill(getpid(), SIGTERM); }
    static void WaitFor(const StopSignals& signals) {
        while (!signals.Requested()) std::this_thread::yield();
    }
    // A main thread that works its way to the stop: frames, a long scene load, the last saves.
    static void Work(Stopwatch::duration duration) {
        volatile unsigned sum = 0;
        for (const auto end = Stopwatch::now() + duration; Stopwatch::now() < end;) {
            for (unsigned i = 0; i < 10000; ++i) sum = sum + i;
        }
    }
    // A stop signal comes, and once it is seen the main thread does `then`. Should the signals let it get that far,
    // the process ends by itself: with 0 if the stop was still asked for, else 2.
    static void AfterAStop(const std::function<void()>& then) {
        bool requested = false;
        {
            const StopSignals signals;
            Stop();
            WaitFor(signals);
            then();
            requested = signals.Requested();
        }
        std::exit(requested ? 0 : 2);
    }
};

TEST_F(StopSignalsTest, AGameThatKeepsWorkingIsLetStopByItself) {
    EXPECT_EXIT(AfterAStop([] { Work(Longer); }), testing::ExitedWithCode(0), "");
}

TEST_F(StopSignalsTest, AMainThreadThatIsStuckIsEnded) {
    const auto stuck = [] { std::this_thread::sleep_for(std::chrono::minutes(2)); };
    EXPECT_EXIT(AfterAStop(stuck), testing::ExitedWithCode(1), "");
}

TEST_F(StopSignalsTest, ASecondSignalEndsTheGameAtOnce) {
    const auto stopAgainAndWorkOn = [] {
        Stop();
        Work(std::chrono::minutes(2));
    };
    EXPECT_EXIT(AfterAStop(stopAgainAndWorkOn), testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace Quorvane
