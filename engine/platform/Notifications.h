#pragma once
/// Local notifications: channels, a schedule, and delivery of what has fallen due.
///
/// The schedule is kept in a JSON file (the desktop keeps it in the private folder), so a
/// notification scheduled before the game closes is shown at a later start once it is due.
/// Times are wall-clock seconds since the Unix epoch: notifications are about the world
/// outside the game, not the engine clock.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace veyra {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::string channelId;
    std::string title;  ///< may be empty
    std::string text;
    std::string smallIcon = "ic_stat_notify_small";  ///< asset keys of the icons
    std::string largeIcon = "ic_stat_notify_large";
    int badge = 0;
    int64_t fireTime = 0;  ///< Unix seconds
};

/// Wall-clock seconds since the Unix epoch.
int64_t WallClockSeconds();

class NotificationService {
public:
    /// `file` holds the channels and the schedule; empty keeps them in memory only.
    explicit NotificationService(std::filesystem::path file = {});

    /// Adds or replaces the channel with that id.
    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description);
    const std::vector<NotificationChannel>& Channels() const { return channels_; }

    /// Schedules `notification` at its `fireTime`.
    void Schedule(Notification notification);
    /// Schedules `notification` `seconds` from `now` (default: the wall clock).
    void ScheduleIn(Notification notification, int64_t seconds, int64_t now = WallClockSeconds());
    /// Cancels every scheduled notification.
    void CancelAll();
    const std::vector<Notification>& Scheduled() const { return scheduled_; }

    /// Shows (through the device) every notification due at `now`, oldest first, and removes
    /// them from the schedule. Returns how many were shown.
    int DeliverDue(int64_t now = WallClockSeconds());

    /// Re-reads the file (done at construction). A missing file is an empty schedule; an
    /// unreadable one is logged and treated as empty.
    void Reload();

private:
    void Save() const;
    std::filesystem::path file_;
    std::vector<NotificationChannel> channels_;
    std::vector<Notification> scheduled_;
};

}  // namespace veyra
