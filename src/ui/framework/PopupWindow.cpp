/*
 * Ends a popup and ties the back key to it while it is enabled.
 */
#include "ui/framework/PopupWindow.h"

#include "core/CoreServices.h"

namespace Quorvane {

void PopupWindowBase::Close() {
    Hide();
    // Emptied before the call, so the callback runs at most once, even if Close is entered again.
    if (const auto onClose = std::exchange(_onClose, nullptr)) onClose();
}

void PopupWindowBase::HandleHardwareBackButton(FlagEventArgs& press) {
    if (!std::exchange(press.flag, true)) Close();
}

void PopupWindowBase::OnEnable() {
    _backKey =
        CoreServices::BackEvent().Back.Subscribe([this](FlagEventArgs& press) { HandleHardwareBackButton(press); });
}

}  // namespace Quorvane
