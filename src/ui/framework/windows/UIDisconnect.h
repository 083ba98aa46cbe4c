#pragma once

#include "core/components/BaseUI.h"
#include "ui/framework/windows/UIBlink.h"

namespace Quorvane {

/// Covers the port while the backend cannot be reached. When the server answers with a certificate that this machine
/// does not trust, it says so in place of the general words, and names the server, so that the player and the
/// server's host know what to mend.
class UIDisconnect : public BaseUI {
public:
    // Set by the layout.
    Ref<UIBlink> blink;
    Ref<Button> feedbackButton;
    Ref<Text> text, untrusted;

    void ResetTime() { blink->ResetTime(); }

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void ShowCause();
};

void Lay(UIDisconnect& screen, Node& root);

}  // namespace Quorvane
