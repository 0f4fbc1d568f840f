#pragma once
/// The next-day notification and the follow invitation.
///
/// Each time the game is left (the application pauses) before the story is cleared, the
/// pending notifications are replaced by one that fires 87,400 s later and carries the hint
/// for the player's current progress; the moment of leaving ("AppCloseTime", in the
/// `LocalDateTime` form) and that hint's id ("HintId") are saved for the menu's next-day
/// free hint. After the clear, a Japanese system instead gets, once for good ("PushLine"),
/// an untitled invitation to follow the maker's messaging-service account, and other
/// systems have their notifications cleared. At a start a day or more after the invitation
/// went out, the account page (`Links::messagingAccount`) is opened once ("JumpLine").
///
/// Lives on an object of "TitleScene" and survives scene changes, so every pause reaches it.

#include "engine/core/Registry.h"
#include "game/core/PersistentSingleton.h"

namespace veyra::game {

class LocalPushTest : public PersistentSingleton<LocalPushTest> {
    VEYRA_COMPONENT(LocalPushTest)
public:
    static constexpr const char* kChannelId = "channelId";
    static constexpr const char* kChannelName = "Fernhollow";
    static constexpr const char* kChannelDescription = "通知の説明";
    static constexpr const char* kJapaneseTitle = "脱出ゲーム クレナギ";
    static constexpr const char* kTitle = "Escape Game: Veyra";
    static constexpr const char* kInvitationText = "LINEで友達追加して新作の通知を受け取ろう！";
    /// Seconds from leaving the game to the notification (a little over a day).
    static constexpr int kDelaySeconds = 87400;
    /// How long after the invitation the account page may open.
    static constexpr int64_t kOpenAfterSeconds = 24 * 60 * 60;
    static constexpr const char* kPushLineKey = "PushLine";
    static constexpr const char* kJumpLineKey = "JumpLine";
    static constexpr const char* kAppCloseTimeKey = "AppCloseTime";
    static constexpr const char* kHintIdKey = "HintId";

    /// Schedules what the pause calls for (see above).
    static void SettingPush();
    /// The start-up check: opens the account page once, a day or more after the invitation.
    static void RuntimeInitialize();
    /// Has `RuntimeInitialize` run once the first scene's objects are created, before their
    /// first frame (once per process; the game's start-up calls it before the first scene).
    static void InstallStartupCheck();

    void OnApplicationPause(bool paused) override;
};

}  // namespace veyra::game
