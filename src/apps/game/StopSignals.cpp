/*
 * Turns stop signals into a flag for the main loop and ends the process if the game does not get
 * there. The constructor blocks the signals and starts a thread, which collects them in Listen and
 * watches the main thread's processor time. The mutex guards _hasEnded, by which the destructor
 * ends that thread before joining it.
 */
#include "apps/game/StopSignals.h"

#include <unistd.h>

#include <csignal>
#include <ctime>

#include "base/Log.h"

namespace Quorvane {
namespace {

constexpr auto GraceTime = std::chrono::seconds(3);
constexpr auto Patience = std::chrono::milliseconds(50);

sigset_t StopSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&set, signal);
    return set;
}

}  // namespace

StopSignals::StopSignals() {
    pthread_getcpuclockid(pthread_self(), &_mainThreadClock);
    const sigset_t set = StopSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    _thread = std::thread([this] { Listen(); });
}

StopSignals::~StopSignals() {
    {
        const std::scoped_lock lock(_mutex);
        _hasEnded = true;
    }
    _ended.notify_all();
    _thread.join();
}

void StopSignals::Listen() {
    const sigset_t set = StopSet();
    const timespec wait{.tv_sec = 0, .tv_nsec = std::chrono::nanoseconds(Patience).count()};
    std::chrono::steady_clock::time_point deadline{};
    std::unique_lock lock(_mutex);
    while (!_hasEnded) {
        lock.unlock();
        // Waits at most 50 ms, without the lock, so that the destructor can set _hasEnded
        // meanwhile.
        const int signal = sigtimedwait(&set, nullptr, &wait);
        lock.lock();
        if (_hasEnded) break;
        if (signal > 0 && !_requested) {
            Log::Info("Stopping at signal {}", signal);
            _requested = true;
            // Called for its side effect: it stores the processor time that the next look compares
            // with.
            MainThreadWorked();
            deadline = std::chrono::steady_clock::now() + GraceTime;
        } else if (signal <= 0 && _requested && MainThreadWorked()) {
            // Each sign of work moves the deadline to three seconds from now, so a long save is
            // not cut off.
            deadline = std::chrono::steady_clock::now() + GraceTime;
        } else if (signal > 0 || (_requested && std::chrono::steady_clock::now() > deadline)) {
            Log::Warning("The game did not stop in time: ending it");
            // Leaves without running destructors or exit handlers, which could wait for the stuck
            // main thread.
            _exit(1);
        }
    }
}

// Frames, loads and saves all use the processor, however slowly a crowded machine lets them; a main thread stuck in
// a wait that never ends uses none.
bool StopSignals::MainThreadWorked() {
    timespec used{};
    clock_gettime(_mainThreadClock, &used);
    const bool worked = used.tv_sec != _lastMainThreadTime.tv_sec || used.tv_nsec != _lastMainThreadTime.tv_nsec;
    _lastMainThreadTime = used;
    return worked;
}

}  // namespace Quorvane
