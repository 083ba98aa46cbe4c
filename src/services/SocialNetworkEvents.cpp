/*
 * Writes app events to the "social" channel of the analytics journal. OnCreate logs the first
 * activation itself and then listens for changes of the window's state, each of which goes through
 * OnApplicationPause.
 */
#include "services/SocialNetworkEvents.h"

#include "platform/device/Device.h"
#include "services/analytics/Journals.h"

namespace Quorvane {
namespace {

void LogAppEvent(const std::string& name, const AnalyticsParams& parameters = {}) {
    Host().Get<AnalyticsJournal>().Write("social", name, parameters);
}

}  // namespace

void SocialNetworkEvents::TutorialCompleted() {
    LogAppEvent("completed_tutorial");
}

// The event's "level" carries the number of battles, not the player's level.
void SocialNetworkEvents::BattleFinished(int battles) {
    LogAppEvent("achieved_level", {{"level", battles}});
}

void SocialNetworkEvents::OnCreate() {
    OnApplicationPause(false);
    Host().Get<Device>().ActiveChanged.Add(*this, [this](bool active) { OnApplicationPause(!active); });
}

void SocialNetworkEvents::OnApplicationPause(bool paused) {
    if (!paused) LogAppEvent("activated_app");
}

}  // namespace Quorvane
