#include "ui/framework/windows/UIRequestGDPR.h"

#include "base/Files.h"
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
    if (!termsURL.empty()) OpenLink(termsURL);
}

void UIRequestGDPR::OpenLink(const std::string& link) {
    Device& device = Host().Get<Device>();
    if (link.find("://") != std::string::npos || link.starts_with("mailto:")) {
        device.OpenUrl(link);
        return;
    }
    // Only a document inside the assets: a link is no way to open any file on the machine.
    const std::filesystem::path folder = AssetPath().lexically_normal();
    const std::filesystem::path file = (folder / link).lexically_normal();
    const std::filesystem::path inside = file.lexically_relative(folder);
    if (inside.empty() || *inside.begin() == "..") {
        Log::Warning("The terms' link {} leads out of the game's assets", link);
        return;
    }
    device.OpenDocument(file);
}

}  // namespace Quorvane
