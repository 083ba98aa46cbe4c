#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/commands/CommandResult.h"
#include "core/commands/Flow.h"

namespace Quorvane {

/// A queue of work that can fail. Make one with `std::make_shared`; once started it needs no owner.
class CommandsQueue : public Flow {
public:
    explicit CommandsQueue(std::string name = {}) : _name(std::move(name)) {}

    Event<bool> AllCommandsDone;

    /// The name it was given, or else its class's.
    std::string Name() const;

    /// Null is ignored.
    void AddCommand(std::shared_ptr<ICommandResult> command) { _steps.Add(std::move(command)); }
    size_t Count() const { return _steps.Count(); }
    void Clear() { _steps.Clear(); }

    /// With `clearOnAllDone`, the handlers of `AllCommandsDone` hear this run alone.
    void StartExecute(std::function<void()> onSuccess = {}, std::function<void()> onFailure = {},
                      bool clearOnAllDone = false);

protected:
    virtual void ExecuteCommands() = 0;
    void OnAllCommandsDone(bool result);
    /// The next command, or null.
    ICommandResult* TakeNext() { return _steps.TakeNext(); }

private:
    std::string _name;
    FlowSteps<ICommandResult> _steps;
    std::function<void()> _onSuccess;
    std::function<void()> _onFailure;
    bool _clearOnAllDone = false;
};

/// Runs its commands one after another and stops at the first that fails.
class CommandsQueueSequential final : public CommandsQueue {
public:
    using CommandsQueue::CommandsQueue;

private:
    void ExecuteCommands() override;
    void OnCommandDone(bool success);

    ICommandResult* _currentCommand = nullptr;
};

/// Starts all its commands at once. A failure is reported when every command before it has succeeded.
class CommandsQueueParallel final : public CommandsQueue {
public:
    using CommandsQueue::CommandsQueue;

private:
    void ExecuteCommands() override;
    void OnCommandDone(size_t index, bool success);

    std::vector<std::optional<bool>> _results;  // Empty once the outcome has been reported.
    std::vector<ICommandResult*> _processingCommands;
};

}  // namespace Quorvane
