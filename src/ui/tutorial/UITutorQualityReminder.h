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
    /// The name of the level that the slider is at.
    Ref<Text> levelName;

private:
    void OnShow() override;
    void OnHide() override;
    void ShowLevelName(int level);
};

void Lay(UITutorQualityReminder& popup, Node& root);

}  // namespace Quorvane
