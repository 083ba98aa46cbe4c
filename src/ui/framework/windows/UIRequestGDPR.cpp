#include "ui/framework/windows/UIRequestGDPR.h"

#include "base/Files.h"
#include "base/Format.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/boot/Bootstrapper.h"
#include "core/localization/Localization.h"
#include "platform/device/Device.h"
#include "ui/UIServices.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UIDialogWindow.h"

namespace Quorvane {
namespace {

/// The first scene has only the bootstrapper's strings.
const Localization& Strings() {
    return Boot::Exists() ? Boot::Localization() : *Bootstrapper::Instance().loc;
}

}  // namespace

void UIRequestGDPR::OnCreate() {
    termsOfUseButton->Clicked.Add(this, &UIRequestGDPR::OpenTerms);
    acceptButton->Clicked.Add(*this, [this] { TermsAccepted.Raise(); });
}

void UIRequestGDPR::OpenTerms() const {
    // Each language has its own page.
    const std::string& termsURL = Strings().Get(termsUrlLocKey);
    if (!termsURL.empty()) OpenPage(termsURL);
}

std::string UIRequestGDPR::PlaceOf(const std::string& where, const std::string& keys, const std::string& name) {
    // Where links open, the page itself is the answer; where nothing opens them, the address is all there is.
    if (Host().Get<Device>().HasLinkViewer()) return {};
    return Format(Strings().Get(keys + "_no_viewer"), where, name);
}

void UIRequestGDPR::OpenStorePage(const std::string& keys) {
    if (!CoreServices::OpenStoreAppPage()) return;
    const std::string place = PlaceOf(CoreServices::StorePage(), keys);
    if (!place.empty()) UIServices::UI().DialogWindow->ShowMessage(place);
}

std::string UIRequestGDPR::OpenLink(const std::string& link, const std::string& keys, const std::string& name) {
    const auto opened = OpenPage(link);
    return opened ? PlaceOf(*opened, keys, name) : std::string();
}

std::optional<std::string> UIRequestGDPR::OpenPage(const std::string& link) {
    Device& device = Host().Get<Device>();
    if (link.find("://") != std::string::npos || link.starts_with("mailto:")) {
        if (device.OpenUrl(link)) return link;
        return {};
    }
    // Only a document inside the assets: a link is no way to open any file on the machine.
    const std::filesystem::path folder = AssetPath().lexically_normal();
    const std::filesystem::path file = (folder / link).lexically_normal();
    const std::filesystem::path inside = file.lexically_relative(folder);
    if (inside.empty() || *inside.begin() == "..") {
        Log::Warning("The terms' link {} leads out of the game's assets", link);
        return {};
    }
    if (device.OpenDocument(file)) return file.string();
    return {};
}

}  // namespace Quorvane
