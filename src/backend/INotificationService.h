#pragma once

#include <string>

#include "base/DateTime.h"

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

}  // namespace Quorvane
