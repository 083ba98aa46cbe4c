/*
 * Decides on each BayLoaded message whether to show the social popup. The player's level and
 * community joins are compared with the first popup entry from the backend.
 */
#include "ui/port/SocialPopupHandler.h"

#include "backend/Backend.h"
#include "core/CoreServices.h"
#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "ui/UIServices.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {

SocialPopupHandler::SocialPopupHandler() {
    Messenger::Common().Subscribe<BayLoaded>(*this, [this](const BayLoaded&) { OnBayLoaded(); });
}

void SocialPopupHandler::OnBayLoaded() {
    const Backend* backend = CoreServices::Find<Backend>();
    // The order matters: the backend may be absent, and front() below needs a list that is not
    // empty.
    if (!backend || !backend->PlayerData().HasUser() || backend->SocialPopupsData().empty()) return;
    const auto& popup = backend->SocialPopupsData().front();
    const int level = backend->PlayerLevel();
    const int joined = backend->Player().JoinCommunity;
    const bool show = ShouldShow(level, popup.PlayerLevel, joined, popup.ViewsLimit);
    // Logged for a refusal too, with both limits.
    Log::Info("<b>Player's Level = {}, limit = {}, JoinCommunity views = {}, limit = {}, result = {}</b>", level,
              popup.PlayerLevel, joined, popup.ViewsLimit, show);
    if (show) UIServices::UI().ShowSocialPopup();
}

}  // namespace Quorvane
