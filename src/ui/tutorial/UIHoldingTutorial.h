#pragma once

#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

/// The card that greets the player at the start of the first battle. A press on the dimmed ground around it closes it.
class UIHoldingTutorial : public BaseUICloseable {
public:
    // Set by the layout.
    Ref<Button> backgroundButton;

private:
    void OnSpawn() override;
};

void Lay(UIHoldingTutorial& popup, Node& root);

}  // namespace Quorvane
