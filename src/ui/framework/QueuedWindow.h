#pragma once

#include <functional>
#include <vector>

#include "core/components/BaseUI.h"
#include "ui/framework/PopupWindow.h"

namespace Quorvane {

/// A window that the UI root holds, and that waits its turn in the popup queue like any popup.
struct QueuedWindowData : PopupWindowData {
    /// The queue stays with it while any of these is shown: a window and those that it leads on to.
    std::vector<Ref<BaseUI>> windows;
    /// Opens the first of them.
    std::function<void()> show;
};

/// Holds the popup queue's place for a window of the UI root: opens it when the popups before it have closed, and
/// lets the next one open once it and those that it led on to are hidden, by whatever means.
class QueuedWindow final : public PopupWindow<QueuedWindowData> {
protected:
    void Init(const QueuedWindowData& data) override;
    void Hide() override;
    void OnFrame() override;

private:
    bool AnyShown() const;

    std::vector<Ref<BaseUI>> _windows;
};

/// It draws nothing of its own.
void Lay(QueuedWindow& window, Node& root);

}  // namespace Quorvane
