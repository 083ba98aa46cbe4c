/*
 * Writes each notification request as one JSON line and keeps the typed ones in memory, so that
 * IsScheduled can answer without reading the file. SendNotification and CancelNotification change
 * the map and the file together.
 */
#include "services/NotificationService.h"

#include "core/Game.h"
#include "core/analytics/IAnalytics.h"
#include "platform/storage/DataFolder.h"

namespace Quorvane {

AndroidNotificationService::AndroidNotificationService() : _file(DataFile(Host(), "notifications.jsonl")) {}

void AndroidNotificationService::Init() {
    _file.Append(ToJson({{"request", "register_channel"},
                         {"channel", DEFAULT_CHANNEL_ID},
                         {"name", "Default Channel"},
                         {"importance", "Default"},
                         {"description", "Generic notifications"}})
                     .Dump());
}

// A zero or negative interval means a single delivery, and empty texts are left out of the
// request. Type None gets no id and no entry in the map, so it can be neither cancelled nor
// queried later. Sending a type again replaces its entry.
void AndroidNotificationService::SendNotification(NotificationType type, const std::string& title,
                                                  const std::string& text, DateTime time, TimeSpan repeatInterval) {
    const bool repeats = repeatInterval > TimeSpan{};
    auto request = ToJson({{"request", "send"},
                           {"channel", DEFAULT_CHANNEL_ID},
                           {"fireTime", time.ToString()},
                           {"smallIcon", DEFAULT_SMALL_ICON},
                           {"autoCancel", true}});
    if (!title.empty()) request.Set("title", title);
    if (!text.empty()) request.Set("text", text);
    if (repeats) request.Set("repeatInterval", repeatInterval.ToString());
    if (type != NotificationType::None) {
        request.Set("id", static_cast<int>(type));
        _scheduled[type] = {time, repeats};
    }
    _file.Append(request.Dump());
}

void AndroidNotificationService::CancelNotification(NotificationType type) {
    // None is refused because such requests carry no id that a cancel could name.
    if (type == NotificationType::None) return Log::Error("Cant cancel notification of type None!");
    _scheduled.erase(type);
    _file.Append(ToJson({{"request", "cancel"}, {"id", static_cast<int>(type)}}).Dump());
}

bool AndroidNotificationService::IsScheduled(NotificationType type) const {
    const auto found = _scheduled.find(type);
    if (found == _scheduled.end()) return false;
    // A repeating notification counts as scheduled until it is cancelled, even when its first time
    // has passed. A single one counts only while its time lies ahead; the comparison is in local
    // time, so callers must pass local times.
    return found->second.repeats || found->second.time > Host().Clock().UtcNow().ToLocal();
}

}  // namespace Quorvane
