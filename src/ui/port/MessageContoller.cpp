/*
 * Walks the player's messages with a cursor. A view shows its window, whose closing calls
 * NextMessage; that pauses half a second before the next message, or, past the last one, has the
 * messages applied and ends the run.
 */
#include "ui/port/MessageContoller.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/actions/Actions.h"
#include "core/boot/Boot.h"
#include "model/rules/Message.h"

namespace Quorvane {

void MessageContoller::Init() {
    CancelCallbacks();
    _messages = BackendServices::Backend().Player().Messages;
    _cnt = 0;
    _messages.empty() ? End() : ShowNext();
}

void MessageContoller::NextMessage() {
    constexpr float PauseSeconds = 0.5f;
    if (_cnt < _messages.size()) return Boot::WaitTime(PauseSeconds, *this, [this] { ShowNext(); });
    ApplyMessagesAction(BackendServices::PlayerData())
        .Execute(BackendServices::Backend(), Guard([this](const Models::TransactionResult&) { End(); }), true);
}

void MessageContoller::ShowNext() {
    // The cursor moves before the view is tested, so a message without one is passed over, not met
    // again.
    const auto* view = dynamic_cast<const IMessageView*>(_messages.at(_cnt++).get());
    view ? view->ShowDialogWindow() : NextMessage();
}

void MessageContoller::End() {
    // Emptied before it runs, so one assignment gives at most one call.
    if (const auto callback = std::exchange(endCallback, nullptr)) callback();
}

}  // namespace Quorvane
