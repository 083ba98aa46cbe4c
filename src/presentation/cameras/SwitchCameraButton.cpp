/*
 * Turns clicks into camera requests on the common messenger, and moves each toggle's mark both
 * when a camera is asked for and when a switch is reported.
 */
#include "presentation/cameras/SwitchCameraButton.h"

#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "core/settings/Settings.h"

namespace Quorvane {

void SwitchCameraButton::OnCreate() {
    button->Clicked.Add(*this,
                        [this] { Messenger::Common().RaiseEvent(SwitchCameraMessage{.newCameraType = switchType}); });
}

void SwitchCameraToggle::Init() {
    ShowChoice(static_cast<ShipCameraType>(Settings::Inst().ShipCameraType.Int()));
}

void SwitchCameraToggle::OnStart() {
    auto& bus = Messenger::Common();
    bus.Subscribe<ShipCameraSwitchedMessage>(
        *this, [this](const ShipCameraSwitchedMessage& done) { ShowChoice(done.currentType); });
    // Only a request is stored, so a switch that is merely reported moves the mark and leaves the
    // setting that Init reads.
    bus.Subscribe<SwitchCameraMessage>(*this, [this](const SwitchCameraMessage& request) {
        ShowChoice(request.newCameraType);
        Settings::Inst().ShipCameraType.SetInt(static_cast<int>(request.newCameraType));
    });
}

}  // namespace Quorvane
