/*
 * Checks the device layer through a headless backend that records opened links and shown
 * notifications instead of acting on them. The static Device calls go to that backend, so tests
 * read its lists to see what would have reached the system. Notification schedules are kept in a
 * file, and opening a second service on the same path stands for a restart. The last test wires
 * the device into an engine and lets its clock deliver what is due.
 */
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "support/TempDir.h"

namespace veyra {
namespace {

struct DeviceTest : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so this line selects the headless backend
    // again every time.
    HeadlessDevice& device = Device::UseHeadless();
};

TEST_F(DeviceTest, SystemLanguageFromOverrideOrLocale) {
    struct Case {
        const char* text;
        SystemLanguage language;
    } cases[] = {
        {"ja", SystemLanguage::Japanese},
        {"en", SystemLanguage::English},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"ko", SystemLanguage::Korean},
        {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"EN_us", SystemLanguage::English},
        {"fr_FR@euro", SystemLanguage::Other},
    };
    // Case is ignored and the encoding or region suffix dropped. For Chinese, TW or Hant gives
    // Traditional, CN or Hans gives Simplified, and a bare zh stays undecided.
    for (const auto& c : cases) {
        Device::SetSystemLanguageOverride(c.text);
        EXPECT_EQ(Device::SystemLanguage(), c.language) << c.text;
    }

    // Without an override the first real locale of the device counts.
    Device::SetSystemLanguageOverride("");
    // C names no language and is passed over, so the Korean entry decides and en_US is not
    // reached.
    device.locales = {"C", "ko_KR.UTF-8", "en_US"};
    EXPECT_EQ(Device::SystemLanguage(), SystemLanguage::Korean);
    device.locales = {};
    EXPECT_EQ(Device::SystemLanguage(), SystemLanguage::Other);
}

TEST_F(DeviceTest, OnlyPlainWebLinksAreOpened) {
    LogCapture log;
    for (const char* ok : {"https://example.com/app?id=1", "HTTP://example.com"}) EXPECT_TRUE(Device::OpenUrl(ok)) << ok;
    for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "market://details?id=x", "https://",
                            "https://exa mple.com", "http://a\n--x", "ftp://example.com", ""})
        EXPECT_FALSE(Device::OpenUrl(bad)) << bad;
    EXPECT_EQ(device.openedUrls, (std::vector<std::string>{"https://example.com/app?id=1", "HTTP://example.com"}));
    // One log line for each of the eight refused links.
    EXPECT_EQ(log.Count("Refused to open"), 8);

    EXPECT_TRUE(Device::RequestStoreReview("https://store.example/app/veyra"));
    EXPECT_EQ(device.openedUrls.back(), "https://store.example/app/veyra");
}

TEST_F(DeviceTest, NotificationScheduleSurvivesRestartsUntilDueOrCancelled) {
    test::TempDir dir;
    const auto file = dir.Path() / "notifications.json";
    {
        NotificationService service(file);
        service.RegisterChannel("channelId", "Fernhollow", "通知の説明");
        service.RegisterChannel("channelId", "Fernhollow", "updated");  // re-registering replaces
        Notification hint;
        hint.channelId = "channelId";
        hint.title = "Escape Game: Veyra";
        hint.text = "Look \"under\" the desk,\nthen the locker";
        // The last argument is the current time: 1000 + 87400 gives the 88400 expected after
        // reopening.
        service.ScheduleIn(hint, 87400, 1000);
        Notification invite;
        invite.text = "follow us";
        invite.fireTime = 500;
        service.Schedule(invite);
    }
    NotificationService reopened(file);
    ASSERT_EQ(reopened.Channels().size(), 1u);
    EXPECT_EQ(reopened.Channels()[0].description, "updated");
    ASSERT_EQ(reopened.Scheduled().size(), 2u);
    // Entries keep the order in which they were added, so the hint stays first although the invite
    // is due earlier. Its icons were not set, so they show the defaults.
    EXPECT_EQ(reopened.Scheduled()[0].fireTime, 88400);
    EXPECT_EQ(reopened.Scheduled()[0].text, "Look \"under\" the desk,\nthen the locker");
    EXPECT_EQ(reopened.Scheduled()[0].smallIcon, "ic_stat_notify_small");
    EXPECT_EQ(reopened.Scheduled()[0].largeIcon, "ic_stat_notify_large");

    EXPECT_EQ(reopened.DeliverDue(499), 0);
    // One second before the hint is due, so only the invite from 500 is delivered.
    EXPECT_EQ(reopened.DeliverDue(88399), 1);
    ASSERT_EQ(device.shownNotifications.size(), 1u);
    EXPECT_EQ(device.shownNotifications[0].text, "follow us");
    EXPECT_EQ(NotificationService(file).Scheduled().size(), 1u) << "a shown notification leaves the file";

    reopened.CancelAll();
    EXPECT_TRUE(NotificationService(file).Scheduled().empty());
    // Cancelling empties the schedule but leaves the channels registered.
    EXPECT_EQ(NotificationService(file).Channels().size(), 1u);
}

TEST_F(DeviceTest, UnreadableScheduleStartsEmpty) {
    test::TempDir dir;
    auto file = dir.Write("notifications.json", "{\"scheduled\": [{\"text\": 3}");
    LogCapture log;
    NotificationService service(file);
    EXPECT_TRUE(service.Scheduled().empty());
    EXPECT_TRUE(log.Contains("unreadable", LogKind::Error));
}

TEST(DeviceInstall, DueNotificationsAreShownWhileTheGameRuns) {
    Engine engine;
    InstallDevice(engine, true);
    auto& device = static_cast<HeadlessDevice&>(Device::Backend());
    Notification n;
    n.text = "back soon";
    // Already due when scheduled, yet it waits for the next periodic look: nothing at 4.9 seconds,
    // shown by 5.1.
    Device::Notifications().ScheduleIn(n, -1);
    engine.Advance(4.9);
    EXPECT_TRUE(device.shownNotifications.empty());
    engine.Advance(0.2);
    ASSERT_EQ(device.shownNotifications.size(), 1u);
    EXPECT_TRUE(Device::Notifications().Scheduled().empty());

    // The rate set on the device must reach the engine's own clock.
    Device::SetTargetFrameRate(60);
    EXPECT_EQ(engine.clock().targetFrameRate, 60);
}

}  // namespace
}  // namespace veyra
