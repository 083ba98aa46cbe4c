/*
 * Declares a notification service that records requests in a file and remembers, for the current
 * run, what was asked for under each type.
 */
#pragma once

#include <map>
#include <string>

#include "backend/INotificationService.h"
#include "base/DateTime.h"
#include "platform/storage/JsonLinesFile.h"

namespace Quorvane {

/// A desktop has nothing to deliver them, so what a phone would be asked goes to "notifications.jsonl".
class AndroidNotificationService final : public INotificationService {
public:
    static constexpr char DEFAULT_CHANNEL_ID[] = "default_channel_id";
    static constexpr char DEFAULT_SMALL_ICON[] = "app_icon_small";
    static constexpr char DEFAULT_LARGE_ICON[] = "app_icon_large";

    AndroidNotificationService();

    void Init() override;
    void SendNotification(NotificationType type, const std::string& title, const std::string& text, DateTime time,
                          TimeSpan repeatInterval) override;
    void CancelNotification(NotificationType type) override;
    bool IsScheduled(NotificationType type) const override;

private:
    // What IsScheduled needs to know of a request; the texts and the interval itself go only to
    // the file.
    struct Schedule {
        DateTime time;
        bool repeats = false;
    };

    Platform::JsonLinesFile _file;
    // Holds the latest request per type, never None. It starts empty in each run and keeps single
    // notifications after their time has passed.
    std::map<NotificationType, Schedule> _scheduled;
};

}  // namespace Quorvane
