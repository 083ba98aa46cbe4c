/*
 * Checks the command flows, which run timed steps, and the command queues, which end in success or
 * failure. Steps write their letter when they start and a full stop marks the end of a flow. Queue
 * work finishes only when a test reports its result, so each order of completion can be tried.
 */
#include <gtest/gtest.h>

#include "core/commands/CommandsQueue.h"
#include "core/commands/ProcCommands.h"
#include "support/BootedGame.h"

namespace Quorvane {
namespace {

/// Reports when the test says so.
struct PendingWork final : CommandResult {
    void DoCommand() override { started = true; }
    bool started = false;
};

class Commands : public testing::Test, protected BootedGame {
protected:
    template <class Queue>
    std::shared_ptr<Queue> MakeSteps(std::initializer_list<std::pair<char, float>> steps) {
        auto flow = std::make_shared<Queue>();
        for (const auto& [name, seconds] : steps) {
            // Captures by copy, since the steps run after the caller's initializer list is gone.
            flow->template Add<CommandCallM>([=, this](auto done) {
                trace += name;
                Boot::WaitTime(seconds, done);
            });
        }
        // The flow owns its own handler, so the handler lasts as long as the flow does.
        flow->AllCommandsDone.Add(*flow, [this] { trace += '.'; });
        return flow;
    }

    template <class Queue>
    void StartWork() {
        const auto queue = std::make_shared<Queue>();
        // Each call puts fresh work into the fixture's array. The local pointer to the queue ends
        // with this method, though results are reported later, so a started queue must not rely on
        // its caller to hold it.
        for (auto& piece : work) queue->AddCommand(piece = std::make_shared<PendingWork>());
        queue->StartExecute([this] { trace += "won"; }, [this] { trace += "lost"; });
    }

    std::string trace;
    std::shared_ptr<PendingWork> work[3];
};

TEST_F(Commands, ASequenceWithoutAnOwnerRunsToItsEndAndIsThenFreed) {
    auto flow = MakeSteps<ProcSequenceCommands>({{'a', 0}, {'b', 1}, {'c', 0}});
    flow->StartExecute();
    // Starting a running flow again changes nothing; a restart would add a second "a".
    flow->StartExecute();
    // Gives up the test's own pointer while b is still waiting, so the flow has to keep itself
    // alive until c is done.
    const std::weak_ptr<Flow> watch = std::exchange(flow, nullptr);
    EXPECT_EQ(trace, "ab");
    Play(1.1);
    EXPECT_EQ(trace, "abc.");
    EXPECT_TRUE(watch.expired());
}

TEST_F(Commands, ClearingEndsASequenceOnceAndAbandoningEndsItSilently) {
    const auto cleared = MakeSteps<ProcSequenceCommands>({{'a', 1}, {'b', 0}});
    const auto abandoned = MakeSteps<ProcSequenceCommands>({{'x', 1}, {'y', 0}});
    cleared->StartExecute();
    cleared->Clear();
    abandoned->StartExecute();
    abandoned->Abandon();
    Play(2);
    // Clearing raises the end event at once, giving "a.", while abandoning raises nothing. When
    // the waits run out, neither flow goes on to its second step.
    EXPECT_EQ(trace, "a.x");
}

TEST_F(Commands, ABatchDoesNotWait) {
    MakeSteps<ProcBatchCommands>({{'a', 1}, {'b', 1}})->StartExecute();
    // Both steps have started and the end is marked although their one-second waits have yet to
    // run.
    EXPECT_EQ(trace, "ab.");
}

TEST_F(Commands, ASequentialQueueStopsAtTheFirstFailure) {
    StartWork<CommandsQueueSequential>();
    work[0]->OnDoneCommand(true);
    work[1]->OnDoneCommand(false);
    // The queue has already ended, so a late success changes nothing.
    work[1]->OnDoneCommand(true);
    EXPECT_EQ(trace, "lost");
    EXPECT_FALSE(work[2]->started);
}

TEST_F(Commands, AParallelQueueFailsOnceEverythingBeforeTheFailureHasSucceeded) {
    StartWork<CommandsQueueParallel>();
    // The failure is held back while the command before it is unsettled.
    work[1]->OnDoneCommand(false);
    EXPECT_EQ(trace, "");
    work[0]->OnDoneCommand(true);
    work[2]->OnDoneCommand(true);
    EXPECT_EQ(trace, "lost");

    StartWork<CommandsQueueParallel>();
    // Success doesn't depend on the order of the reports, and is announced once.
    for (int index : {2, 0, 1}) work[index]->OnDoneCommand(true);
    EXPECT_EQ(trace, "lostwon");
}

}  // namespace
}  // namespace Quorvane
