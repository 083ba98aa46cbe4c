#pragma once

#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

/// Reminds the player, before the second battle, that the graphics can be set to suit the machine.
class UITutorQualityReminder : public BaseUICloseable {
public:
    // Set by the layout.
    Ref<Slider> graphicSettings;
    Ref<Button> applyButton, backgroundButton;

private:
    void OnShow() override;
    void OnHide() override;
};

void Lay(UITutorQualityReminder& popup, Node& root);

}  // namespace Quorvane
