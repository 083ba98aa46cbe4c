#pragma once

#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

/// Where start-up ends when this build is too old for the backend.
class UINewVersion : public BaseUICloseable {
public:
    // Set by the layout.
    Ref<Button> update;
    Ref<Button> feedbackButton;

protected:
    void OnCreate() override;
    void HandleHardwareBackButton(FlagEventArgs& press) override { press.flag = true; }
};

void Lay(UINewVersion& screen, Node& root);

}  // namespace Quorvane
