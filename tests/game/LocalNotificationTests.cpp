// The next-day notification and the follow invitation on the real title scene: pauses and
// resumes played headless, the schedule file, the saved keys, and the account page that
// opens once a day after the invitation.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TitleTestSupport.h"
#include "engine/assets/AssetManager.h"
#include "game/core/HintManager.h"
#include "game/core/Links.h"
#include "game/core/LocalDateTime.h"
#include "game/core/LocalPushTest.h"

namespace veyra::game {
namespace {

// Drives the title scene by pausing and resuming it without a window, then checks what reached the
// schedule file, the saved keys and the fake device. The fixture puts its own hint table ahead of
// the usual asset roots and replaces the clock with one that reads `now`, so a test lets time pass
// by adding to that field. A pause picks the hint or the invitation from the completed flags, and
// its effects are read back afterwards. The invitation's saved time is in turn the input of the
// start-up check, which decides whether to open the account page.
constexpr int64_t kHour = 3600;
/// A moment to start the tests' clock at (2026-03-14, some time of day wherever the tests run).
constexpr int64_t kStart = 1773489600;

/// Rows 3001 to 3011 of the hint table. 3001's text names hint 12 (3011); 3002 and 3011
/// hold the table's markup ("#" a comma, "%" a line break).
const char* const kHints =
    "conditionId,conditionKey,text,fileName\n"
    "2010,isComplate,12,\n"
    "2011,isComplate,Open the drawer#then look up%at the clock,\n"
    "2012,isComplate,three,\n"
    "2013,isComplate,four,\n"
    "2014,isComplate,five,\n"
    "2015,isComplate,six,\n"
    "2016,isComplate,seven,\n"
    "2017,isComplate,eight,\n"
    "2018,isComplate,nine,\n"
    "2019,isComplate,ten,\n"
    "2020,isComplate,The twelfth line#as the first hint's%text,\n";

class NotificationTest : public test::TitleFixture {
protected:
    // All five table names get the same rows, so the expected texts don't depend on which
    // language's table a case loads.
    NotificationTest() {
        for (const char* key : {"Hint", "Hint_English", "Hint_Simplified", "Hint_Traditional", "Hint_Korean"})
            tables.Write(std::string("builtin/CsvData/") + key + ".csv", kHints);
        // The temporary folder goes in front of the existing roots so that its tables are found
        // before the game's own, while other assets still come from the roots behind it.
        auto roots = engine.assets().Roots();
        roots.insert(roots.begin(), tables.Path());
        engine.assets().SetRoots(roots);
        Device::UseNotifications(std::make_unique<NotificationService>(ScheduleFile()));
        // The lambda reads `now` at each call, so a later `now += kHour` moves the game's clock
        // without installing it again.
        LocalDateTime::SetClockForTests([this] { return now; });
    }
    std::filesystem::path ScheduleFile() const { return saves.Path() / "notifications.json"; }
    /// The schedule as its file holds it.
    nlohmann::json Schedule() const {
        // Reads the file afresh each time, so the checks see what was saved and not what the
        // service holds in memory. Before anything is written there is no file, and the empty
        // array gives a size of 0.
        auto text = ReadWholeFile(ScheduleFile());
        return text ? nlohmann::json::parse(*text)["scheduled"] : nlohmann::json::array();
    }
    /// The game is left and comes back.
    void LeaveAndComeBack() {
        // No time passes between the two calls, so everything this pause stamps carries the
        // current `now`.
        Play().SetApplicationPaused(true);
        Play().SetApplicationPaused(false);
    }
    // The numbers are those of the hint table's conditionId column: completing 2010 uses up hint
    // 3001 and makes 3002 the current one.
    static void SetFlags(std::initializer_list<int> numbers) {
        for (int n : numbers) Conditions().ComplateCondition(static_cast<ConditionType>(n));
    }

