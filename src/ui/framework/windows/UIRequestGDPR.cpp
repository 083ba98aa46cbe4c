#include "ui/framework/windows/UIRequestGDPR.h"

#include "core/boot/Bootstrapper.h"
#include "core/localization/Localization.h"
#include "platform/device/Device.h"

namespace Quorvane {

void UIRequestGDPR::OnCreate() {
    termsOfUseButton->Clicked.Add(this, &UIRequestGDPR::OpenTerms);
    acceptButton->Clicked.Add(*this, [this] { TermsAccepted.Raise(); });
}

void UIRequestGDPR::OpenTerms() const {
    // Each language has its own page.
    const std::string& termsURL = Bootstrapper::Instance().loc->Get(termsUrlLocKey);
    if (!termsURL.empty()) Host().Get<Device>().OpenUrl(termsURL);
}

}  // namespace Quorvane
