#pragma once

#include <string>

#include "base/Event.h"

namespace Quorvane {

/// A piece of work that ends in success or failure.
class ICommandResult {
public:
    virtual ~ICommandResult() = default;
    virtual std::string CommandName() const = 0;
    virtual void DoCommand() = 0;
    virtual void AbortCommand() = 0;

    Event<bool> CommandIsDone;
};

/// The base of such work; by itself it succeeds at once.
class CommandResult : public ICommandResult, public Lifetime {
public:
    std::string CommandName() const override;
    void DoCommand() override { OnDoneCommand(true); }
    /// Stops no work by itself, but a later report reaches nobody.
    void AbortCommand() override { CommandIsDone.Clear(); }
    virtual void OnDoneCommand(bool result) { CommandIsDone.Raise(result); }
};

}  // namespace Quorvane