    veyra::test::TempDir tables;
    int64_t now = kStart;
};

// Each case's flags include those of the case before, so the expected hint is the same whether or
// not progress carries over between the openings.
TEST_F(NotificationTest, LeavingBeforeTheClearSchedulesTheCurrentHintADayAheadAndSavesItsIdAndTheTime) {
    struct Case {
        const char* name;
        std::initializer_list<int> flags;
        const char* lang;
        int hintId;
        const char* title;
        const char* text;
    } const cases[] = {
        {"a number names another hint's line",
         {},
         "en",
         3001,
         "Escape Game: Veyra",
         "The twelfth line,as the first hint's\ntext"},
        {"commas and line breaks from the markup",
         {2010},
         "en",
         3002,
         "Escape Game: Veyra",
         "Open the drawer,then look up\nat the clock"},
        {"a Japanese system's title", {2010, 2011}, "ja", 3003, "脱出ゲーム クレナギ", "three"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open("TitleScene", c.lang);
        SetFlags(c.flags);
        // Gives each case its own fire time, so an entry left from the case before can't pass for
        // a new one. The first case leaves at kStart + 3600.
        now += kHour;
        LeaveAndComeBack();
        nlohmann::json schedule = Schedule();
        ASSERT_EQ(schedule.size(), 1u);
        EXPECT_EQ(schedule[0]["channel"], "channelId");
        EXPECT_EQ(schedule[0]["title"], c.title);
        EXPECT_EQ(schedule[0]["text"], c.text);
        EXPECT_EQ(schedule[0]["badge"], 0);
        EXPECT_EQ(schedule[0]["smallIcon"], "ic_stat_notify_small");
        EXPECT_EQ(schedule[0]["largeIcon"], "ic_stat_notify_large");
        // 87400 s is a day (86400 s) plus 1000 s. In the first case that makes kStart + 91000.
        EXPECT_EQ(schedule[0]["fireTime"], now + 87400);
        EXPECT_EQ(DataManager::GetInt("HintId", 0), c.hintId);
        // Parse returns an optional, so a missing or unreadable time fails here too instead of
        // comparing as some number.
        EXPECT_EQ(LocalDateTime::Parse(DataManager::GetString("AppCloseTime", "")), now);
        // Still one channel after the third case: announcing the same channel at each leave must
        // not add another.
        ASSERT_EQ(Device::Notifications().Channels().size(), 1u);
        EXPECT_EQ(Device::Notifications().Channels()[0].name, "Fernhollow");
        EXPECT_EQ(Device::Notifications().Channels()[0].description, "通知の説明");
    }
    EXPECT_TRUE(log.Contains("SettingPush "));
}

TEST_F(NotificationTest, EachLeaveReplacesThePendingHintAndAResumeSchedulesNothing) {
    Open("TitleScene");
    LeaveAndComeBack();
    device->ShowNotification({});  // one already on the screen
    // The second leave comes at kStart + 7200, so the replaced entry must fire at kStart + 94600,
    // and the first leave's kStart + 87400 must be gone.
    now += 2 * kHour;
    SetFlags({2010});
    LeaveAndComeBack();
    ASSERT_EQ(Schedule().size(), 1u);
    EXPECT_EQ(Schedule()[0]["fireTime"], now + 87400);
    EXPECT_EQ(DataManager::GetInt("HintId", 0), 3002);
    EXPECT_TRUE(device->shownNotifications.empty());  // taken away as well

    // Focus lost twice in a row (backgrounding and focus loss together) pauses once.
    Play().SetApplicationPaused(true);
    // The clock moves between the two pauses so that a second scheduling would show as a fire time
    // an hour later. The expected values subtract the hours passed since the first pause.
    now += kHour;
    Play().SetApplicationPaused(true);
    EXPECT_EQ(Schedule()[0]["fireTime"], now - kHour + 87400);
    now += kHour;
    Play().SetApplicationPaused(false);
    EXPECT_EQ(Schedule()[0]["fireTime"], now - 2 * kHour + 87400);
}

TEST_F(NotificationTest, WithEveryHintUsedUpWhatWasScheduledStays) {
    Open("TitleScene");
    LeaveAndComeBack();
    const nlohmann::json before = Schedule();
    ASSERT_EQ(before.size(), 1u);
    const std::string closed = DataManager::GetString("AppCloseTime", "");
    SetFlags({2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, 2019, 2020});
    // Checks the premise: with all eleven conditions complete there is no current hint, which
    // shows as id 0. Without this, the test could pass for another reason.
    ASSERT_EQ(HintManager::instance()->GetHint().id, 0);
    // If the clock stood still, a rewritten AppCloseTime would equal the old one and go unnoticed.
    now += 5 * kHour;
    LeaveAndComeBack();
    EXPECT_EQ(Schedule(), before);
    EXPECT_EQ(DataManager::GetString("AppCloseTime", ""), closed);
    EXPECT_EQ(DataManager::GetInt("HintId", 0), 3001);
}

// A Japanese system goes from one entry (the hint) to two with the invitation, and the next leave
// adds none. An English one goes from one to none and stays there.
TEST_F(NotificationTest, AfterTheClearAJapaneseSystemGetsTheInvitationOnceAndOthersAreCleared) {
    struct Case {
        const char* lang;
        size_t afterFirst, afterSecond;  // scheduled, with the hint of a pause before the clear
        bool invitation;
    } const cases[] = {{"ja", 2, 2, true}, {"en", 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // The saved time marks the invitation as sent, so it is removed to let each language start
        // uninvited.
        DataManager::Remove("PushLine");
        Open("TitleScene", c.lang);
        // The clear may still be saved from the case before, and the first leave has to happen
        // without it.
        Conditions().ResetCondition(ConditionType::Escape);
        LeaveAndComeBack();  // before the clear: the hint
        SetFlags({2002});
        now += kHour;
        LeaveAndComeBack();
        EXPECT_EQ(Schedule().size(), c.afterFirst);
        if (c.invitation) {
            // The invitation is appended behind the hint that was already pending, hence the last
            // entry.
            const nlohmann::json invitation = Schedule().back();
            EXPECT_EQ(invitation["title"], "");
            EXPECT_EQ(invitation["text"], "LINEで友達追加して新作の通知を受け取ろう！");
            EXPECT_EQ(invitation["fireTime"], now + 87400);
            EXPECT_EQ(LocalDateTime::Parse(DataManager::GetString("PushLine", "")), now);
        } else {
            EXPECT_EQ(DataManager::GetString("PushLine", ""), "");
        }
        now += kHour;
        LeaveAndComeBack();
        EXPECT_EQ(Schedule().size(), c.afterSecond);
        // Both cases share one notification service, so the schedule is emptied before the next
        // language.
        Device::Notifications().CancelAll();
    }
}

// The clock stays at kStart. An invitation 23 h old (82800 s) falls short of a day's 86400 s, and
// one 25 h old (90000 s) is past it.
TEST_F(NotificationTest, TheAccountPageOpensOnceAtAStartADayOrMoreAfterTheInvitation) {
    struct Case {
        const char* name;
        std::string pushLine;
        int jumpLine;
        bool opens;
    } const cases[] = {
        {"23 h later", LocalDateTime::Format(kStart - 23 * kHour), 0, false},
        {"25 h later", LocalDateTime::Format(kStart - 25 * kHour), 0, true},
        {"already opened", LocalDateTime::Format(kStart - 25 * kHour), 1, false},
        {"never invited", "", 0, false},
        {"unreadable time", "yesterday", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The device gathers links over all the cases, so without this the link opened by the 25 h
        // case would count against the later ones.
        device->openedUrls.clear();
        DataManager::SetString("PushLine", c.pushLine);
        DataManager::SetInt("JumpLine", c.jumpLine);
        LocalPushTest::RuntimeInitialize();
        EXPECT_EQ(device->openedUrls,
                  c.opens ? std::vector<std::string>{Links::messagingAccount} : std::vector<std::string>{});
        // JumpLine turns to 1 only along with an opened page. In the other cases it keeps the
        // value set above, including the 1 of the case already opened.
        EXPECT_EQ(DataManager::GetInt("JumpLine", 0), c.opens ? 1 : c.jumpLine);
    }
}

TEST_F(NotificationTest, TheStartUpCheckRunsWithTheFirstTitleSceneAndARefusedLinkIsTriedAgain) {
    DataManager::SetString("PushLine", LocalDateTime::Format(kStart - 30 * kHour));
    // Written out before the scene opens, so the invitation's time is in the save that the
    // start-up check works from.
    DataManager::Save();
    const std::string setting = Links::messagingAccount;
    Links::messagingAccount = "javascript:alert(1)";
    // Has to come before Open, because the check runs with the first title scene after it is
    // installed.
    LocalPushTest::InstallStartupCheck();  // as the game's start-up does
    Open("TitleScene");
    EXPECT_TRUE(log.Contains("RuntimeInitialize "));
    EXPECT_TRUE(device->openedUrls.empty());
    // A refused link must not set the mark, otherwise the retry below would take the page as
    // already opened.
    EXPECT_EQ(DataManager::GetInt("JumpLine", 0), 0);
    // Puts back the shared setting for later tests too. The checks above are EXPECTs, which don't
    // leave the test, so this line is reached even when one of them fails.
    Links::messagingAccount = setting;
    LocalPushTest::RuntimeInitialize();
    EXPECT_EQ(device->openedUrls, std::vector<std::string>{setting});
    EXPECT_EQ(DataManager::GetInt("JumpLine", 0), 1);
}

TEST(LocalDateTimeText, RoundTripsAndRefusesOtherForms) {
    // The last moment is 13 h 1 min 1 s after the start, which crosses noon or midnight whatever
    // the time zone, so hours kept on a 12-hour clock would not come back right.
    for (int64_t t : {kStart, kStart + 59, kStart + 13 * kHour + 61}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(LocalDateTime::Parse(LocalDateTime::Format(t)), t);
    }
    EXPECT_EQ(LocalDateTime::Format(*LocalDateTime::Parse("2024/05/01 10:00:00")), "2024/05/01 10:00:00");
    // Fields need their slashes, leading zeros and seconds, with nothing after them. Impossible
    // dates are refused and not carried over: 2024/04/31 must not turn into May 1.
    for (const char* bad : {"", "2024-05-01 10:00:00", "2024/5/1 10:00:00", "2024/05/01 10:00", "2024/05/01 10:00:00 ",
                            "2024/13/01 10:00:00", "2024/04/31 10:00:00", "2024/05/01 24:00:00", "yesterday"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(LocalDateTime::Parse(bad).has_value());
    }
}

}  // namespace
}  // namespace veyra::game
