#pragma once

#include "core/components/BaseUI.h"
#include "ui/framework/windows/UIBlink.h"

namespace Quorvane {

/// Covers the port while the backend cannot be reached.
class UIDisconnect : public BaseUI {
public:
    // Set by the layout.
    Ref<UIBlink> blink;
    Ref<Button> feedbackButton;

    void ResetTime() { blink->ResetTime(); }

protected:
    void OnCreate() override;
};

void Lay(UIDisconnect& screen, Node& root);

}  // namespace Quorvane
