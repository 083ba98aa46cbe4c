#pragma once

#include <functional>
#include <vector>

#include "base/Lifetime.h"
#include "core/ModelNames.h"
#include "model/ModelFwd.h"

namespace Quorvane {

/// A message from the backend that can show itself.
class IMessageView {
public:
    virtual ~IMessageView() = default;
    /// Must call `MessageContoller::NextMessage` when its window closes.
    virtual void ShowDialogWindow() const = 0;
};

/// Shows the messages that the backend has left in the player's document, one after another, and then has them
/// applied. A message without a view is applied unseen.
class MessageContoller : public Lifetime {
public:
    /// Runs at the end, whether the backend applied the messages or not.
    std::function<void()> endCallback;

    void Init();
    void NextMessage();

private:
    void ShowNext();
    void End();

    std::vector<Models::MessagePtr> _messages;
    size_t _cnt = 0;
};

}  // namespace Quorvane
