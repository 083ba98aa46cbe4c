#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "base/Log.h"

namespace Server {

/// Carries work from any thread to the one that runs the rooms.
class Mailbox {
public:
    void Post(std::function<void()> work) {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(std::move(work));
    }

    /// Runs what was posted so far, in order.
    void Deliver() {
        for (const auto& work : TakeWaiting()) Guarded("a backend reply", work);
    }

private:
    std::vector<std::function<void()>> TakeWaiting() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_waiting, {});
    }

    std::mutex _mutex;
    std::vector<std::function<void()>> _waiting;
};

}  // namespace Server
