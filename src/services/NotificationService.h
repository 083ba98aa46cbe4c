#pragma once

#include <map>
#include <string>

#include "base/DateTime.h"
#include "platform/storage/JsonLinesFile.h"

namespace Quorvane {

/// The number is the notification's id, so scheduling a kind again replaces the earlier one.
enum class NotificationType { None, WinBonus };

/// Reminders that are shown while the game is not running.
class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual void Init() = 0;
    /// `time` is by the local clock. The notification repeats when `repeatInterval` is above 0.
    virtual void SendNotification(NotificationType type, const std::string& title, const std::string& text,
                                  DateTime time, TimeSpan repeatInterval) = 0;
    virtual void CancelNotification(NotificationType type) = 0;
    virtual bool IsScheduled(NotificationType type) const = 0;
};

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
    struct Schedule {
        DateTime time;
        bool repeats = false;
    };

    Platform::JsonLinesFile _file;
    std::map<NotificationType, Schedule> _scheduled;
};

}  // namespace Quorvane
