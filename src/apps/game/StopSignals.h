#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Quorvane {

/// SIGTERM, SIGINT and SIGHUP end the game as closing its window does. A thread of its own takes them, so that no
/// frame, load or wait can keep them from it. Should the game still be running a few seconds after the first, or at
/// a second one, the process ends at once: its stores are then left as after a crash, which SQLite keeps whole.
class StopSignals {
public:
    /// Before any other thread starts: each thread inherits the mask that keeps these signals for this one.
    StopSignals();
    /// The game has ended: the fail-safe stands down.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;

    /// Asked by the main loop each frame, until the game quits.
    bool Requested() const { return _requested; }

private:
    void Listen();

    std::atomic<bool> _requested = false;
    std::mutex _mutex;
    std::condition_variable _ended;
    bool _hasEnded = false;
    std::thread _thread;  // Last, so that it starts when the rest is ready.
};

}  // namespace Quorvane
