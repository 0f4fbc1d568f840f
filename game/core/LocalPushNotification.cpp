/*
 * Forwards the game's notification calls to the device layer, filling a Notification from plain
 * arguments before scheduling it.
 */
#include "game/core/LocalPushNotification.h"

#include "engine/platform/Device.h"
#include "game/core/LocalDateTime.h"

namespace veyra::game {

void LocalPushNotification::RegisterChannel(const std::string& cannelId, const std::string& title,
                                            const std::string& description) {
    Device::Notifications().RegisterChannel(cannelId, title, description);
}

void LocalPushNotification::AllClear() {
    Device::Notifications().CancelAll();
    // Cancelling covers what is still scheduled; notifications already on display need this
    // separate call to the backend.
    Device::Backend().RemoveShownNotifications();
}

void LocalPushNotification::SetAndroidNotification(const std::string& title, const std::string& message, int badgeCount,
                                                   int elapsedTime, const std::string& cannelId) {
    // Only the fields below are assigned; the rest keep the defaults of Notification.
    Notification n;
    n.channelId = cannelId;
    n.title = title;
    n.text = message;
    n.badge = badgeCount;
    // The base time comes from LocalDateTime, so a clock set for tests also shifts the firing
    // time.
    Device::Notifications().ScheduleIn(std::move(n), elapsedTime, LocalDateTime::Now());
}

void LocalPushNotification::AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                                        int elapsedTime, const std::string& cannelId) {
    SetAndroidNotification(title, message, badgeCount, elapsedTime, cannelId);
}

}  // namespace veyra::game
