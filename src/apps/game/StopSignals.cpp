#include "apps/game/StopSignals.h"

#include <unistd.h>

#include <csignal>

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
        const int signal = sigtimedwait(&set, nullptr, &wait);
        lock.lock();
        if (_hasEnded) break;
        if (signal > 0 && !_requested) {
            Log::Info("Stopping at signal {}", signal);
            _requested = true;
            deadline = std::chrono::steady_clock::now() + GraceTime;
        } else if (signal > 0 || (_requested && std::chrono::steady_clock::now() > deadline)) {
            Log::Warning("The game did not stop in time: ending it");
            _exit(1);
        }
    }
}

}  // namespace Quorvane
