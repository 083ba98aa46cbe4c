#pragma once

#include <memory>

#include "core/commands/Command.h"
#include "core/commands/Flow.h"

namespace Quorvane {

/// A queue of steps. Make one with `std::make_shared`; once started it needs no owner.
class ProcCommands : public Flow {
public:
    Event<> AllCommandsDone;

    /// Null is ignored.
    void AddCommand(std::shared_ptr<ICommand> command) { _steps.Add(std::move(command)); }

    template <class Step, class... Args>
    void Add(Args&&... args) {
        AddCommand(std::make_shared<Step>(std::forward<Args>(args)...));
    }

    /// The steps that have not started yet.
    size_t Count() const { return _steps.Count(); }
    virtual void Clear() { _steps.Clear(); }
    void StartExecute() { ExecuteCommands(); }

protected:
    virtual void ExecuteCommands() = 0;
    virtual void OnAllCommandsDone() { AllCommandsDone.Raise(); }
    /// The next step, or null.
    ICommand* TakeNext() { return _steps.TakeNext(); }

private:
    FlowSteps<ICommand> _steps;
};

/// Runs its steps one after another, each when the one before has reported done.
///
///     auto flow = std::make_shared<ProcSequenceCommands>();
///     flow->Add<WaitFrameCommand>();
///     flow->AllCommandsDone.Add(*flow, [] { ... });
///     flow->StartExecute();
class ProcSequenceCommands final : public ProcCommands {
public:
    /// Also releases the running step, so that `AllCommandsDone` follows.
    void Clear() override;

private:
    void ExecuteCommands() override;
    void OnCommandDone();

    ICommand* _currentActive = nullptr;
};

/// Starts all its steps and reports done without waiting for them. It stays alive until they have finished.
class ProcBatchCommands final : public ProcCommands {
private:
    void ExecuteCommands() override;
    void OnCommandDone(ICommand& command);

    int _running = 0;
};

}  // namespace Quorvane
