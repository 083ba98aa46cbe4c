#pragma once

#include "core/components/BaseUI.h"
#include "ui/framework/windows/UIBlink.h"

namespace Quorvane {

/// Covers the port while the backend cannot be reached. When the cause is one that the player or the server's host
/// can act on, it says so in place of the general words: a certificate that this machine does not trust, naming the
/// server, or an address that has made as many new players as the backend allows for now, with the minutes until
/// the next can be made.
class UIDisconnect : public BaseUI {
public:
    // Set by the layout.
    Ref<UIBlink> blink;
    Ref<Button> feedbackButton;
    Ref<Text> text, cause;

    void ResetTime() { blink->ResetTime(); }

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void ShowCause();

    /// Counts the minutes down while the new-players wait is shown.
    Subscription _tick;
};

void Lay(UIDisconnect& screen, Node& root);

}  // namespace Quorvane
