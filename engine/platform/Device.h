#pragma once
/// Services of the device the game runs on: system language, frame rate, screen sleep,
/// vibration, local notifications and links.
///
/// Each goes through a `DeviceBackend`: the desktop one (SDL and the desktop's own tools)
/// or `HeadlessDevice`, which only records the calls for tests. Until `InstallDevice` or
/// `Device::Use*` chooses, the headless backend is used, so nothing reaches the real
/// desktop by accident.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Notifications.h"

namespace veyra {

class Engine;

enum class SystemLanguage { Japanese, English, Chinese, ChineseSimplified, ChineseTraditional, Korean, Thai, Other };

/// The operating system family the game runs on. Desktop and headless runs count as Android
/// (the phones the layout is tuned for); tests switch it.
enum class DevicePlatform { Android, IPhone };

/// What a platform provides. Links reaching `OpenUrl` have already been checked.
class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;
    /// The user's languages, most preferred first ("ja_JP.UTF-8", "en-US", "zh-Hant").
    virtual std::vector<std::string> PreferredLocales() = 0;
    virtual void SetNeverSleep(bool neverSleep) = 0;
    virtual void Vibrate(int64_t milliseconds) = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void ShowNotification(const Notification& notification) = 0;
    /// Takes away the notifications already shown, where the platform can (the desktop's
    /// notifications cannot be taken back).
    virtual void RemoveShownNotifications() {}
};

/// Records every call; for tests and headless runs.
class HeadlessDevice : public DeviceBackend {
public:
    std::vector<std::string> locales{"en_US"};
    std::vector<bool> neverSleepCalls;
    std::vector<int64_t> vibrations;
    std::vector<std::string> openedUrls;
    std::vector<Notification> shownNotifications;

    std::vector<std::string> PreferredLocales() override { return locales; }
    void SetNeverSleep(bool neverSleep) override { neverSleepCalls.push_back(neverSleep); }
    void Vibrate(int64_t milliseconds) override { vibrations.push_back(milliseconds); }
    bool OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
    void ShowNotification(const Notification& n) override { shownNotifications.push_back(n); }
    /// Empties `shownNotifications` and counts the call.
    void RemoveShownNotifications() override {
        shownNotifications.clear();
        ++shownRemovals;
    }
    int shownRemovals = 0;
};

class Device {
public:
    /// Forces the language `SystemLanguage` reports: "ja", "en", "zh-Hans", "zh-Hant", "ko"
    /// (any locale text is read the same way); empty clears the override.
    static void SetSystemLanguageOverride(std::string code);
    /// The override, else the most preferred locale of the backend.
    static veyra::SystemLanguage SystemLanguage();
    /// Reads a locale text: "ja_JP.UTF-8" -> Japanese, "zh-Hant"/"zh_TW" -> traditional,
    /// "th_TH" -> Thai, ...
    static veyra::SystemLanguage LanguageFromLocale(std::string_view locale);

    /// The platform family (Android unless a test switched it).
    static DevicePlatform Platform();
    static void SetPlatformForTests(DevicePlatform platform);

    /// Frames per second the window paces to (the engine clock's `targetFrameRate`).
    static void SetTargetFrameRate(int framesPerSecond);
    /// Keeps the screen from dimming or sleeping while the game runs.
    static void SetNeverSleep(bool neverSleep);
    static void Vibrate(int64_t milliseconds);

    /// Opens an http or https link in the browser; anything else is refused and logged.
    static bool OpenUrl(const std::string& url);
    /// Asks for a store review by opening the game's store page `storeUrl`.
    static bool RequestStoreReview(const std::string& storeUrl);

    /// The notification service (made on first use: the desktop's keeps its file in the
    /// private folder, the headless one in memory).
    static NotificationService& Notifications();
    static void UseNotifications(std::unique_ptr<NotificationService> service);

    /// Installs a recording backend and returns it (valid until the next `Use*`).
    static HeadlessDevice& UseHeadless();
    static void UseDesktop();
    static void UseBackend(std::unique_ptr<DeviceBackend> backend);
    static DeviceBackend& Backend();
};

/// Chooses the backend (headless or desktop), shows notifications that fell due while the
/// game was closed, and adds a pass that shows newly due ones every few seconds.
void InstallDevice(Engine& engine, bool headless);

}  // namespace veyra
