#pragma once

#include "core/resources/ICoroutine.h"

namespace Quorvane {

/// One press of the back key. Act on it only while `flag` is clear, and then set it.
struct FlagEventArgs {
    bool flag = false;
};

/// The back key, offered to the open windows from the newest to the oldest.
class IBackEvent {
public:
    virtual ~IBackEvent() = default;

    Event<FlagEventArgs&> Back{HandlerOrder::NewestFirst};
    /// No window took the press.
    Event<> NotHandled;

    virtual void Initialize() = 0;
};

class BackEvent final : public IBackEvent {
public:
    /// While `windowsAreLocked` answers true, as it does during the tutorial, no window is offered the key.
    explicit BackEvent(ICoroutine& host, std::function<bool()> windowsAreLocked = {})
        : _host(host), _windowsAreLocked(std::move(windowsAreLocked)) {}

    void Initialize() override;

private:
    Routine Poll();
    void OnPress();

    ICoroutine& _host;
    std::function<bool()> _windowsAreLocked;
    OwnedRoutine _polling;
};

}  // namespace Quorvane
