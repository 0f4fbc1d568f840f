// The in-game menu and the windows it opens, driven through the real first room by taps on
// object names and simulated time: the vibration switch, the title and restart questions,
// the language picker, the volume window, the switch-style window, the next-day hint keys
// and the jellyfish that closing the menu over a close-up brings.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

#include "TitleTestSupport.h"
#include "engine/automation/Player.h"
#include "engine/platform/Notifications.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/GameController.h"
#include "game/core/HintManager.h"
#include "game/core/ItemManager.h"
#include "game/core/LocalDateTime.h"
#include "game/core/SoundManager.h"
#include "game/core/VibrationManager.h"
#include "game/rooms/CloseUpRouter.h"
#include "game/rooms/GameManager.h"
#include "game/rooms/LanguageSprite.h"
#include "game/rooms/MenuSprite.h"
#include "game/rooms/SettingSprite.h"
#include "game/rooms/SettingSprite2.h"

namespace veyra::game {
namespace {

// This path has no trailing slash because it is used both alone and with "/_closeButton" added;
// the four below end in one, so a child's name is appended directly.
constexpr const char* kMenu = "MenuCanvas/_menuSprite";
constexpr const char* kPanel = "MenuCanvas/_menuSprite/_panel/";
constexpr const char* kPicker = "MenuCanvas/LanguageSprite/";
constexpr const char* kVolume = "MenuCanvas/SettingSprite2/";
constexpr const char* kSwitches = "MenuCanvas/SettingSprite/";

/// A local date and time as the pause writes it.
std::string LocalText(int64_t seconds) { return LocalDateTime::Format(seconds); }

// Each helper goes through object paths and simulated time, so a test reads like a player's
// session. Checks look at three places: the live scene, DataManager in memory and the save file on
// disk.
class MenuTest : public test::TitleFixture {
protected:
    // Each test therefore starts in the first room. A test that needs saved values or flags in
    // place before the room starts calls OpenScene again and sets them in its callback.
    void SetUp() override { OpenScene("GameScene"); }

