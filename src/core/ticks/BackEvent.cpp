/*
 * Looks for a released Escape once a frame and offers it as a back press.
 */
#include "core/ticks/BackEvent.h"

#include "platform/input/Input.h"

namespace Quorvane {

void BackEvent::Initialize() {
    _polling = _host.StartCoroutine(Poll());
}

Routine BackEvent::Poll() {
    while (true) {
        if (Host().Get<Input>().WasKeyReleased(Key::Escape)) OnPress();
        co_await Wait::NextFrame();
    }
}

void BackEvent::OnPress() {
    FlagEventArgs press;
    if (!_windowsAreLocked || !_windowsAreLocked()) Back.Raise(press);
    // Also reached while the windows are locked, as `flag` then stays clear.
    if (!press.flag) NotHandled.Raise();
}

}  // namespace Quorvane
