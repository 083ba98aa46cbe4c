#include "ui/framework/windows/UIDisconnect.h"

#include <cmath>

#include "backend/http/HttpAdv.h"
#include "base/Format.h"
#include "core/CoreServices.h"
#include "core/localization/Localization.h"
#include "core/ticks/Tickable.h"
#include "ui/UIServices.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/SetVisible.h"

namespace Quorvane {
namespace {

/// Whole minutes, rounded up, so that the count never reaches 0 while the wait still holds.
int MinutesUntil(DateTime from, DateTime now) {
    return std::max(1, static_cast<int>(std::ceil((from - now).TotalMinutes())));
}

}  // namespace

void UIDisconnect::OnCreate() {
    feedbackButton->Clicked.Add(*this, [] { UIServices::UI().OpenFeedbackWindow("[NoConnectionPopup]"); });
}

void UIDisconnect::OnShow() {
    // The connection is made after the screens, and the cause may change while the screen is up.
    if (auto* http = CoreServices::Find<HttpAdv>()) {
        http->CauseChanged.Remove(this, &UIDisconnect::ShowCause);
        http->CauseChanged.Add(this, &UIDisconnect::ShowCause);
    }
    if (auto* ticks = CoreServices::Find<ITickable>()) _tick = ticks->SecondTick.Subscribe([this] { ShowCause(); });
    ShowCause();
}

void UIDisconnect::OnHide() {
    if (auto* http = CoreServices::Find<HttpAdv>()) http->CauseChanged.Remove(this, &UIDisconnect::ShowCause);
    _tick = {};
}

void UIDisconnect::ShowCause() {
    const auto* http = CoreServices::Find<HttpAdv>();
    std::string said;
    if (http && !http->UntrustedServer().empty()) {
        said = Format(Loc("disconnect_untrusted_certificate"), http->UntrustedServer());
    } else if (http && http->NewPlayersFrom()) {
        said = Format(Loc("disconnect_new_players"), MinutesUntil(*http->NewPlayersFrom(), Host().Clock().UtcNow()));
    }
    SetVisible(text, said.empty());
    SetVisible(cause, !said.empty());
    if (!said.empty()) cause->SetText(said);
}

}  // namespace Quorvane
