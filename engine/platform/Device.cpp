/*
 * Answers what the game asks of its device by passing requests to one process-wide backend, which
 * is made on demand when none has been chosen. Locale texts and links are examined here first.
 * Notifications live in a separate service, made on first use with storage that depends on the
 * backend, so the backend has to be chosen first and a change of backend discards the service.
 * InstallDevice follows that order at start-up and then polls for due notifications after frames.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/app/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "engine/time/Time.h"

namespace veyra {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
    // for bytes above 0x7f.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

/// The first folder of PATH holding an executable `name`, as a full path; empty if none.
std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        size_t colon = rest.find(':');
        std::string dir(rest.substr(0, colon));
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (dir.empty()) continue;
        std::string full = dir + "/" + name;
        if (::access(full.c_str(), X_OK) == 0) return full;
    }
    return {};
}

/// Runs `program` with `args` (no shell), detached: the grandchild runs it, so we never wait
/// for it nor leave a zombie behind.
bool SpawnDetached(const std::string& program, const std::vector<std::string>& args) {
    // The array is built before the fork because allocating memory in the child of a threaded
    // process could deadlock. The pointers borrow from `program` and `args`, and execv needs the
    // closing null.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child = ::fork();
    if (child < 0) return false;
    // The middle process ends at once, which orphans the grandchild, and the waitpid below reaps
    // the middle one. _exit skips exit handlers and the flushing of stdio buffers copied from the
    // parent.
    if (child == 0) {
        if (::fork() == 0) {
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class DesktopDevice : public DeviceBackend {
public:
    ~DesktopDevice() override {
        if (haptic_) SDL_HapticClose(haptic_);
    }

    std::vector<std::string> PreferredLocales() override {
        std::vector<std::string> out;
        if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
            for (SDL_Locale* l = locales; l->language; ++l)
                out.push_back(std::string(l->language) + (l->country ? std::string("_") + l->country : ""));
            SDL_free(locales);
        }
        for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (const char* v = std::getenv(var); v && *v) out.emplace_back(v);
        return out;
    }

    void SetNeverSleep(bool neverSleep) override {
        if (neverSleep) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }

    void Vibrate(int64_t milliseconds) override {
        // The haptic device is opened on first use and kept until the destructor. If rumble can't
        // be set up it is closed again, so a non-null `haptic_` is ready to play.
        if (!haptic_ && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            haptic_ = SDL_HapticOpen(0);
            if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
                SDL_HapticClose(haptic_);
                haptic_ = nullptr;
            }
        }
        if (haptic_) SDL_HapticRumblePlay(haptic_, 0.5f, static_cast<Uint32>(std::clamp<int64_t>(milliseconds, 0, 60000)));
        else Log("Vibrate " + std::to_string(milliseconds) + " ms");
    }

    bool OpenUrl(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        LogWarning("Can't open the link " + url + ": " + SDL_GetError());
        return false;
    }

    void ShowNotification(const Notification& n) override {
        static const std::string notifySend = FindOnPath("notify-send");
        const std::string& summary = n.title.empty() ? n.text : n.title;
        if (!notifySend.empty()) {
            // "--" ends the options, so a summary starting with a dash is still taken as text. A
            // notification without a title shows its text as the summary and passes no body.
            std::vector<std::string> args{"--app-name=" VEYRA_PRODUCT, "--", summary};
            if (!n.title.empty()) args.push_back(n.text);
            if (SpawnDetached(notifySend, args)) return;
        }
        Log("Notification: " + summary + (n.title.empty() ? "" : " / " + n.text));
    }

private:
    SDL_Haptic* haptic_ = nullptr;
};

std::unique_ptr<DeviceBackend> g_backend;
std::unique_ptr<NotificationService> g_notifications;
std::optional<SystemLanguage> g_languageOverride;
DevicePlatform g_platform = DevicePlatform::Android;

}  // namespace

SystemLanguage Device::LanguageFromLocale(std::string_view locale) {
    // "ja_JP.UTF-8@euro" -> "ja", "jp"; "zh-Hant-TW" -> "zh", "hant", "tw".
    std::string s = Lower(locale.substr(0, locale.find_first_of(".@")));
    std::vector<std::string> parts;
    // `<=` lets an empty text yield one empty part, so `parts[0]` exists. For "zh_tw" the parts
    // start at 0 and 3; `at` then becomes 6, past the size of 5, and the loop ends.
    for (size_t at = 0; at <= s.size();) {
        size_t end = s.find_first_of("-_", at);
        if (end == std::string::npos) end = s.size();
        parts.push_back(s.substr(at, end - at));
        at = end + 1;
    }
    const std::string& lang = parts[0];
    // Qualified because inside Device the plain name means the member function `SystemLanguage`.
    if (lang == "ja") return veyra::SystemLanguage::Japanese;
    if (lang == "en") return veyra::SystemLanguage::English;
    if (lang == "ko") return veyra::SystemLanguage::Korean;
    if (lang == "th") return veyra::SystemLanguage::Thai;
    if (lang != "zh") return veyra::SystemLanguage::Other;
    // The first part that names a known script or region decides, so "zh-Hans-HK" is simplified
    // although "hk" alone means traditional. Plain "zh" falls through to Chinese.
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        if (p == "hans" || p == "cn" || p == "sg") return veyra::SystemLanguage::ChineseSimplified;
        if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return veyra::SystemLanguage::ChineseTraditional;
    }
    return veyra::SystemLanguage::Chinese;
}

DevicePlatform Device::Platform() { return g_platform; }
void Device::SetPlatformForTests(DevicePlatform platform) { g_platform = platform; }

void Device::SetSystemLanguageOverride(std::string code) {
    if (code.empty()) g_languageOverride.reset();
    else g_languageOverride = LanguageFromLocale(code);
}

SystemLanguage Device::SystemLanguage() {
    if (g_languageOverride) return *g_languageOverride;
    // The first usable entry decides, even when it maps to Other; later languages are not tried.
    for (const auto& locale : Backend().PreferredLocales())
        if (!locale.empty() && locale != "C" && locale != "POSIX") return LanguageFromLocale(locale);
    return veyra::SystemLanguage::Other;
}

void Device::SetTargetFrameRate(int framesPerSecond) { Time::Current().targetFrameRate = std::max(0, framesPerSecond); }

void Device::SetNeverSleep(bool neverSleep) { Backend().SetNeverSleep(neverSleep); }

void Device::Vibrate(int64_t milliseconds) { Backend().Vibrate(milliseconds); }

bool Device::OpenUrl(const std::string& url) {
    std::string lower = Lower(url);
    bool web = lower.starts_with("http://") || lower.starts_with("https://");
    size_t scheme = lower.find("://") + 3;
    bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == 0x7f;
    });
    if (!web || !clean || url.size() <= scheme) {
        LogWarning("Refused to open a link that is not a plain http or https address: " + url);
        return false;
    }
    return Backend().OpenUrl(url);
}

bool Device::RequestStoreReview(const std::string& storeUrl) {
    Log("Store review: opening " + storeUrl);
    return OpenUrl(storeUrl);
}

// The reference holds until `UseBackend` or `UseNotifications` replaces the service, so fetch it
// anew instead of keeping it.
NotificationService& Device::Notifications() {
    if (!g_notifications) {
        bool headless = dynamic_cast<HeadlessDevice*>(&Backend()) != nullptr;
        g_notifications = std::make_unique<NotificationService>(
            headless ? std::filesystem::path() : PrivateFolder() / "notifications.json");
    }
    return *g_notifications;
}

void Device::UseNotifications(std::unique_ptr<NotificationService> service) { g_notifications = std::move(service); }

HeadlessDevice& Device::UseHeadless() {
    auto device = std::make_unique<HeadlessDevice>();
    // Moving the unique_ptr doesn't move the device, so this reference stays valid after the
    // hand-over.
    HeadlessDevice& ref = *device;
    UseBackend(std::move(device));
    return ref;
}

void Device::UseDesktop() { UseBackend(std::make_unique<DesktopDevice>()); }

void Device::UseBackend(std::unique_ptr<DeviceBackend> backend) {
    g_backend = std::move(backend);
    g_notifications.reset();  // the next use picks the storage that fits the backend
}

DeviceBackend& Device::Backend() {
    if (!g_backend) g_backend = std::make_unique<HeadlessDevice>();
    return *g_backend;
}

void InstallDevice(Engine& engine, bool headless) {
    if (headless) Device::UseHeadless();
    else Device::UseDesktop();
    Device::Notifications().DeliverDue();
    constexpr double kPollSeconds = 5.0;
    // Unscaled time keeps the polling independent of the game's time scale. The next time is
    // counted from now: a poll at 5.2 s sets 10.2 s, and a long stall brings one poll rather than
    // several. The hook holds `engine` by reference.
    engine.AddHook(Engine::Phase::AfterFrame, [next = engine.clock().unscaledTime + kPollSeconds, &engine]() mutable {
        if (engine.clock().unscaledTime < next) return;
        next = engine.clock().unscaledTime + kPollSeconds;
        Device::Notifications().DeliverDue();
    });
}

/// The headless backend again (made on first use), no notification service, the real
/// system language.
VEYRA_PROCESS_RESET(device) {
    g_backend.reset();
    g_notifications.reset();
    g_languageOverride.reset();
    g_platform = DevicePlatform::Android;
}

}  // namespace veyra
