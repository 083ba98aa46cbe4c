/*
 * Runs queued commands either in turn or all at once, and reports one result for the run.
 * StartExecute stores the callbacks and keeps the queue alive, the subclass takes commands and
 * listens for their reports, and both kinds end in OnAllCommandsDone. An empty queue succeeds at
 * once.
 */
#include "core/commands/CommandsQueue.h"

#include <algorithm>

#include "core/util/DynamicTypeName.h"

namespace Quorvane {

std::string CommandsQueue::Name() const {
    return _name.empty() ? SimpleTypeName(typeid(*this)) : _name;
}

void CommandsQueue::StartExecute(std::function<void()> onSuccess, std::function<void()> onFailure,
                                 bool clearOnAllDone) {
    _onSuccess = std::move(onSuccess);
    _onFailure = std::move(onFailure);
    _clearOnAllDone = clearOnAllDone;
    KeepAlive();
    ExecuteCommands();
}

void CommandsQueue::OnAllCommandsDone(bool result) {
    // Copied, so that a handler which restarts the queue with other callbacks does not change the
    // one called below.
    const auto callback = result ? _onSuccess : _onFailure;
    LetGo();
    AllCommandsDone.Raise(result);
    if (_clearOnAllDone) AllCommandsDone.Clear();
    if (callback) callback();
}

void CommandsQueueSequential::ExecuteCommands() {
    _currentCommand = TakeNext();
    if (!_currentCommand) return OnAllCommandsDone(true);
    _currentCommand->CommandIsDone.Add(this, &CommandsQueueSequential::OnCommandDone);
    _currentCommand->DoCommand();
}

void CommandsQueueSequential::OnCommandDone(bool success) {
    // Unsubscribed first, so a second report from this command cannot advance the queue again.
    _currentCommand->CommandIsDone.RemoveAll(*this);
    if (success) return ExecuteCommands();
    _currentCommand->AbortCommand();
    OnAllCommandsDone(false);
}

void CommandsQueueParallel::ExecuteCommands() {
    const size_t count = Count();
    if (count == 0) return OnAllCommandsDone(true);

    _results.assign(count, std::nullopt);
    _processingCommands.clear();
    // A command may fail the whole queue from inside its own start; those behind it are then left waiting.
    for (size_t index = 0; index < _results.size(); ++index) {
        ICommandResult* command = TakeNext();
        if (!command) return;
        command->CommandIsDone.Add(*this, [this, index](bool success) { OnCommandDone(index, success); });
        _processingCommands.push_back(command);
        command->DoCommand();
    }
}

void CommandsQueueParallel::OnCommandDone(size_t index, bool success) {
    // The results are empty once the outcome is known, so late reports end here.
    if (index >= _results.size()) return;
    _results[index] = success;

    // Finds the first slot that is not a success. With success, waiting, failure it stops at slot
    // 1 and returns; once slot 1 succeeds, it finds slot 2 and the queue fails with #2.
    const auto unsuccessful = std::ranges::find_if(_results, [](auto result) { return result != true; });
    const bool failed = unsuccessful != _results.end();
    if (failed && !unsuccessful->has_value()) return;
    if (failed) {
        for (ICommandResult* command : _processingCommands) command->AbortCommand();
        Log::Warning("Command #{} failed to execute!", unsuccessful - _results.begin());
    }
    // Cleared before reporting, because a callback may start the queue again.
    _results.clear();
    _processingCommands.clear();
    OnAllCommandsDone(!failed);
}

}  // namespace Quorvane
