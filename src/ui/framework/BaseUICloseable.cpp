#include "ui/framework/BaseUICloseable.h"

#include "core/CoreServices.h"

namespace Quorvane {

void BaseUICloseable::ShowImpl() {
    // One that went back to its pool while shown is still subscribed.
    CoreServices::BackEvent().Back.Remove(this, &BaseUICloseable::HandleHardwareBackButton);
    CoreServices::BackEvent().Back.Add(this, &BaseUICloseable::HandleHardwareBackButton);
    BaseUI::ShowImpl();
}

void BaseUICloseable::HideImpl() {
    CoreServices::BackEvent().Back.Remove(this, &BaseUICloseable::HandleHardwareBackButton);
    BaseUI::HideImpl();
}

void BaseUICloseable::HandleHardwareBackButton(FlagEventArgs& press) {
    if (!std::exchange(press.flag, true)) Hide();
}

}  // namespace Quorvane
