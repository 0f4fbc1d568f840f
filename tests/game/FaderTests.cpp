// The scene fader: the change timeline, the loading text, taps dropped while fading, one
// change at a time, the single fader; and the busy overlay.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/automation/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tween.h"
#include "game/core/ActionManager.h"
#include "game/GameMain.h"
#include "game/core/Common.h"
#include "game/core/DataManager.h"
#include "game/core/FadeManager.h"
#include "game/core/LoadingManager.h"
#include "support/TempDir.h"

namespace veyra::game {
namespace {

// Plays scene changes and the busy overlay on a simulated clock, reading the fader's public parts
// and the log to see what the player would see. The fixture builds an engine with the game's
// components registered, makes an empty "TitleScene" the active scene and adds one fader, which is
// then the single instance. A test starts a change with LoadScene, steps frames or seconds, and
// compares the cover's alpha, the static isFading flag, the active scene and currentSceneName. The
// name lags behind the active scene on purpose, so the two are checked separately. LoadingTest
// adds a canvas and a LoadingManager on top of the same setup.
struct FaderTest : ::testing::Test {
    FaderTest() {
        SetPrivateFolder(saves.Path());
        InstallUi(engine);
        RegisterGameComponents();  // the play scenes bring their managers
        // The title has to be active before the fader is made: tests expect currentSceneName to
        // read "TitleScene" until a change succeeds.
        engine.world().ReplaceActiveScene(engine.world().NewStagedScene("TitleScene"));
        fader = GameObject::Create("FadeManager")->AddComponent<FadeManager>();
    }

    // 0 is a clear screen and 1 a fully covered one.
    float CoverAlpha() const { return fader->fadeImage->color.a; }
    bool LoadingTextShown() const { return fader->loadingText->gameObject()->ActiveSelf(); }
    std::string ActiveScene() const { return SceneManager::Current().ActiveSceneName(); }
    /// Forgets the manifest: every asset load fails from now on.
    void LoseAssets() {
        // Roots first, then the manifest: the load reads from the roots set at that moment, and
        // this folder holds nothing.
        engine.assets().SetRoots({emptyRoot.Path()});
        engine.assets().LoadManifest();
    }

    // Both folders are declared before the engine, so they are destroyed after it and still exist
    // while it shuts down.
    veyra::test::TempDir saves;
    veyra::test::TempDir emptyRoot;
    Engine engine;
    LogCapture log;
    FadeManager* fader = nullptr;
};

TEST_F(FaderTest, BuildsItsOwnOverlayAboveEverythingThatNeverCatchesTouches) {
    GameObject* canvas = fader->canvasObject.Get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->name, "FadeCanvas");
    // The overlay and the fader both live in the persistent scene; in the active scene they would
    // go away with the scene being replaced, halfway through a change.
    EXPECT_EQ(canvas->GetScene(), &engine.world().PersistentScene());
    EXPECT_EQ(fader->gameObject()->GetScene(), &engine.world().PersistentScene());
    EXPECT_EQ(canvas->GetComponent<Canvas>()->sortingOrder, INT_MAX);
    // Without a raycaster the canvas takes no touches, so a clear but topmost cover does not
    // swallow taps meant for the game below.
    EXPECT_EQ(canvas->GetComponent<GraphicRaycaster>(), nullptr);

