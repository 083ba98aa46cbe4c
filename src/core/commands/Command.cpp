/*
 * Ends a step by raising its done event, whether it finished, was released early or reported
 * through a callback.
 */
#include "core/commands/Command.h"

#include "core/util/DynamicTypeName.h"

namespace Quorvane {

void Command::Release() {
    OnDoneCommand();
}

void Command::OnDoneCommand() {
    Log::Info("<b>Command '{}': OnDoneCommand.</b>", CommandKey());
    CommandIsDone.Raise();
}

std::string Command::CommandKey() const {
    return SimpleTypeName(typeid(*this));
}

std::function<void()> Command::Done() {
    // Guarded, because a wait may outlast the step.
    return Guard([this] { OnDoneCommand(); });
}

void CommandCallM::DoCommand() {
    _action(Done());
}

}  // namespace Quorvane
