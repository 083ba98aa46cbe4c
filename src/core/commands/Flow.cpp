#include "core/commands/Flow.h"

#include <set>

#include "core/Game.h"

namespace Quorvane {
namespace {

/// Finished flows are kept until the next frame because their steps are still on the stack when they finish.
class RunningFlows final : public System {
public:
    using System::System;

    std::set<std::shared_ptr<Flow>> running;
    std::vector<std::shared_ptr<Flow>> finished;

    void OnInput() override { std::exchange(finished, {}); }
};

}  // namespace

void Flow::Abandon() {
    CancelCallbacks();
    LetGo();
}

void Flow::KeepAlive() {
    Host().Get<RunningFlows>().running.insert(shared_from_this());
}

void Flow::LetGo() {
    auto& flows = Host().Get<RunningFlows>();
    flows.finished.push_back(shared_from_this());
    flows.running.erase(shared_from_this());
}

}  // namespace Quorvane
