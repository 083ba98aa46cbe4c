#include "ui/framework/windows/UIDisconnect.h"

#include "backend/http/HttpAdv.h"
#include "base/Format.h"
#include "core/CoreServices.h"
#include "core/localization/Localization.h"
#include "ui/UIServices.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/SetVisible.h"

namespace Quorvane {

void UIDisconnect::OnCreate() {
    feedbackButton->Clicked.Add(*this, [] { UIServices::UI().OpenFeedbackWindow("[NoConnectionPopup]"); });
}

void UIDisconnect::OnShow() {
    // The connection is made after the screens, and the cause may change while the screen is up.
    if (auto* http = CoreServices::Find<HttpAdv>()) {
        http->TrustChanged.Remove(this, &UIDisconnect::ShowCause);
        http->TrustChanged.Add(this, &UIDisconnect::ShowCause);
    }
    ShowCause();
}

void UIDisconnect::OnHide() {
    if (auto* http = CoreServices::Find<HttpAdv>()) http->TrustChanged.Remove(this, &UIDisconnect::ShowCause);
}

void UIDisconnect::ShowCause() {
    const auto* http = CoreServices::Find<HttpAdv>();
    const std::string server = http ? http->UntrustedServer() : std::string();
    SetVisible(text, server.empty());
    SetVisible(untrusted, !server.empty());
    if (!server.empty()) untrusted->SetText(Format(Loc("disconnect_untrusted_certificate"), server));
}

}  // namespace Quorvane
