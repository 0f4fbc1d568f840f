/*
 * Keeps notification channels and a schedule in memory and writes both out whole as JSON when a
 * method changes them. DeliverDue takes the due entries out, saves, then hands them to the device
 * backend; nothing here runs a timer, so an entry is shown only once DeliverDue is called. Reload
 * fills the lists from the file, at construction and on request. With an empty path, reading and
 * writing are skipped.
 */
#include "engine/platform/Notifications.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"

namespace veyra {

int64_t WallClockSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

NotificationService::NotificationService(std::filesystem::path file) : file_(std::move(file)) { Reload(); }

void NotificationService::RegisterChannel(const std::string& id, const std::string& name,
                                          const std::string& description) {
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == id; });
    if (it == channels_.end()) channels_.push_back({id, name, description});
    else *it = {id, name, description};
    Save();
}

// Entries are not compared, so scheduling the same one twice shows it twice. A fireTime already
// past is due at the next DeliverDue.
void NotificationService::Schedule(Notification notification) {
    scheduled_.push_back(std::move(notification));
    Save();
}

void NotificationService::ScheduleIn(Notification notification, int64_t seconds, int64_t now) {
    // Overwrites any fireTime the caller set: 60 seconds from 1000 gives 1060.
    notification.fireTime = now + seconds;
    Schedule(std::move(notification));
}

void NotificationService::CancelAll() {
    scheduled_.clear();
    Save();
}

int NotificationService::DeliverDue(int64_t now) {
    std::vector<Notification> due;
    // The predicate also collects what it removes. A fireTime equal to now counts as due.
    std::erase_if(scheduled_, [&](const Notification& n) {
        if (n.fireTime > now) return false;
        due.push_back(n);
        return true;
    });
    if (due.empty()) return 0;
    Save();  // before showing: a crash while showing must not show them twice
    // Stable, so equal times keep their scheduling order: with 30, 10, 30 the 10 is shown first,
    // then both 30s as added.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    for (const auto& n : due) Device::Backend().ShowNotification(n);
    return static_cast<int>(due.size());
}

void NotificationService::Reload() {
    channels_.clear();
    scheduled_.clear();
    if (file_.empty() || !std::filesystem::exists(file_)) return;
    auto text = ReadWholeFile(file_);
    try {
        // Thrown so that a failed read takes the same path as bad JSON.
        if (!text) throw std::runtime_error("can't read it");
        auto doc = nlohmann::json::parse(*text);
        for (const auto& c : doc.value("channels", nlohmann::json::array()))
            channels_.push_back({c.at("id").get<std::string>(), c.value("name", ""), c.value("description", "")});
        for (const auto& s : doc.value("scheduled", nlohmann::json::array())) {
            Notification n;
            n.channelId = s.value("channel", "");
            n.title = s.value("title", "");
            n.text = s.value("text", "");
            n.smallIcon = s.value("smallIcon", n.smallIcon);
            n.largeIcon = s.value("largeIcon", n.largeIcon);
            n.badge = s.value("badge", 0);
            // at() throws when the key is missing, so one entry without a fireTime, or a channel
            // without an id, empties both lists, including what was loaded before it.
            n.fireTime = s.at("fireTime").get<int64_t>();
            scheduled_.push_back(std::move(n));
        }
    } catch (const std::exception& e) {
        LogError("The notification schedule " + file_.string() + " is unreadable (" + e.what() + "); starting empty.");
        channels_.clear();
        scheduled_.clear();
    }
}

void NotificationService::Save() const {
    if (file_.empty()) return;
    nlohmann::json doc{{"channels", nlohmann::json::array()}, {"scheduled", nlohmann::json::array()}};
    for (const auto& c : channels_)
        doc["channels"].push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}});
    for (const auto& n : scheduled_)
        doc["scheduled"].push_back({{"channel", n.channelId},
                                    {"title", n.title},
                                    {"text", n.text},
                                    {"smallIcon", n.smallIcon},
                                    {"largeIcon", n.largeIcon},
                                    {"badge", n.badge},
                                    {"fireTime", n.fireTime}});
    // The replace handler turns invalid UTF-8 into the replacement character, where the default
    // one would throw out of Save.
    AtomicWriteFile(file_, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace veyra
