#include "apps/game/StopSignals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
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
};

TEST_F(StopSignalsTest, AGameThatKeepsWorkingIsLetStopByItself) {
    EXPECT_EXIT(
        {
            bool requested = false;
            {
                const StopSignals signals;
                Stop();
                WaitFor(signals);
                Work(Longer);
                requested = signals.Requested();
            }
            std::exit(requested ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(StopSignalsTest, AMainThreadThatIsStuckIsEnded) {
    EXPECT_EXIT(
        {
            const StopSignals signals;
            Stop();
            WaitFor(signals);
            std::this_thread::sleep_for(std::chrono::minutes(2));
            std::exit(0);
        },
        testing::ExitedWithCode(1), "");
}

TEST_F(StopSignalsTest, ASecondSignalEndsTheGameAtOnce) {
    EXPECT_EXIT(
        {
            const StopSignals signals;
            Stop();
            WaitFor(signals);
            Stop();
            Work(std::chrono::minutes(2));
            std::exit(0);
        },
        testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace Quorvane
