#pragma once

#include <memory>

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

}  // namespace Quorvane
