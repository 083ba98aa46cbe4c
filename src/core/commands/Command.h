#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Event.h"

namespace Quorvane {

/// One step of a flow. It has no way to fail: it reports done, at once or later.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void DoCommand() = 0;
    /// Ends the step early.
    virtual void Release() = 0;

    Event<> CommandIsDone;
};

/// The base of every step. `DoCommand` must end, now or later, in `OnDoneCommand`, which starts the next step
/// before it returns. A step lives as long as its flow: tie handlers and waits to `*this`.
class Command : public ICommand, public Lifetime {
public:
    void Release() override;
    virtual void OnDoneCommand();

    /// The name of the command's class.
    std::string CommandKey() const;

protected:
    /// A callback that reports this step done: `Boot::WaitFrames(1, Done())`.
    std::function<void()> Done();
};

/// A step made from a function, which is handed the callback that ends it.
class CommandCallM final : public Command {
public:
    using Action = std::function<void(std::function<void()> done)>;

    explicit CommandCallM(Action action) : _action(std::move(action)) {}

    void DoCommand() override;

private:
    Action _action;
};

/// A flow that is built, started with `Handle` and dropped; the sequence it starts keeps itself alive.
class IBehaviour {
public:
    virtual ~IBehaviour() = default;
    virtual void Handle() = 0;
};

}  // namespace Quorvane
