// The title screen on the real "TitleScene": play settings, pictures by language and
// progress, the movie's skip rule, its sound, the menu, the pop-ups at the menu release,
// and the direct way into the bonus stage.

#include "tests/game/TitleTestSupport.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/ItemManager.h"
#include "game/core/Links.h"

namespace veyra::game {
namespace {

using test::TitleFixture;

/// Short start: touches come back 6.55 s after the title opens.
constexpr double kMenuReleased = 6.6;

struct TitleTest : TitleFixture {
    VideoPlayer* Movie(const char* name) { return Play().Find(name)->GetComponent<VideoPlayer>(); }
    bool Active(const char* path) { return Play().IsActive(path); }
    /// From a cleared story's title: the menu is up and touches are free.
    void OpenMenu() {
        Play().Advance(kMenuReleased);
        Play().Tap("_imageBack");
        Play().Advance(1.1);
    }
};

TEST(TitleSceneChoice, FollowsTheMenuChoiceThenTheProgressFlags) {
    struct Case {
        int button;
        bool escape, clear1, clear2, clear3;
        const char* scene;
    } const cases[] = {
        {1, true, true, true, true, "GameScene"},  {2, false, false, false, false, "GameScene4"},
        {3, true, false, true, false, "GameScene9"}, {0, true, false, false, false, "GameScene4"},
        {0, false, false, false, false, "GameScene"}, {0, false, true, false, false, "GameScene2"},
        {0, false, true, true, false, "GameScene3"},  {0, false, true, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " flags " << c.escape << c.clear1 << c.clear2
                                        << c.clear3);
        EXPECT_EQ(TitleManager::NextScene(c.button, c.escape, c.clear1, c.clear2, c.clear3), c.scene);
    }
}

TEST_F(TitleTest, SetsThePlaySettingsWhenCreated) {
    engine.clock().targetFrameRate = 30;
    Input::multiTouchEnabled = true;
    Open("TitleScene");
    EXPECT_EQ(engine.clock().targetFrameRate, 60);
    EXPECT_FALSE(Input::multiTouchEnabled);
    EXPECT_EQ(device->neverSleepCalls, std::vector<bool>{true});
}

TEST_F(TitleTest, PicturesFollowTheProgressAndTheLanguage) {
    struct Case {
        const char* lang;
        std::vector<ConditionType> flags;
        bool allBonusFound;
        const char* back;
        const char* menu;
        const char* logo;
    } const cases[] = {
        {"en", {}, false, "TitleScene", "TitleScene2", "titleEnglish"},  // the menu's picture stays the scene's
        {"ja", {ConditionType::Escape}, false, "TitleScene", "TitleScene2", "titleJapanese"},
        {"ko", {ConditionType::Escape, ConditionType::ClearBonusStage}, false, "TitleScene9", "TitleScene9 2",
         "titleKorean"},
        {"zh-Hant", {ConditionType::Escape}, true, "TitleScene9", "TitleScene9 2", "titleTraditional"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " -> " + c.back);
        Open("TitleScene", c.lang, [&] {
            for (ConditionType flag : c.flags) SetFlag(flag);
            if (c.allBonusFound) FindAllBonusObjects();
        });
        engine.Frames(2);  // pictures arrive in a later frame
        auto sprite = [&](const char* name) { return Play().Find(name)->GetComponent<Image>()->spriteKey; };
        EXPECT_EQ(sprite("_imageBack"), c.back);
        EXPECT_EQ(sprite("_imageBack2"), c.menu);
        EXPECT_EQ(sprite("_titleText"), c.logo);
        EXPECT_EQ(GetRect(Play().Find("_titleText"))->SizeDelta(), glm::vec2(560, 220));
        for (ConditionType flag : {ConditionType::Escape, ConditionType::ClearBonusStage})
            Conditions().ResetCondition(flag);
        BonusManager::instance()->ResetAll();
    }
}

TEST_F(TitleTest, SkipIsRefusedBefore2SecondsAndTakenOnceAfter) {
    Open("TitleScene");
    Play().Advance(kMenuReleased);
    Play().Tap("_imageBack");
    EXPECT_TRUE(Active("_movie"));
    EXPECT_FALSE(Active("_movie2"));

    Play().Advance(1.0);
    Play().Tap("_movie");
    EXPECT_FALSE(FadeManager::isFading);
    EXPECT_FALSE(Flag(ConditionType::Tutorial));

    Play().Advance(1.1);
    Play().Tap("_movie");
    EXPECT_TRUE(FadeManager::isFading);
    EXPECT_TRUE(Flag(ConditionType::Tutorial));  // recorded before the change starts
    Play().Tap("_movie");
    Play().Advance(1.0);  // the clip's own end comes meanwhile
    EXPECT_FALSE(log.Contains("already running"));

    Play().Advance(4.5);
    EXPECT_EQ(ActiveScene(), "GameScene");
}

TEST_F(TitleTest, TheMovieEndLeadsOnByItselfAlsoWhenTheClipCannotPlay) {
    struct Case {
        const char* clip;
        double notYet, started;  // seconds after the tap
    } const cases[] = {
        {"Intro", 2.9, 3.1},       // the 3 s clip's end
        {"NoSuchClip", 1.9, 2.1},  // fails at once; goes on when skipping would be allowed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        Open("TitleScene", "en", [&] { Play().Find("_movie")->GetComponent<VideoPlayer>()->clip = c.clip; });
        Play().Advance(kMenuReleased);
        Play().Tap("_imageBack");
        Play().Advance(c.notYet);
        EXPECT_FALSE(FadeManager::isFading);
        Play().Advance(c.started - c.notYet);
        EXPECT_TRUE(FadeManager::isFading);
        Play().Advance(5.0);
        EXPECT_EQ(ActiveScene(), "GameScene");
    }
    EXPECT_TRUE(log.Contains("Failed to play video NoSuchClip"));
}

TEST_F(TitleTest, TheMovieIsSilentWhenTheMusicIsOffOrNeverSet) {
    struct Case {
        std::optional<int> bgm;
        bool silent;
    } const cases[] = {{std::nullopt, true}, {0, true}, {60, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bgm ? std::to_string(*c.bgm) : "missing");
        Open("TitleScene", "en", [&] {
            if (c.bgm) DataManager::SetInt("BGM", *c.bgm);
            else DataManager::Remove("BGM");
        });
        Play().Advance(kMenuReleased);
        mixer->ClearPlayed();
        Play().Tap("_imageBack");
        Play().Advance(0.5);

        VideoPlayer* movie = Movie("_movie");
        ASSERT_TRUE(movie->IsPlaying());
        EXPECT_EQ(movie->GetDirectAudioMute(0), c.silent);
        // What reached the mixer since the tap: the movie's sound only, at its volume.
        ASSERT_EQ(mixer->Played().size(), 1u);
        EXPECT_EQ(mixer->Played()[0].volume, c.silent ? 0.0f : 1.0f);
        if (c.silent) {
            EXPECT_EQ(movie->audioSource->gameObject(), Title().gameObject());
        }
    }
}

TEST_F(TitleTest, NoBringsTheMenuBackAndTheBonusChoiceFadesTheSecondMoviesSound) {
    Open("TitleScene", "en", [] {
        SetFlag(ConditionType::Escape);
        DataManager::SetInt("BGM", 100);
    });
    OpenMenu();
    EXPECT_TRUE(Active("_restartButton"));
    EXPECT_FALSE(Active("_touchBlock"));

    Play().Tap("_restartButton");
    Play().Advance(1.1);
    EXPECT_TRUE(Active("_restart"));
    EXPECT_FALSE(Active("_bonusButton"));
    Play().Tap("Canvas/_imageBack2/_restart/_no");
    Play().Advance(1.1);
    EXPECT_FALSE(Active("_restart"));
    for (const char* button : {"_restartButton", "_bonusButton", "_buttonMinigame"}) EXPECT_TRUE(Active(button));
    EXPECT_TRUE(Flag(ConditionType::Escape));  // nothing was reset

    Play().Tap("_bonusButton");
    Play().Advance(1.1);
    EXPECT_TRUE(Active("_movie2"));
    EXPECT_FALSE(Active("_movie"));
    Play().Advance(2.0);  // 2.1 s into the movie
    Play().Tap("_movie2");
    EXPECT_TRUE(FadeManager::isFading);
    // The movie goes with the title scene a few frames after the cover is complete.
    Ref<VideoPlayer> movie = Movie("_movie2");
    Play().Advance(1.0);
    ASSERT_TRUE(movie);
    EXPECT_NEAR(movie->GetDirectAudioVolume(0), 0.5f, 0.03f);
    Play().Advance(1.0 + 1.0 / 64);
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->GetDirectAudioVolume(0), 0.0f);
    Play().Advance(4.0);
    EXPECT_EQ(ActiveScene(), "GameScene4");
}

TEST_F(TitleTest, TheSkippedMoviesSoundStepsDownOnceAFrameFromTheSkip) {
    // The volume holds in the frame of the skip tap, falls by 1/128 of where it started
    // each frame after, and is 0 from the 128th frame on.
    Open("TitleScene");
    Play().Advance(kMenuReleased);
    Play().Tap("_imageBack");
    Play().Advance(2.1);
    Ref<VideoPlayer> movie = Movie("_movie");
    movie->SetDirectAudioVolume(0, 0.5f);
    Play().Tap("_movie");  // handled in the last frame the tap ran
    for (int k = 0; k <= 129; ++k) {
        ASSERT_TRUE(movie) << "frame " << k;
        EXPECT_EQ(movie->GetDirectAudioVolume(0), 0.5f + std::min(k, 128) / 128.0f * -0.5f) << "frame " << k;
        engine.Frames(1);
    }
}

TEST_F(TitleTest, PopUpsOpenAtTheMenuReleaseByLanguage) {
    struct Case {
        const char* lang;
        bool cleared;  // the clear scene's note that every bonus object was found
        int line;
        bool lineAt, gameClear;
    } const cases[] = {
        {"ja", true, 0, true, true},
        {"ja", false, 1, false, false},
        {"ko", true, 0, true, false},
        {"en", true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + (c.cleared ? " cleared" : ""));
        TitleManager::flg = c.cleared;
        Open("TitleScene", c.lang, [&] { DataManager::SetInt("Line", c.line); });
        auto count = [](const char* name) {
            int n = 0;
            for (GameObject* o : World::Current().FindAllNamed(name)) n += !o->IsDestroying();
            return n;
        };
        Play().Advance(5.9);
        EXPECT_EQ(count("LineAtPrefab") + count("GameClearPrefab"), 0);
        Play().Advance(0.2);
        EXPECT_EQ(count("LineAtPrefab"), c.lineAt ? 1 : 0);
        EXPECT_EQ(count("GameClearPrefab"), c.gameClear ? 1 : 0);
        EXPECT_EQ(TitleManager::flg, c.cleared && !c.gameClear);  // shown once, then forgotten
        if (c.lineAt) {
            EXPECT_EQ(DataManager::GetInt("Line", 0), 1);
            EXPECT_EQ(World::Current().FindAllNamed("LineAtPrefab")[0]->Parent()->name, "Canvas");
        }
    }
    // "Line" waits for the next save: a game closed now offers the invitation again.
    DataManager::ResetForTests();
    EXPECT_EQ(DataManager::GetInt("Line", 0), 0);
}

TEST_F(TitleTest, PopUpClosesOnItsBackButton) {
    TitleManager::flg = true;
    Open("TitleScene", "ja");
    Play().Advance(kMenuReleased + 0.5);
    Play().Tap("Canvas/GameClearPrefab/_backButton");  // the newest pop-up is in front
    Play().Advance(0.4);
    EXPECT_TRUE(World::Current().FindAllNamed("GameClearPrefab").empty());
    Play().Tap("Canvas/LineAtPrefab/lineAtImage");
    EXPECT_EQ(device->openedUrls.back(), Links::messagingAccount);
}

TEST_F(TitleTest, StartBonusStageCountsTheFirstRoomAsDoneAndResetsTheBonusStage) {
    Open("TitleScene", "en", [] {
        SetFlag(ConditionType::ClearBonusStage);
        BonusManager::instance()->_isGetFlgs[0] = true;
    });
    Title().StartBonusStage();
    const auto notice = static_cast<int>(ConditionType::ShowBonusStageAlert);
    for (int c = 2001; c <= 2049; ++c) EXPECT_TRUE(c == notice || Flag(static_cast<ConditionType>(c))) << c;
    // The bonus stage's reset clears its start notice and its own flags again.
    EXPECT_FALSE(Flag(ConditionType::ShowBonusStageAlert));
    EXPECT_FALSE(Flag(ConditionType::ClearBonusStage));
    ItemManager& items = *ItemManager::instance();
    for (int item : {1001, 1044})
        EXPECT_TRUE(items.IsGet(static_cast<ItemType>(item)) && items.IsUse(static_cast<ItemType>(item))) << item;
    EXPECT_FALSE(items.IsGet(static_cast<ItemType>(1045)));
    EXPECT_EQ(BonusManager::instance()->GetCount(), 0);
    Play().Advance(5.0);
    EXPECT_EQ(ActiveScene(), "GameScene4");
}

}  // namespace
}  // namespace veyra::game
