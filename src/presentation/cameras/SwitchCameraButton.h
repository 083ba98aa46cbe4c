#pragma once

#include "core/Game.h"
#include "core/GameEnums.h"
#include "platform/widgets/Button.h"

namespace Quorvane {

/// Asks for one battle camera, or with `None` for the next.
class SwitchCameraButton : public Component {
public:
    // Set by the layout.
    Ref<Button> button;
    ShipCameraType switchType = ShipCameraType::None;

protected:
    void OnCreate() override;
};

/// Also shows whether its camera is the chosen one, and keeps the choice where there is no battle to do so.
class SwitchCameraToggle final : public SwitchCameraButton {
public:
    Ref<Node> active;  // Set by the layout.

    /// For each showing of a settings screen.
    void Init();

private:
    void OnStart() override;
    void ShowChoice(ShipCameraType chosen) { active->SetActive(chosen == switchType); }
};

}  // namespace Quorvane
