#pragma once

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Quorvane {

/// SIGTERM, SIGINT and SIGHUP end the game as closing its window does. A thread of its own takes them, so that no
/// frame, load or wait can keep them from it. After the first, the game has as long as it keeps working its way to
/// the stop: a scene that loads or the last saves may take a while on a busy machine. Should its main thread do
/// nothing at all for a few seconds, or at a second signal, the process ends at once: its stores are then left as
/// after a crash, which SQLite keeps whole.
class StopSignals {
public:
    /// Before any other thread starts, and on the main thread: each thread inherits the mask that keeps these signals
    /// for this one, and this thread is the one watched.
    StopSignals();
    /// The game has ended: the fail-safe stands down.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;

    /// Asked by the main loop each frame, until the game quits.
    bool Requested() const { return _requested; }

private:
    void Listen();
    /// Whether the main thread has used the processor since the last look.
    bool MainThreadWorked();

    std::atomic<bool> _requested = false;
    clockid_t _mainThreadClock{};
    timespec _lastMainThreadTime{};
    std::mutex _mutex;
    std::condition_variable _ended;
    bool _hasEnded = false;
    std::thread _thread;  // Last, so that it starts when the rest is ready.
};

}  // namespace Quorvane
