/*
 * Builds a batch and a sequence of equal length and starts both, so that the log shows how their
 * orders differ. Handing `done` to a timer is what spaces the steps of the sequence.
 */
#include "core/commands/TestCommand.h"

#include "base/Log.h"
#include "core/boot/Boot.h"
#include "core/commands/ProcCommands.h"

namespace Quorvane {

void TestCommand::OnStart() {
    constexpr int steps = 3;
    constexpr float stepSeconds = 5;

    const auto batch = std::make_shared<ProcBatchCommands>();
    const auto sequence = std::make_shared<ProcSequenceCommands>();
    for (int step = 1; step <= steps; ++step) {
        batch->Add<CommandCallM>([step](std::function<void()>) { Log::Info("Call batch {}", step); });
        // `step` is captured by value because the later steps run after the loop has ended.
        sequence->Add<CommandCallM>([step](std::function<void()> done) {
            Log::Info("Call sequence {}", step);
            Boot::WaitTime(stepSeconds, std::move(done));
        });
    }
    // Once started, the flows hold themselves, so the local pointers may go.
    batch->StartExecute();
    sequence->StartExecute();
}

}  // namespace Quorvane
