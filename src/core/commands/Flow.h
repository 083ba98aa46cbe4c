#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "base/Lifetime.h"

namespace Quorvane {

/// The base of the command queues. A flow has no owner while it runs: the engine holds it from its start until
/// the frame after it finishes, so it must have been made with `std::make_shared`.
class Flow : public Lifetime, public std::enable_shared_from_this<Flow> {
public:
    virtual ~Flow() = default;

    /// Gives the flow up for good: it starts no further step, and without an owner it ends with the frame.
    void Abandon();

protected:
    void KeepAlive();
    void LetGo();
};

/// The steps of a queue: those that wait their turn, and those that have started, which the queue keeps since a
/// step may go on working after it has reported done.
template <class Step>
class FlowSteps {
public:
    /// Null is ignored.
    void Add(std::shared_ptr<Step> step) {
        if (step) _waiting.push_back(std::move(step));
    }
    /// Starts the next step and answers it; null when none waits.
    Step* TakeNext() {
        if (_waiting.empty()) return nullptr;
        _started.push_back(std::move(_waiting.front()));
        _waiting.pop_front();
        return _started.back().get();
    }
    /// The steps that have not started yet.
    size_t Count() const { return _waiting.size(); }
    void Clear() { _waiting.clear(); }

private:
    std::deque<std::shared_ptr<Step>> _waiting;
    std::vector<std::shared_ptr<Step>> _started;
};

}  // namespace Quorvane