    // Opens `scene` in English with Opening1 already set, then runs `beforeStart`, which can add
    // further flags, items or saved values. The default is an empty std::function, which would
    // throw if called, hence the check before the call.
    void OpenScene(const std::string& scene, const std::function<void()>& beforeStart = {}) {
        Open(scene, "en", [&] {
            SetFlag(ConditionType::Opening1);
            if (beforeStart) beforeStart();
        });
        engine.Advance(2.1);
    }
    bool Shown(const std::string& path) { return Play().IsActive(path); }
    std::string TextOf(const std::string& path) { return Play().Find(path)->GetComponent<Text>()->text; }
    // Taps, then lets `then` simulated seconds pass so that the checks after it see the settled
    // state. Tests pass a short time to look in the middle of a movement and 5.0 where the answer
    // may change the scene.
    void Tap(const std::string& path, double then = 0.5) {
        Play().Tap(path);
        engine.Advance(then);
    }
    // A failed ASSERT in a helper returns from the helper only: the test is marked as failed but
    // its body carries on.
    void OpenMenu() {
        Tap("ItemCanvas/ItemList/_menuButton");
        ASSERT_TRUE(Shown(kMenu));
    }
    // Asks for the instance on each call, so a test that opens several scenes holds no reference
    // from an earlier one.
    static GameController& Controller() { return *GameController::instance(); }
    /// The value of `key` in the save file on disk ("" when absent).
    static std::string OnDisk(const std::string& key) {
        // A missing file reads as empty text, so it gives "" just as an absent key does.
        std::string bytes = ReadWholeFile(DataManager::FilePath()).value_or("");
        if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
        // Parsing empty text would throw. The check comes after the three bytes of the UTF-8 mark
        // are cut, so a file holding nothing but the mark also ends here.
        if (bytes.empty()) return "";
        const nlohmann::json doc = nlohmann::json::parse(bytes);
        // The file keeps two parallel arrays: the value of keys[i] is values[i]. Values are read
        // as strings, and a JSON number here would throw, which is why the tests compare integers
        // as text, such as "0" or "90".
        for (size_t i = 0; i < doc["keys"].size(); ++i)
            if (doc["keys"][i] == key) return doc["values"][i].get<std::string>();
        return "";
    }
    std::string VibePicture() {
        return Play().Find(std::string(kPanel) + "_vibeButton")->GetComponent<veyra::Image>()->spriteKey;
    }
};

TEST_F(MenuTest, TheBarOpensTheMenuLabelledAndItsCloseUndoesEverything) {
    OpenMenu();
    EXPECT_TRUE(Controller().IsMenuLayer);
    EXPECT_FALSE(Shown("HeaderCanvas/_headerPanel"));
    EXPECT_EQ(TextOf(std::string(kPanel) + "_title/_titleText"), "Title");
    EXPECT_EQ(TextOf(std::string(kPanel) + "_langage/_langageText"), "Language");
    EXPECT_EQ(TextOf(std::string(kMenu) + "/_closeButton/_backButtonText"), "Back");
    // Positions are measured from the canvas centre. The close button below comes out at y = 120 -
    // 692.5 - 50 = -622.5, where 692.5 is half the canvas height of 1385.
    EXPECT_EQ(Play().Find("MenuCanvas/_menuSprite/_panel")->transform().LocalPosition(),
              glm::vec3(0.0f, -100.0f, 0.0f));
    // The close button sits just above the footer panel (120 high).
    EXPECT_EQ(Play().Find(std::string(kMenu) + "/_closeButton")->transform().LocalPosition(),
              glm::vec3(0.0f, 120.0f - 692.5f - 50.0f, -900.0f));
    EXPECT_FALSE(Shown(std::string(kPanel) + "_myApp"));

    // Closing has to take back what opening did: the menu goes, the layer flag drops and the
    // header returns.
    Tap(std::string(kMenu) + "/_closeButton");
    EXPECT_FALSE(Shown(kMenu));
    EXPECT_FALSE(Controller().IsMenuLayer);
    EXPECT_TRUE(Shown("HeaderCanvas/_headerPanel"));
    EXPECT_FALSE(Shown("GlobalVoleme"));
}

TEST_F(MenuTest, TheMenuIsTheSameTemplateInEveryPlayScene) {
    for (const char* scene : {"GameScene2", "GameScene3", "GameScene4", "MiniGameScene"}) {
        SCOPED_TRACE(scene);
        // The same set of flags serves all four scenes, so no scene needs a case of its own.
        OpenScene(scene, [] {
            for (ConditionType past : {ConditionType::Opening2, ConditionType::Opening3, ConditionType::Escape,
                                       ConditionType::ShowBonusStageAlert})
                SetFlag(past);
        });
        ASSERT_TRUE(Play().Find(kMenu)->GetComponent<MenuSprite>());
        // Lowered by hand so that each pass starts from the same state, whatever the scene before
        // it left behind.
        Controller().IsMenuLayer = false;
        OpenMenu();
        EXPECT_EQ(TextOf(std::string(kPanel) + "_restart/_restartText"), "Restart");
        Tap(std::string(kMenu) + "/_closeButton");
        EXPECT_FALSE(Shown(kMenu));
    }
}

TEST_F(MenuTest, TheVibrationSwitchTappedTwiceFromOnIsOnAgainWithOneSampleBuzz) {
    // The fallback of -1 makes a key that was never written fail here instead of passing as a
    // default.
    ASSERT_EQ(DataManager::GetInt("VIBE", -1), 1);  // the first run's default
    OpenMenu();
    EXPECT_EQ(VibePicture(), MenuSprite::kVibeOn);
    // Counted after the menu is open, so that only sounds from the two taps on the switch could
    // change it.
    const size_t played = mixer->Played().size();
    Tap(std::string(kPanel) + "_vibeButton");
    EXPECT_EQ(OnDisk("VIBE"), "0");
    EXPECT_EQ(VibePicture(), MenuSprite::kVibeOff);
    // Switching off gives no buzz. The single entry expected further down must therefore come from
    // the second tap, which switches vibration on.
    EXPECT_TRUE(device->vibrations.empty());
    Tap(std::string(kPanel) + "_vibeButton");
    EXPECT_EQ(OnDisk("VIBE"), "1");
    EXPECT_EQ(VibePicture(), MenuSprite::kVibeOn);
    EXPECT_EQ(device->vibrations, (std::vector<int64_t>{VibrationManager::kShortMilliseconds}));
    EXPECT_EQ(mixer->Played().size(), played);  // the switch makes no sound
    EXPECT_TRUE(Shown(kMenu));
}

TEST_F(MenuTest, TheSwitchShowsTheSavedStateWhenTheMenuFirstShows) {
    // SetUp has already opened the room with vibration on, so the scene is opened again with 0
    // saved before it starts.
    OpenScene("GameScene", [] { DataManager::SetInt("VIBE", 0); });
    OpenMenu();
    EXPECT_EQ(VibePicture(), MenuSprite::kVibeOff);
}

TEST_F(MenuTest, TheTitleAndRestartQuestionsLeaveOnYesAndBringTheMenuBackOtherwise) {
    struct Case {
        const char* entry;
        const char* answer;
        // `leaves` expects the title scene after the answer; `wipes` expects the progress to be
        // gone as well. Only a restart answered with yes does both: going to the title keeps the
        // progress.
        bool leaves, wipes;
    };
    const Case cases[] = {
        {"_title", "_yes", true, false},  {"_title", "_no", false, false},   {"_title", "_backButton", false, false},
        {"_restart", "_yes", true, true}, {"_restart", "_no", false, false}, {"_restart", "_backButton", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.answer);
        // The chalk and the flag set next are two separate kinds of progress, an item and a
        // condition, so a wipe that misses either one shows up.
        OpenScene("GameScene", [] { ItemManager::instance()->AddItem(ItemType::Chalk1, false); });
        SetFlag(ConditionType::InputLocker1_1);
        OpenMenu();
        Tap(std::string(kPanel) + c.entry);
        EXPECT_FALSE(Shown(kMenu));
        ASSERT_TRUE(Play().FindIfAny("MenuCanvas/AlartSprite"));
        EXPECT_TRUE(Shown("MenuCanvas/AlartSprite/_backButton"));
        Tap(std::string("MenuCanvas/AlartSprite/") + c.answer, 5.0);
        EXPECT_EQ(ActiveScene(), c.leaves ? "TitleScene" : "GameScene");
        // Both sides say "gone". For "_title" with "_yes" the flag is still set, so !true == false
        // holds although the scene was left.
        EXPECT_EQ(!Flag(ConditionType::InputLocker1_1), c.wipes);
        EXPECT_EQ(!ItemManager::instance()->IsGet(ItemType::Chalk1), c.wipes);
        if (!c.leaves) {
            EXPECT_TRUE(Shown(kMenu));
            EXPECT_FALSE(Play().FindIfAny("MenuCanvas/AlartSprite"));
            EXPECT_TRUE(Controller().IsMenuLayer);
        }
        // After "_no" or "_backButton" the menu is still up with this flag raised, so it is
        // lowered before the next case opens the scene again.
        Controller().IsMenuLayer = false;
    }
}

TEST_F(MenuTest, WindowsFromTheMenuTakeTheTapsOverTheDimAndTheBar) {
    // The room is dimmed and the bar's buttons stay up while the menu is open; a window
    // opened from it must be the front-most thing where the player taps, the bar not.
    struct Case {
        const char* entry;
        const char* window;
        const char* part;
    };
    // "_title" has to stay last: its "_yes" leaves the room, and the loop cannot open the menu
    // there again.
    for (const Case& c :
         {Case{"_hint", "MenuCanvas/HintSprite", "_backButton"}, Case{"_restart", "MenuCanvas/AlartSprite", "_no"},
          Case{"_title", "MenuCanvas/AlartSprite", "_yes"}}) {
        SCOPED_TRACE(c.entry);
        OpenMenu();
        Tap(std::string(kPanel) + c.entry);
        ASSERT_TRUE(Play().FindIfAny(c.window));
        // Optional pictures: with the variable set to a folder, each window is saved there. The
        // checks are the same either way.
        if (const char* folder = std::getenv("VEYRA_MENU_SHOTS"))
            Play().Shot(std::string(folder) + "/menu-window" + c.entry + ".png");
        for (const char* bar : {"_hintButton", "_memoButton", "_menuButton"}) {
            const std::string path = std::string("ItemCanvas/ItemList/") + bar;
            // Checked first so that the error expected next means the button is covered, not that
            // it is hidden.
            ASSERT_TRUE(Shown(path)) << path;
            EXPECT_THROW(Play().Tap(path), PlayError) << path;
        }
        Tap(std::string(c.window) + "/" + c.part, 5.0);
        if (std::string(c.entry) == "_title") {
            EXPECT_EQ(ActiveScene(), "TitleScene");
            break;
        }
        EXPECT_FALSE(Play().FindIfAny(c.window));
        ASSERT_TRUE(Shown(kMenu));
        // With the menu closed, the bar's menu button can be tapped again for the next entry.
        Tap(std::string(kMenu) + "/_closeButton");
    }
}

TEST_F(MenuTest, ALanguageRedoesTheMenuMovesTheMarkerAndSwitchesTheHintTable) {
    struct Case {
        const char* button;
        int stored;
        const char* title;  // the menu's title entry
        const char* back;
        const char* hints;
    };
    // The scene opens in English, so English comes last: this way each tap really changes the
    // language, and the final one proves the way back.
    const Case cases[] = {
        {"Korean", 5, "타이틀로", "돌아가기", "Hint_Korean"},
        {"Japanese", 1, "タイトルへ", "戻る", "Hint"},
        {"Simplified", 3, "返回标题", "返回", "Hint_Simplified"},
        {"Traditional", 4, "返回標題", "返回", "Hint_Traditional"},
        {"English", 2, "Title", "Back", "Hint_English"},
    };
    OpenMenu();
    Tap(std::string(kPanel) + "_langage");
    EXPECT_FALSE(Shown(kMenu));
    ASSERT_TRUE(Play().FindIfAny(std::string(kPicker) + "Korean"));
    // Reads the position anew on each call, since the marker moves with every choice.
    const auto marker = [&] { return Play().Find(std::string(kPicker) + "Image")->transform().LocalPosition(); };
    EXPECT_EQ(marker(), Play().Find(std::string(kPicker) + "English")->transform().LocalPosition());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Tap(std::string(kPicker) + c.button);
        EXPECT_EQ(DataManager::GetInt(SentenceManager::KEY, 0), c.stored);
        EXPECT_EQ(OnDisk(SentenceManager::KEY), std::to_string(c.stored));
        // The menu is hidden behind the picker at this point, yet its labels must already be in
        // the new language, not only after it is shown again.
        EXPECT_EQ(TextOf(std::string(kPanel) + "_title/_titleText"), c.title);
        EXPECT_EQ(TextOf(std::string(kPicker) + "_backButton/_backButtonText"), c.back);
        EXPECT_EQ(marker(), Play().Find(std::string(kPicker) + c.button)->transform().LocalPosition());
        EXPECT_EQ(HintManager::instance()->csvDataPath, c.hints);
        EXPECT_TRUE(Controller().IsMenuLayer);
    }
    Tap(std::string(kPicker) + "_backButton");
    EXPECT_TRUE(Shown(kMenu));
    EXPECT_FALSE(Play().FindIfAny(std::string(kPicker) + "Korean"));
}

TEST_F(MenuTest, TheVolumeWindowSnapsToTensShowsThemAndStoresThemOnClose) {
    DataManager::SetInt("BGM", 95);
    DataManager::SetInt("SE", 100);
    OpenMenu();
    Tap(std::string(kPanel) + "_setting");
    Slider* bgm = Play().Find(std::string(kVolume) + "_sliderBGM")->GetComponent<Slider>();
    Slider* se = Play().Find(std::string(kVolume) + "_sliderSE")->GetComponent<Slider>();
    EXPECT_EQ(bgm->Value(), 90.0f);
    EXPECT_EQ(TextOf(std::string(kVolume) + "_bgmText"), "90 %");
    // Until the window closes, the rounded value lives only in the slider, its label and the sound
    // volume.
    EXPECT_EQ(DataManager::GetInt("BGM", 0), 95);  // nothing stored while the window is open

    // SetValue leaves the slider between steps, and the next frame pulls it in: 43 / 10 = 4.3,
    // rounded to 4, gives 40.
    se->SetValue(43.0f);  // where a drag left it
    engine.Frames(1);
    EXPECT_EQ(se->Value(), 40.0f);
    EXPECT_EQ(TextOf(std::string(kVolume) + "_seText"), "40 %");
    // The sound follows at once, before anything is stored, on a scale of 0 to 1: 40 becomes 0.4.
    EXPECT_FLOAT_EQ(SoundManager::instance()->volume.se, 0.4f);
    EXPECT_FLOAT_EQ(SoundManager::instance()->volume.bgm, 0.9f);

    // Closing stores both sliders, including the music one that was never dragged: its 95 becomes
    // 90 on disk.
    Tap(std::string(kVolume) + "_backButton");
    EXPECT_EQ(OnDisk("BGM"), "90");
    EXPECT_EQ(OnDisk("SE"), "40");
    EXPECT_TRUE(Shown(kMenu));
    EXPECT_FALSE(Play().FindIfAny(std::string(kVolume) + "_sliderSE"));
}

// Needs no scene, as both functions are static. Exact halves go to the even ten: 15 is 1.5 steps
// and goes up to 20, while 25 is 2.5 steps and goes down to 20 too.
TEST(VolumeSnapTest, TensWithHalvesToTheEvenStep) {
    const std::pair<float, int> cases[] = {{0, 0},   {4, 0},   {5, 0},   {6, 10},   {15, 20},
                                           {25, 20}, {35, 40}, {43, 40}, {95, 100}, {100, 100}};
    for (const auto& [value, snapped] : cases) EXPECT_EQ(SettingSprite2::Snap(value), snapped) << value;
    EXPECT_EQ(SettingSprite2::Shown(40), "40 %");
}

TEST_F(MenuTest, TheSwitchWindowTakesOnlyOneAsOnAndFlipsBetweenZeroAndOne) {
    // 100 is a value the volume window can store. This window counts only exactly 1 as on, so the
    // music switch must start on the off side.
    DataManager::SetInt("BGM", 100);
    DataManager::SetInt("SE", 1);
    DataManager::SetInt("VIBE", 0);
    SettingSprite::Create();
    engine.Frames(3);
    const auto knobX = [&](const char* name) {
        return Play().Find(std::string(kSwitches) + name)->transform().LocalPosition().x;
    };
    EXPECT_EQ(knobX("_bgmBack/_bgmCircle"), -SettingSprite::kKnobX);
    EXPECT_FALSE(Shown(std::string(kSwitches) + "_bgmBack/_bgmGreen"));
    EXPECT_EQ(knobX("_seBack/_seCircle"), SettingSprite::kKnobX);
    EXPECT_TRUE(Shown(std::string(kSwitches) + "_seBack/_seGreen"));
    EXPECT_EQ(TextOf(std::string(kSwitches) + "_bgmText"), "Music");
    EXPECT_FALSE(Shown(std::string(kSwitches) + "_bgmImage"));

    // Whether the switch accepts taps; it refuses them while its knob moves, so a quick second tap
    // cannot flip it midway.
    const auto taps = [&] {
        return Play().Find(std::string(kSwitches) + "_bgmBack")->GetComponent<Graphic>()->raycastTarget;
    };
    // The first tap turns 100 into 0, not 1, so the knob ends on the off side where it began. Only
    // the second tap, from 0, gives 1.
    Tap(std::string(kSwitches) + "_bgmBack", 0.1);
    EXPECT_EQ(OnDisk("BGM"), "0");
    EXPECT_FALSE(taps());  // the knob is still moving
    engine.Advance(0.2);
    EXPECT_TRUE(taps());
    EXPECT_EQ(knobX("_bgmBack/_bgmCircle"), -SettingSprite::kKnobX);
    Tap(std::string(kSwitches) + "_bgmBack", 0.3);
    EXPECT_EQ(OnDisk("BGM"), "1");
    EXPECT_EQ(knobX("_bgmBack/_bgmCircle"), SettingSprite::kKnobX);
    EXPECT_TRUE(Shown(std::string(kSwitches) + "_bgmBack/_bgmGreen"));
    EXPECT_FLOAT_EQ(SoundManager::instance()->volume.bgm, 1.0f);

    Tap(std::string(kSwitches) + "_vibeBack", 0.3);
    EXPECT_EQ(OnDisk("VIBE"), "1");
    EXPECT_EQ(device->vibrations, (std::vector<int64_t>{VibrationManager::kShortMilliseconds}));

    Tap(std::string(kSwitches) + "_backButton");
    EXPECT_FALSE(Play().FindIfAny(std::string(kSwitches) + "_bgmBack"));
}

TEST_F(MenuTest, TheNextDayKeysGoOnlyAfterAWholeDayWithTheSameHint) {
    struct Case {
        double hoursAgo;
        bool sameHint;
        bool removed;
    };
    // Taken once and passed in, so the 24-hour case falls exactly on the limit however long the
    // test runs. A full day counts as enough; 23 hours do not.
    const int64_t now = WallClockSeconds();
    for (const Case& c : {Case{23, true, false}, Case{25, true, true}, Case{25, false, false}, Case{24, true, true}}) {
        SCOPED_TRACE(std::to_string(c.hoursAgo) + (c.sameHint ? " h, same hint" : " h, another hint"));
        DataManager::SetString(MenuSprite::kCloseTimeKey, LocalText(now - static_cast<int64_t>(c.hoursAgo * 3600)));
        DataManager::SetInt(MenuSprite::kHintIdKey, 3005);
        // The return value tells whether the keys were removed. The two go together or stay
        // together, as the next two checks confirm, with 0 standing for an absent id.
        EXPECT_EQ(MenuSprite::SettleNextDayKeys(c.sameHint ? 3005 : 3006, now), c.removed);
        EXPECT_EQ(DataManager::GetString(MenuSprite::kCloseTimeKey, "").empty(), c.removed);
        EXPECT_EQ(DataManager::GetInt(MenuSprite::kHintIdKey, 0) == 0, c.removed);
    }
    DataManager::Remove(MenuSprite::kCloseTimeKey);
    EXPECT_FALSE(MenuSprite::SettleNextDayKeys(0, now));  // nothing written: nothing to do
}

TEST_F(MenuTest, TheHintEntrySettlesTheKeysOnlyForTheCurrentHint) {
    for (bool same : {false, true}) {
        SCOPED_TRACE(same ? "the current hint" : "another hint");
        const int current = HintManager::instance()->GetHint().id;
        // 25 hours is past the limit in both passes, so only the hint id decides whether the keys
        // go.
        DataManager::SetString(MenuSprite::kCloseTimeKey, LocalText(WallClockSeconds() - 25 * 3600));
        DataManager::SetInt(MenuSprite::kHintIdKey, same ? current : current + 1);
        // Puts the keys in the file first; otherwise the check of the id on disk would find
        // nothing there even if the tap had removed nothing.
        DataManager::Save();
        Controller().IsMenuLayer = false;
        OpenMenu();
        Tap(std::string(kPanel) + "_hint");
        // The hint window opens in its place; with no hint left the menu stays up.
        EXPECT_EQ(Shown(kMenu), current == 0);
        EXPECT_EQ(DataManager::GetString(MenuSprite::kCloseTimeKey, "").empty(), same);
        EXPECT_EQ(OnDisk(MenuSprite::kHintIdKey).empty(), same);
        // The window covers the bar: its back button returns to the menu, which then closes.
        if (Play().FindIfAny("MenuCanvas/HintSprite")) Tap("MenuCanvas/HintSprite/_backButton");
        if (Shown(kMenu)) Tap(std::string(kMenu) + "/_closeButton");
    }
}

TEST_F(MenuTest, ClosingOverAnOpenCloseUpBringsTheJellyfishOnlyBeforeTheFirstClear) {
    struct Case {
        bool closeUp, cleared, jellyfish;
    };
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(std::string(c.closeUp ? "close-up" : "no close-up") + (c.cleared ? ", cleared" : ""));
        OpenScene("GameScene", [&] {
            if (c.cleared) SetFlag(ConditionType::ClearScene1);
        });
        Controller().IsMenuLayer = false;
        OpenMenu();
        if (c.closeUp) {
            // The bar's hint button hides an open close-up; the menu opened over it.
            CloseUpRouter::ShowItemSprite(ItemType::Chalk1);
            engine.Advance(0.5);
            ASSERT_TRUE(ItemManager::instance()->_itemSprite);
            // Hides the close-up by hand, standing in for the hint button. Closing the menu must
            // then show it again, which the last check of the loop confirms.
            ItemManager::instance()->_itemSprite->SetActive(false);
        }
        Tap(std::string(kMenu) + "/_closeButton");
        GameManager& manager = *GameManager::instance();
        // All four walls must agree, since the player may be facing any of them when the menu
        // closes.
        for (const Ref<GameObject>& wall : {manager.View1, manager.View2, manager.View3, manager.View4})
            EXPECT_EQ(wall->FindDescendant("jellyfish")->ActiveSelf(), c.jellyfish) << wall->name;
        if (c.closeUp) EXPECT_TRUE(ItemManager::instance()->_itemSprite->ActiveSelf());
    }
}

}  // namespace
}  // namespace veyra::game
