/*
 * Drives the two kinds of queue. The sequence listens to its active step and starts the next one
 * from that callback, while the batch starts everything in one loop and only counts completions,
 * to know when it may let go of itself.
 */
#include "core/commands/ProcCommands.h"

namespace Quorvane {

void ProcSequenceCommands::Clear() {
    ProcCommands::Clear();
    ICommand* released = _currentActive;
    if (!released) return;
    released->Release();
    // Release may have reported done already, and the queue has then moved on. Only a step that
    // stayed silent is finished by hand.
    if (_currentActive == released) OnCommandDone();
}

void ProcSequenceCommands::ExecuteCommands() {
    if (_currentActive) return;
    KeepAlive();
    _currentActive = TakeNext();
    if (!_currentActive) {
        // The finished list still holds the flow, so it outlives the handlers called next.
        LetGo();
        OnAllCommandsDone();
        return;
    }
    _currentActive->CommandIsDone.Add(this, &ProcSequenceCommands::OnCommandDone);
    _currentActive->DoCommand();
}

void ProcSequenceCommands::OnCommandDone() {
    _currentActive->CommandIsDone.RemoveAll(*this);
    _currentActive = nullptr;
    ExecuteCommands();
}

void ProcBatchCommands::ExecuteCommands() {
    while (ICommand* command = TakeNext()) {
        // A step that finishes inside DoCommand can bring the count to zero and let the flow go,
        // so each turn registers it again.
        KeepAlive();
        ++_running;
        command->CommandIsDone.Add(*this, [this, command] { OnCommandDone(*command); });
        command->DoCommand();
    }
    OnAllCommandsDone();
}

void ProcBatchCommands::OnCommandDone(ICommand& command) {
    command.CommandIsDone.RemoveAll(*this);
    if (--_running == 0) LetGo();
}

}  // namespace Quorvane
