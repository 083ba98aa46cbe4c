#include "ui/framework/QueuedWindow.h"

#include <algorithm>

namespace Quorvane {

void QueuedWindow::Init(const QueuedWindowData& data) {
    _windows = data.windows;
    if (data.show) data.show();
    // A window that could not open must not hold up the queue.
    if (!AnyShown()) Close();
}

void QueuedWindow::Hide() {
    // The back key may reach the queue's place before the window itself: the window goes with it.
    for (const Ref<BaseUI>& window : _windows) {
        if (window && window->Showed()) window->Hide();
    }
    GetNode().Destroy();
}

void QueuedWindow::OnFrame() {
    // Tested once a frame, so that a window that hands over to the next of its own (a rating to its stars) within
    // one press keeps the place.
    if (!AnyShown()) Close();
}

bool QueuedWindow::AnyShown() const {
    return std::ranges::any_of(_windows, [](const Ref<BaseUI>& window) { return window && window->Showed(); });
}

void Lay(QueuedWindow&, Node&) {}

}  // namespace Quorvane
