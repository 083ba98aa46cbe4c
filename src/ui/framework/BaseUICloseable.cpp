#include "ui/framework/BaseUICloseable.h"

#include "core/App.h"

namespace Quorvane {

void BaseUICloseable::ShowImpl() {
    // One that went back to its pool while shown is still subscribed.
    App::BackEvent().Back.Remove(this, &BaseUICloseable::HandleHardwareBackButton);
    App::BackEvent().Back.Add(this, &BaseUICloseable::HandleHardwareBackButton);
    BaseUI::ShowImpl();
}

void BaseUICloseable::HideImpl() {
    App::BackEvent().Back.Remove(this, &BaseUICloseable::HandleHardwareBackButton);
    BaseUI::HideImpl();
}

void BaseUICloseable::HandleHardwareBackButton(FlagEventArgs& press) {
    if (!std::exchange(press.flag, true)) Hide();
}

}  // namespace Quorvane
