#include "game/core/LocalPushTest.h"

#include <charconv>

#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "game/core/ConditionManager.h"
#include "game/core/DataManager.h"
#include "game/core/HintManager.h"
#include "game/core/Links.h"
#include "game/core/LocalDateTime.h"
#include "game/core/LocalPushNotification.h"

namespace veyra::game {
namespace {

bool g_startupCheckInstalled = false;

bool IsJapaneseSystem() {
    return Device::SystemLanguage() == SystemLanguage::Japanese;
}

/// The number a text holds when it is a whole decimal number and nothing else.
std::optional<int> WholeNumber(const std::string& text) {
    int n = 0;
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

/// The table's markup made plain: "#" is a comma, "%" a line break.
std::string PlainText(std::string text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#')
            text[i] = ',';
        else if (text[i] == '%')
            text[i] = '\n';
    }
    return text;
}

}  // namespace

void LocalPushTest::OnApplicationPause(bool paused) {
    if (paused) SettingPush();
}

void LocalPushTest::SettingPush() {
    LocalPushNotification::RegisterChannel(kChannelId, kChannelName, kChannelDescription);
    Log("SettingPush ");
    const std::string now = LocalDateTime::Format(LocalDateTime::Now());
    ConditionManager* conditions = ConditionManager::instance();
    if (!conditions) return;

    if (conditions->IsComplate(ConditionType::Escape)) {
        if (DataManager::GetString(kPushLineKey, "").empty() && IsJapaneseSystem()) {
            LocalPushNotification::SetAndroidNotification("", kInvitationText, 0, kDelaySeconds, kChannelId);
            DataManager::SetString(kPushLineKey, now);
            DataManager::Save();
        } else if (!IsJapaneseSystem()) {
            LocalPushNotification::AllClear();
        }
        return;
    }

    HintManager* hints = HintManager::instance();
    if (!hints) return;
    HintManager::Hint hint = hints->GetHint();
    if (hint.id == 0) return;  // every hint used up: what is scheduled stays
    std::string text = hint.text;
    // A hint whose text is a number n shows the text of hint n + 2999 (its line).
    if (std::optional<int> line = WholeNumber(text)) text = hints->GetHint(*line + 2999).text;
    text = PlainText(std::move(text));

    DataManager::SetString(kAppCloseTimeKey, now);
    DataManager::SetInt(kHintIdKey, hint.id);
    DataManager::Save();
    LocalPushNotification::AllClear();
    LocalPushNotification::SetAndroidNotification(IsJapaneseSystem() ? kJapaneseTitle : kTitle, text, 0, kDelaySeconds,
                                                  kChannelId);
}

void LocalPushTest::RuntimeInitialize() {
    Log("RuntimeInitialize ");
    const std::string pushLine = DataManager::GetString(kPushLineKey, "");
    const int jumpLine = DataManager::GetInt(kJumpLineKey, 0);
    if (pushLine.empty() || jumpLine != 0) return;
    std::optional<int64_t> since = LocalDateTime::SecondsSince(pushLine);
    if (!since || *since < kOpenAfterSeconds) return;
    // Marked only once the page really opened, so a refused link is tried again next time.
    if (!Device::OpenUrl(Links::messagingAccount)) return;
    DataManager::SetInt(kJumpLineKey, 1);
    DataManager::Save();
}

void LocalPushTest::InstallStartupCheck() {
    if (g_startupCheckInstalled) return;
    g_startupCheckInstalled = true;
    World::AddFirstSceneHook(&LocalPushTest::RuntimeInitialize);
}

VEYRA_PROCESS_RESET(local_push_startup_check) {
    g_startupCheckInstalled = false;
}

}  // namespace veyra::game
