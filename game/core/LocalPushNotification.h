#pragma once
/// The game's thin layer over the device's local notifications (`Device::Notifications`):
/// a channel, one notification scheduled some seconds from now, and clearing everything.

#include <string>

namespace veyra::game {

class LocalPushNotification {
public:
    /// Registers (or registers again) the channel `cannelId` with its display name and
    /// description.
    static void RegisterChannel(const std::string& cannelId, const std::string& title, const std::string& description);
    /// Cancels every scheduled notification, then takes away those already shown.
    static void AllClear();
    /// Schedules one notification on `cannelId`: `title` (may be empty), text `message`,
    /// the icons "ic_stat_notify_small" and "ic_stat_notify_large", badge `badgeCount`,
    /// firing `elapsedTime` seconds from now (`LocalDateTime::Now`).
    static void SetAndroidNotification(const std::string& title, const std::string& message, int badgeCount,
                                       int elapsedTime, const std::string& cannelId);
    /// The same as `SetAndroidNotification`.
    static void AddSchedule(const std::string& title, const std::string& message, int badgeCount, int elapsedTime,
                            const std::string& cannelId);
};

}  // namespace veyra::game