    EXPECT_EQ(fader->fadeImage->gameObject()->name, "FadeImage");
    EXPECT_EQ(fader->fadeImage->color, Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(GetRect(fader->fadeImage->gameObject())->ScreenRect(), (UiRect{0, 0, 640, 1385}));

    Text* text = fader->loadingText.Get();
    EXPECT_EQ(text->gameObject()->name, "LoadingText");
    EXPECT_FALSE(LoadingTextShown());
    EXPECT_EQ(text->text, "Loading...");
    EXPECT_EQ(text->color, Color(0.0f, 0.0f, 0.0f, 1.0f));  // black on the default black cover
    EXPECT_EQ(text->fontSize, 40);
    EXPECT_EQ(text->font, "Arial.ttf");
    // The real font arrives by an asset load, so the built-in one is in place until a frame has
    // run.
    engine.Frames(1);
    EXPECT_EQ(text->font, "mitimasu");
}

TEST_F(FaderTest, AMissingLoadingFontKeepsTheBuiltInOne) {
    // The fixture's fader must be gone, frame included, before another is made; while one is alive
    // a second is treated as a duplicate and destroyed.
    Destroy(fader->gameObject());
    engine.Frames(1);
    LoseAssets();
    fader = GameObject::Create("FadeManager")->AddComponent<FadeManager>();
    engine.Frames(1);
    EXPECT_EQ(fader->loadingText->font, "Arial.ttf");
    EXPECT_TRUE(log.Contains("Failed to load sprite from address: mitimasu. Error: ", LogKind::Error));
}

// Steps whole changes frame by frame and notes three moments: the scene becoming active, the name
// changing, and fading ending. With a 2 s interval they fall near 2.08 s, 2.28 s and 4.28 s; with
// interval 0 near 0.08 s, 0.28 s and again 0.28 s.
TEST_F(FaderTest, ChangeTimeline) {
    struct Case {
        const char* scene;
        float interval;
        bool loadingText;
    } const cases[] = {
        {"GameScene2", 2.0f, true},
        {"GameScene9", 2.0f, false},
        {"MiniGameScene", 0.0f, true},  // no fade, but the text still shows while loading
    };
    const double frame = 1.0 / 64.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // The cases run in a row on one fader, so the old name is the previous case's scene, not
        // always the title.
        const std::string before = fader->currentSceneName;
        fader->LoadScene(c.scene, c.interval);
        EXPECT_EQ(FadeManager::isFading, c.interval > 0.0f);  // from the first frame of the cover

        std::optional<double> activated, renamed, uncovered;
        bool textSeen = false, fadingSeen = false, renamedWhileOpaque = false;
        const double start = engine.clock().time;
        // The bound of 640 frames, 10 s, ends the loop if a change never finishes; the assertion
        // after it then reports that.
        for (int i = 0; i < 64 * 10 && fader->IsTransitioning(); ++i) {
            engine.Frames(1);
            const double t = engine.clock().time - start;
            fadingSeen |= FadeManager::isFading;
            if (LoadingTextShown()) {
                textSeen = true;
                EXPECT_EQ(fader->loadingText->text, "loading");
                // The text may only show on a full cover, or on no cover at all when the interval
                // is 0.
                EXPECT_EQ(CoverAlpha(), c.interval > 0.0f ? 1.0f : 0.0f);
            }
            if (!activated && ActiveScene() == c.scene) {
                activated = t;
                EXPECT_EQ(fader->currentSceneName, before);  // the new scene runs its first frames first
            }
            if (!renamed && fader->currentSceneName == c.scene) {
                renamed = t;
                // With an interval the name must change while the screen is still black, so the
                // uncovering starts only after the new scene has settled.
                renamedWhileOpaque = c.interval == 0.0f || CoverAlpha() == 1.0f;
                EXPECT_FALSE(LoadingTextShown());
            }
            // Comes after the rename check in the same pass, so a change without a fade records
            // both at the same time and their difference is exactly 0.
            if (renamed && !uncovered && !FadeManager::isFading) uncovered = t;
        }
        ASSERT_FALSE(fader->IsTransitioning());
        // Checked before the values are read below, since reading an empty optional is undefined.
        ASSERT_TRUE(activated && renamed && uncovered);
        EXPECT_EQ(textSeen, c.loadingText);
        EXPECT_EQ(fadingSeen, c.interval > 0.0f);
        EXPECT_TRUE(renamedWhileOpaque);
        // cover; load (3 frames to 90 %, one to activate); 0.2 s; uncover
        EXPECT_NEAR(*activated, c.interval + 5 * frame, 2 * frame);
        EXPECT_NEAR(*renamed - *activated, FadeManager::kSettleSeconds, 2 * frame);
        EXPECT_NEAR(*uncovered - *renamed, c.interval, 2 * frame);
        EXPECT_EQ(CoverAlpha(), 0.0f);
        EXPECT_TRUE(log.Contains(std::string("シーン ") + c.scene + " のロード開始"));
        EXPECT_TRUE(log.Contains(std::string(c.scene) + " ロード中: 90% 完了"));
    }
}

TEST_F(FaderTest, TheCoverRisesAndFallsWithTheClock) {
    // Timeline for 2 s: covered at 2.0 s, renamed near 2.28 s, clear near 4.28 s. The samples at
    // 1.0, 2.5 and 3.5 s therefore fall in the rise, early in the fall and late in the fall.
    fader->LoadScene("GameScene9", 2.0f);
    engine.Advance(1.0);
    EXPECT_NEAR(CoverAlpha(), 0.5f, 0.02f);
    EXPECT_EQ(ActiveScene(), "TitleScene");
    engine.Advance(1.5);
    EXPECT_EQ(fader->currentSceneName, "GameScene9");
    const float uncovering = CoverAlpha();
    engine.Advance(1.0);
    EXPECT_LT(CoverAlpha(), uncovering);
    EXPECT_GT(CoverAlpha(), 0.0f);
    EXPECT_TRUE(FadeManager::isFading);
}

TEST_F(FaderTest, TheCoverStepsOnceAFrameFromTheFrameTheChangeStartsIn) {
    // A change started between frames, by a routine, or by a delayed call of the tween
    // library: the cover steps the same way, 1/128 a frame over 2 s, in each case.
    enum class From { BetweenFrames, Routine, DelayedCall };
    // 2 s at 64 frames a second.
    constexpr int kSteps = 128;
    struct Case {
        From from;
        const char* scene;
    } const cases[] = {{From::BetweenFrames, "GameScene9"}, {From::Routine, "GameScene2"},
                       {From::DelayedCall, "MiniGameScene"}};
    for (const Case& c : cases) {
        const From from = c.from;
        const std::string scene = c.scene;
        SCOPED_TRACE(scene);
        auto start = [this, scene] { fader->LoadScene(scene, 2.0f); };
        if (from == From::BetweenFrames) start();
        // A delay of 0 still runs the change from inside the routine update rather than from the
        // test, which is the point of this case.
        if (from == From::Routine) fader->StartRoutine(ActionManager::DelayMethod(0.0f, start));
        if (from == From::DelayedCall) Tween::DelayedCall(0.0f, start);
        while (!fader->IsTransitioning()) engine.Frames(1);

        // Frame 0 is the one the change started in.
        const int loadsBefore = log.Count(" のロード開始");
        // The four lists grow together, so index n is the same frame in each of them.
        std::vector<float> cover{CoverAlpha()};
        std::vector<bool> fading{FadeManager::isFading}, renamed{false}, loading{false};
        while (fader->IsTransitioning() && cover.size() < 64 * 10) {
            engine.Frames(1);
            cover.push_back(CoverAlpha());
            fading.push_back(FadeManager::isFading);
            renamed.push_back(fader->currentSceneName == scene);
            loading.push_back(log.Count(" のロード開始") > loadsBefore);
        }
        ASSERT_FALSE(fader->IsTransitioning());
        // Guards the indexing below, which reaches kSteps + 1.
        ASSERT_GT(cover.size(), size_t{2 * kSteps + 2});
        // Exact comparison is fair here: n/128 has an exact float value, so frame 64 must give 0.5
        // and not something near it.
        for (int n = 0; n <= kSteps; ++n) EXPECT_EQ(cover[n], n / 128.0f) << "frame " << n;
        // The load starts in the frame after the one that showed the full cover.
        EXPECT_FALSE(loading[kSteps]);
        EXPECT_TRUE(loading[kSteps + 1]);

        // If the name never changed, r equals the list's size and the next assertion fails before
        // r is used as an index.
        const size_t r = std::find(renamed.begin(), renamed.end(), true) - renamed.begin();
        // From the rename, frames r to r + 128 bring the cover from 1 to 0 and one more frame ends
        // the change, which makes r + 130 entries.
        ASSERT_EQ(cover.size(), r + kSteps + 2);
        for (int k = 0; k <= kSteps; ++k) EXPECT_EQ(cover[r + k], 1.0f - k / 128.0f) << "uncover frame " << k;
        // Taps stay dropped through the frame that clears the cover, and come back the next.
        EXPECT_TRUE(fading[r + kSteps]);
        EXPECT_FALSE(fading.back());
        EXPECT_EQ(cover.back(), 0.0f);
    }
}

TEST_F(FaderTest, LoadingTextOnlyForThePlayScenesThatLoadLong) {
    for (const char* scene : {"TutorialScene", "GameScene", "GameScene2", "GameScene3", "GameScene4", "MiniGameScene"})
        EXPECT_TRUE(FadeManager::ShowsLoadingText(scene)) << scene;
    for (const char* scene : {"TitleScene", "ClearScene", "GameScene9", "CreditScene", ""})
        EXPECT_FALSE(FadeManager::ShowsLoadingText(scene)) << scene;
}

TEST_F(FaderTest, TapsThroughCommonAreDroppedWhileFadingButPlainButtonsStillAnswer) {
    // A persistent probe canvas, so the same buttons are there before, during and after.
    GameObject* canvas = GameObject::Create("Probe");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    // The canvas must outlive two scene changes, because the counters below compare taps on the
    // same two objects.
    DontDestroyOnLoad(canvas);
    auto button = [&](const char* name, float x) {
        GameObject* o = GameObject::Create(name, canvas);
        RectTransform* rect = o->AddComponent<RectTransform>();
        rect->SetSizeDelta({200.0f, 200.0f});
        // Centres at -200 and 200 with a width of 200 leave a gap between the two, so one tap
        // cannot hit both.
        rect->SetAnchoredPosition({x, 0.0f});
        o->AddComponent<Image>();
        return o;
    };
    int viaCommon = 0, direct = 0;
    // Two routes to a tap: the one through Common looks at the fading flag, while a plain Button
    // listener does not.
    Common::AddEventTrigger(button("viaCommon", -200.0f), [&] { ++viaCommon; });
    button("direct", 200.0f)->AddComponent<Button>()->AddListener([&] { ++direct; });
    Player play(engine);

    fader->LoadScene("GameScene9", 2.0f);
    play.Frames(1);
    play.Tap("viaCommon");  // the cover is in the way on screen, but takes no touches
    play.Tap("direct");
    EXPECT_EQ(viaCommon, 0);
    EXPECT_EQ(direct, 1);
    play.Advance(3.0);  // uncovering the new scene
    play.Tap("viaCommon");
    EXPECT_EQ(viaCommon, 0);
    play.Advance(1.5);
    ASSERT_FALSE(fader->IsTransitioning());
    play.Tap("viaCommon");
    EXPECT_EQ(viaCommon, 1);  // the dropped taps are not replayed

    fader->LoadScene("GameScene", 0.0f);  // no fade: taps are never dropped
    play.Frames(1);
    play.Tap("viaCommon");
    EXPECT_EQ(viaCommon, 2);
}

TEST_F(FaderTest, ASecondChangeWhileOneRunsIsIgnored) {
    fader->LoadScene("GameScene9", 2.0f);
    // At 0.5 s the cover is still rising; the next attempt, 3 s later, falls in the uncovering.
    // Both phases must refuse a new change.
    engine.Advance(0.5);
    fader->LoadScene("MiniGameScene", 2.0f);
    EXPECT_TRUE(log.Contains("ignored the change to MiniGameScene", LogKind::Warning));
    engine.Advance(3.0);
    fader->LoadScene("MiniGameScene", 0.0f);  // still uncovering
    engine.Advance(2.0);
    ASSERT_FALSE(fader->IsTransitioning());
    EXPECT_EQ(ActiveScene(), "GameScene9");
    EXPECT_EQ(fader->currentSceneName, "GameScene9");
    // One logged load proves that the refused changes were dropped, not queued to run later.
    EXPECT_EQ(log.Count(" のロード開始"), 1);

    fader->LoadScene("MiniGameScene", 2.0f);  // once over, the next change runs
    engine.Advance(5.0);
    EXPECT_EQ(fader->currentSceneName, "MiniGameScene");
}

TEST_F(FaderTest, ASceneThatFailsToLoadKeepsTheOldNameAndUncovers) {
    fader->LoadScene("NoSuchScene", 1.0f);
    // Room for 1 s of cover, the failed load and 1 s of uncovering. A failure must still end the
    // change, or the screen would stay black and taps blocked.
    engine.Advance(3.0);
    EXPECT_FALSE(fader->IsTransitioning());
    EXPECT_FALSE(FadeManager::isFading);
    EXPECT_EQ(CoverAlpha(), 0.0f);
    EXPECT_EQ(ActiveScene(), "TitleScene");
    EXPECT_EQ(fader->currentSceneName, "TitleScene");
    EXPECT_TRUE(log.Contains("could not load NoSuchScene", LogKind::Error));
}

TEST_F(FaderTest, AFaderFromAReloadedTitleGoesAndTheFirstKeepsWorking) {
    GameObject* copy = GameObject::Create("FadeManager");
    copy->AddComponent<FadeManager>();
    // The duplicate marks itself for destruction while it is being added, before a frame runs, so
    // Instance never points at the copy.
    EXPECT_TRUE(copy->IsDestroying());
    EXPECT_EQ(FadeManager::Instance(), fader);
    engine.Frames(1);
    // The copy must not leave a second overlay behind: it would stay in the persistent scene above
    // the game.
    EXPECT_EQ(engine.world().FindAllNamed("FadeCanvas").size(), 1u);
    fader->LoadScene("GameScene9", 0.5f);
    engine.Advance(1.5);
    EXPECT_EQ(fader->currentSceneName, "GameScene9");
    EXPECT_FALSE(FadeManager::isFading);
}

TEST_F(FaderTest, PlaceholderScenesNameThemselvesAndLeadBackToTheTitleThroughTheFader) {
    for (const char* scene : {"GameScene9", "TutorialScene"}) {
        SCOPED_TRACE(scene);
        // Loads at once, without the fader, so no cover or change is running when the button is
        // tapped below.
        ASSERT_TRUE(engine.scenes().LoadSceneNow(scene));
        EXPECT_EQ(Player(engine).TextOf("_sceneName"), scene);
        for (const char* canvas : {"UICanvas", "TopCanvas"}) EXPECT_NE(engine.world().Find(canvas), nullptr) << canvas;
    }
    Player play(engine);
    play.Tap("_backToTitle");  // in the scene's first frame
    EXPECT_TRUE(fader->IsTransitioning());
    EXPECT_TRUE(FadeManager::isFading);
    engine.Advance(1.0);
    // The tolerance is wider than in the clock test, because the tap itself uses up some frames of
    // the rise.
    EXPECT_NEAR(CoverAlpha(), 0.5f, 0.05f);  // a 2 s cover
}

struct LoadingTest : FaderTest {
    LoadingTest() {
        // Made before the manager is used, as the overlay is placed under the object of this name.
        GameObject::Create("UICanvas");
        loading = GameObject::Create("LoadingManager")->AddComponent<LoadingManager>();
    }
    int Overlays() {
        int n = 0;
        // A destroyed object can still be found by name until the frame ends, so those on their
        // way out are not counted. That lets a test expect 0 right after Stop, with no frame
        // between.
        for (GameObject* o : engine.world().FindAllNamed(LoadingManager::kTemplate)) n += !o->IsDestroying();
        return n;
    }
    LoadingManager* loading = nullptr;
};

// Covers Show called twice while the template loads, Show on top of a shown overlay, and Stop when
// shown, when nothing is shown and while still loading.
TEST_F(LoadingTest, OneOverlayAtMostAndStopTakesItAway) {
    EXPECT_TRUE(log.Contains("LoadingManager "));
    loading->Show();
    loading->Show();  // the template is still on its way
    engine.Frames(2);
    EXPECT_EQ(Overlays(), 1);
    ASSERT_TRUE(loading->_loading);
    EXPECT_EQ(loading->_loading->Parent()->name, "UICanvas");
    EXPECT_EQ(loading->_loading->transform().LocalScale(), glm::vec3(1.0f));
    loading->Show();  // already shown
    engine.Frames(2);
    EXPECT_EQ(Overlays(), 1);

    loading->Stop();
    EXPECT_FALSE(loading->_loading);
    EXPECT_EQ(Overlays(), 0);
    loading->Stop();  // nothing shown: nothing to do

    loading->Show();
    loading->Stop();  // before it arrives: it is not placed at all
    engine.Frames(2);
    EXPECT_EQ(Overlays(), 0);
    // The cancelled request must not linger: a new Show places one overlay, neither none nor two.
    loading->Show();
    engine.Frames(1);
    EXPECT_EQ(Overlays(), 1);
}

TEST_F(LoadingTest, AFailedLoadShowsNothingAndALaterShowTriesAgain) {
    LoseAssets();
    loading->Show();
    engine.Frames(1);
    EXPECT_FALSE(loading->_loading);
    // The pending mark has to be cleared on failure, otherwise later calls to Show would be taken
    // for repeats and ignored.
    EXPECT_FALSE(loading->IsPending());
    EXPECT_TRUE(log.Contains("Failed to load asset from address: SettingPrefab. Error: ", LogKind::Error));
    loading->Show();
    engine.Frames(1);
    // A second error line shows that the load was really tried again.
    EXPECT_EQ(log.Count("Failed to load asset from address: SettingPrefab"), 2);
}

}  // namespace
}  // namespace veyra::game
