// The first room's manager on the test scene "RoomBench": the view stack, the turns, the black
// fade, the letterbox, the bar layout for several screens, and the scene's start-up.

#include <gtest/gtest.h>

#include "RoomsTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SoundManager.h"
#include "game/rooms/TutorialLayer.h"

namespace veyra::game::test {
namespace {

using Names = std::vector<std::string>;

// SetUp opens the room before each test body, so these tests start on the wall View1 with nothing
// stacked above it.
class RoomNavigation : public RoomsFixture {
protected:
    void SetUp() override { OpenRoom(); }
    GameObject* Desk() { return Object("UICanvas/TestDesk"); }
    GameObject* Drawer() { return Object("UICanvas/TestDrawer"); }
    // Both strip helpers read _header, which stands for the letterbox strips in the checks below.
    float StripScaleY() { return Manager()._header->transform().LocalScale().y; }
    glm::vec4 StripColour() { return Manager()._header->GetComponent<Image>()->color; }
};

TEST_F(RoomNavigation, StackPushesPopsAndReloads) {
    GameManager& m = Manager();
    EXPECT_EQ(Stack(), (Names{"View1"}));
    m.ShowSprite(Desk());
    engine.Frames(1);  // the desk's own start-up loads it, not the push
    EXPECT_EQ(View("UICanvas/TestDesk").loads, 1);
    m.ShowSprite(Drawer());
    engine.Frames(1);
    EXPECT_EQ(Stack(), (Names{"View1", "TestDesk", "TestDrawer"}));
    // _count leaves out the wall: three names on the stack give 2, so the stack's size is _count +
    // 1.
    EXPECT_EQ(m._count, 2);
    EXPECT_EQ(m._currentObject.Get(), Drawer());

    // Back one: the drawer closes; the wall and the desk reload.
    const int wallLoads = View("UICanvas/View1").loads;
    m.CloseObject(1);
    EXPECT_EQ(Stack(), (Names{"View1", "TestDesk"}));
    EXPECT_EQ(View("UICanvas/TestDrawer").closes, 1);
    EXPECT_EQ(View("UICanvas/TestDesk").closes, 0);
    // The desk's first load came from its own start-up, the second from being uncovered. The
    // drawer closed without a reload, so its next push brings it to 2 loads.
    EXPECT_EQ(View("UICanvas/TestDesk").loads, 2);
    EXPECT_EQ(View("UICanvas/View1").loads, wallLoads + 1);
    EXPECT_TRUE(Shown("UICanvas/TestDesk"));

    // A later visit is loaded by the push.
    m.ShowSprite(Drawer());
    EXPECT_EQ(View("UICanvas/TestDrawer").loads, 2);

    // Two at once: both close, only the wall is left, and every wall that started reloads
    // (View2 to View4 have not started yet: they are skipped).
    m.CloseObject(2);
    EXPECT_EQ(Stack(), (Names{"View1"}));
    EXPECT_EQ(m._count, 0);
    EXPECT_EQ(View("UICanvas/TestDrawer").closes, 2);
    EXPECT_EQ(View("UICanvas/TestDesk").closes, 1);
    // Popping two views in one call reloads the wall once, not once per view: one load from the
    // first pop and one from this call make + 2.
    EXPECT_EQ(View("UICanvas/View1").loads, wallLoads + 2);
    EXPECT_TRUE(Shown("UICanvas/View1"));
    EXPECT_FALSE(Shown("UICanvas/TestDesk"));
}

TEST_F(RoomNavigation, PopsBeyondTheDepthStopAtTheWallAndARepeatedPushIsIgnored) {
    GameManager& m = Manager();
    struct Case {
        int depth;
        int pop;
    } const cases[] = {{0, 1}, {1, 3}, {2, 5}, {2, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << ", pop " << c.pop);
        if (c.depth >= 1) m.ShowSprite(Desk());
        if (c.depth >= 2) m.ShowSprite(Drawer());
        m.CloseObject(c.pop);
        // This short formula holds only because each positive pop in the table is larger than its
        // depth. A row such as depth 2, pop 1 would leave 1 and need another rule. A negative pop
        // closes nothing, so {2, -1} stays at depth 2.
        const int left = c.pop > 0 ? 0 : c.depth;
        EXPECT_EQ(m._count, left);
        EXPECT_EQ(static_cast<int>(m._viewObjects.size()), left + 1);
        EXPECT_EQ(m._viewObjects.front().Get(), Object("UICanvas/View1"));
        // The wall is active only when nothing lies above it; in the {2, -1} row it must stay
        // hidden behind the two open views.
        EXPECT_TRUE(Shown("UICanvas/View1") == (left == 0));
        // Returns to the wall so that the next row starts at depth 0. After the {2, -1} row this
        // closes two views; after the other rows it passes 0.
        m.CloseObject(m._count);
    }

    m.ShowSprite(Desk());
    m.ShowSprite(Desk());
    EXPECT_EQ(Stack(), (Names{"View1", "TestDesk"}));
    EXPECT_TRUE(log.Contains("is already open"));
}

TEST_F(RoomNavigation, ButtonRuleFollowsTheDepth) {
    engine.Advance(2.1);
    // Reads the three buttons afresh on each call, with "-" for a hidden one, so one comparison
    // covers the whole rule.
    auto buttons = [&] {
        return Names{Shown("UICanvas/_leftButton") ? "left" : "-", Shown("UICanvas/_rightButton") ? "right" : "-",
                     Shown("UICanvas/_backButton") ? "back" : "-"};
    };
    EXPECT_EQ(buttons(), (Names{"left", "right", "-"}));
    Play().Tap("UICanvas/View1/desk");
    EXPECT_EQ(buttons(), (Names{"-", "-", "back"}));
    // A back press while the button is hidden does nothing, no sound.
    Manager()._backButton->SetActive(false);
    // Drops whatever the desk tap played, so the empty list below speaks for the back press alone.
    mixer->ClearPlayed();
    Manager().TouchBackButton();
    EXPECT_EQ(Stack(), (Names{"View1", "TestDesk"}));
    EXPECT_TRUE(mixer->Played().empty());
    // Works the buttons out again from the depth, which is still 1, and so brings the back button
    // back for the tap below.
    Manager().SetButtonActive();
    Play().Tap("UICanvas/_backButton");
    EXPECT_EQ(buttons(), (Names{"left", "right", "-"}));
}

TEST_F(RoomNavigation, TurnSlidesForASecondAndAPressMidSlideIsBlocked) {
    engine.Advance(2.1);
    Play().Tap("UICanvas/_rightButton");
    engine.Advance(0.5);
    // The slide's touch block covers the arrows: a second press cannot land.
    EXPECT_THROW(Play().Tap("UICanvas/_rightButton"), PlayError);
    const float x = GetRect(Object("UICanvas/View2"))->LocalPosition().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, GameManager::kSlideDistance);
    // The current wall changes when the slide ends, not when it starts: halfway through it is
    // still View1, and after 1.1 s it is View2.
    EXPECT_EQ(Manager()._currentViewTyep, GameManager::ViewType::View1);
    engine.Advance(0.6);
    EXPECT_EQ(Stack(), (Names{"View2"}));
    EXPECT_EQ(Manager()._currentViewTyep, GameManager::ViewType::View2);
    EXPECT_FALSE(Shown("UICanvas/View1"));
    EXPECT_FLOAT_EQ(GetRect(Object("UICanvas/View2"))->LocalPosition().x, 0.0f);

    struct Case {
        // The walls are numbered 0 to 3 and form a ring: 3 + 1 gives 0, and 0 - 1 gives 3.
        int from, step, to;
    } const turns[] = {{0, 1, 1}, {1, 1, 2}, {2, 1, 3}, {3, 1, 0}, {0, -1, 3}, {3, -1, 2}};
    for (const Case& c : turns) EXPECT_EQ(GameManager::NextWall(c.from, c.step), c.to) << c.from << " " << c.step;
}

TEST_F(RoomNavigation, BlackFadeTimeline) {
    engine.Advance(2.1);
    GameObject* layer = Manager()._fadeLayer.Get();
    // Stays at -1 if the action never runs, which then fails the check against 1.5 s.
    double actionAt = -1;
    const double start = engine.clock().time;
    Controller().BlackFadeInOut(
        [&] {
            actionAt = engine.clock().time - start;
            Manager().ShowSprite(Desk());
        },
        1.0f);
    auto alpha = [&] { return layer->GetComponent<CanvasGroup>()->alpha; };
    engine.Advance(1.0);
    EXPECT_NEAR(alpha(), 1.0f, 1e-3);
    EXPECT_FALSE(Shown("UICanvas/_leftButton"));
    // Cleared while the screen is fully black, so that only the push made by the action at 1.5 s
    // can add a sound.
    mixer->ClearPlayed();
    engine.Advance(0.52);
    EXPECT_NEAR(actionAt, 1.5, 0.02);
    EXPECT_TRUE(Shown("UICanvas/TestDesk"));
    EXPECT_TRUE(mixer->Played().empty());         // pushed behind the black: no sound
    EXPECT_FALSE(Shown("UICanvas/_backButton"));  // the letterbox holds the buttons
    engine.Advance(1.38);                         // 2.9 s: the strips shrink away
    EXPECT_GT(StripScaleY(), 0.0f);
    EXPECT_LT(StripScaleY(), 1.0f);
    EXPECT_TRUE(Shown("TopCanvas/_fadeLayer"));
    engine.Advance(0.12);  // 3.02 s
    EXPECT_FALSE(Shown("TopCanvas/_fadeLayer"));
    EXPECT_TRUE(Shown("UICanvas/_backButton"));
    // At rest the strips are hidden by their zero colour, not by their size: the scale is already
    // back at 1. A scale check alone cannot tell a full letterbox from none.
    EXPECT_EQ(StripColour(), glm::vec4(0.0f));
    EXPECT_FLOAT_EQ(StripScaleY(), 1.0f);
}

TEST_F(RoomNavigation, LetterboxTimelines) {
    engine.Advance(2.1);
    // One second: the dark strips grow in, hold the buttons, shrink from 0.8 s.
    Controller().HiddenButtons(1.0f);
    EXPECT_EQ(StripColour(), glm::vec4(0.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_FALSE(Shown("UICanvas/_leftButton"));
    EXPECT_FALSE(Shown("ItemCanvas/ItemList/_menuButton"));
    EXPECT_FALSE(Shown("ItemCanvas/ItemList/itemList"));
    engine.Advance(0.1);
    EXPECT_GT(StripScaleY(), 0.0f);
    EXPECT_LT(StripScaleY(), 1.0f);
    engine.Advance(0.4);
    EXPECT_FLOAT_EQ(StripScaleY(), 1.0f);
    // A second call while the strips are up is ignored; the first ends at its own time.
    Controller().HiddenButtons(3.0f);
    // Now 0.1 + 0.4 + 0.4 = 0.9 s after the first call, so the strips are shrinking. Had the 3 s
    // call restarted the timer, they would still be at full height.
    engine.Advance(0.4);
    EXPECT_LT(StripScaleY(), 1.0f);
    engine.Advance(0.12);
    EXPECT_EQ(StripColour(), glm::vec4(0.0f));
    EXPECT_TRUE(Shown("UICanvas/_leftButton"));
    EXPECT_TRUE(Shown("ItemCanvas/ItemList/_menuButton"));
    EXPECT_TRUE(Shown("ItemCanvas/ItemList/_memoButton"));
    EXPECT_TRUE(Shown("ItemCanvas/ItemList/itemList"));

    // Half a second: transparent strips, buttons untouched.
    Controller().HiddenButtons(0.5f);
    // The short letterbox hides its strips through the group's alpha, apart from the image colour
    // that the longer one sets. The alpha must return to 1 at the end, or the next long letterbox
    // would be invisible.
    CanvasGroup* group = Manager()._header->GetComponent<CanvasGroup>();
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_TRUE(Shown("UICanvas/_leftButton"));
    engine.Advance(0.45);
    EXPECT_EQ(group->alpha, 0.0f);
    engine.Advance(0.1);
    EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(RoomNavigation, ViewPushedDuringALetterboxGetsItsButtonsAtTheEnd) {
    engine.Advance(2.1);
    Controller().HiddenButtons(1.0f);
    Manager().ShowSprite(Desk());
    EXPECT_FALSE(Shown("UICanvas/_backButton"));
    engine.Advance(1.05);
    EXPECT_TRUE(Shown("UICanvas/_backButton"));
    // The buttons follow the depth at the end of the letterbox, not what was visible when it
    // began: the wall's left arrow was showing then, but the desk is open now.
    EXPECT_FALSE(Shown("UICanvas/_leftButton"));
}

TEST_F(RoomNavigation, TouchPointWhilePlaying) {
    engine.Advance(2.1);
    // Touch points are followed only while this flag is set; the last part of the test clears it
    // and expects no change.
    Manager().isPlaying = true;
    Input::InjectPointer({100.0f, 200.0f}, true);
    engine.Frames(1);
    // Touch points are measured from the centre of the 640 x 1385 reference canvas: 100 - 320 =
    // -220 and 200 - 692.5 = -492.5.
    EXPECT_EQ(GameController::firstTouchPoint, glm::vec3(-220.0f, -492.5f, 0.0f));
    Input::InjectPointer({150.0f, 250.0f}, true);
    engine.Frames(1);
    EXPECT_EQ(GameController::touchPoint, glm::vec3(-170.0f, -442.5f, 0.0f));
    // The first point keeps the place where the press began while the pointer moves on.
    EXPECT_EQ(GameController::firstTouchPoint, glm::vec3(-220.0f, -492.5f, 0.0f));
    Input::InjectPointer({150.0f, 250.0f}, false);
    engine.Frames(2);
    Manager().isPlaying = false;
    Input::InjectPointer({10.0f, 10.0f}, true);
    engine.Frames(1);
    // Still the point from the earlier drag. A press at 10, 10 that was followed would have given
    // -310, -682.5.
    EXPECT_EQ(GameController::touchPoint, glm::vec3(-170.0f, -442.5f, 0.0f));
    // The pointer is injected through a static call, so it is released here to keep the press from
    // reaching a later test.
    Input::InjectPointer({10.0f, 10.0f}, false);
}

// Adds no SetUp that opens the room: each test must first set the visit flag or the screen,
// because the start-up reads them.
class RoomStart : public RoomsFixture {
protected:
    /// The clip the main (or the sub) music player is playing, or "".
    static std::string Music(bool sub = false) {
        SoundManager* sound = SoundManager::instance();
        AudioSource* source = sub ? sound->BgmSourceSub() : sound->BgmSource();
        // A missing player, a stopped one and one without a clip all give "". The order of the
        // tests keeps a null source or clip from being read.
        return source && source->IsPlaying() && source->clip ? source->clip->name : "";
    }
};

TEST_F(RoomStart, FirstVisitAndLaterVisits) {
    // Every start clears the escape flag and the English book. The first visit records its
    // flag, starts the music at once and keeps the panels for the controls overlay.
    firstVisit = true;
    OpenRoom([] {});
    EXPECT_TRUE(Flag(ConditionType::Opening1));
    engine.Frames(2);
    EXPECT_TRUE(World::Current().FindFirst<TutorialLayer>());
    EXPECT_FALSE(Shown("HeaderCanvas/_headerPanel"));
    EXPECT_EQ(Music(), "1-1");

    SetFlag(ConditionType::Escape);
    // The book is added and taken away again before the restart, so the later IsGet and IsUse
    // checks cover a book that has already been handled.
    Items().AddItem(ItemType::EnglishBook1, false);
    Items().RemoveItem(ItemType::EnglishBook1);
    // Silences the first visit's music, so that the "1-1" heard later must come from the second
    // start.
    SoundManager::instance()->StopBgm(0.0f);
    engine.Advance(0.1);
    // An ASSERT, since the rest of the test reads the reloaded scene and means nothing without it.
    ASSERT_TRUE(engine.scenes().LoadSceneNow("RoomBench"));
    player.emplace(engine);
    engine.Frames(1);
    EXPECT_FALSE(Flag(ConditionType::Escape));
    EXPECT_FALSE(Items().IsGet(ItemType::EnglishBook1));
    EXPECT_FALSE(Items().IsUse(ItemType::EnglishBook1));
    engine.Frames(2);
    EXPECT_FALSE(World::Current().FindFirst<TutorialLayer>());
    EXPECT_TRUE(Shown("HeaderCanvas/_headerPanel"));
    EXPECT_TRUE(Shown("FooterCanvas/_footerPanel"));
    EXPECT_EQ(Music(), "");
    // On a later visit the music waits about two seconds, and then the main and the sub player
    // both run.
    engine.Advance(2.05);
    EXPECT_EQ(Music(), "1-1");
    EXPECT_EQ(Music(true), "Dusklane_water");
}

TEST_F(RoomStart, BarsAndMetricsForEachScreen) {
    struct Case {
        int w, h;
        DevicePlatform platform;
        float topInset;
        // In the first row one pixel is one canvas unit, so the header is 120 + 40 = 160. The
        // iPhone row has the same size and inset but expects 170 and 160, so the platform also
        // counts.
        float header, footer;
        bool tablet, frameOut, phoneX;
        float match;
    } const cases[] = {
        {640, 1385, DevicePlatform::Android, 40, 160, 120, false, false, false, 1.0f},
        {640, 1385, DevicePlatform::IPhone, 40, 170, 160, false, false, true, 1.0f},
        {1080, 2400, DevicePlatform::Android, 0, 120, 120, false, true, false, 0.5f},
        {1536, 2048, DevicePlatform::Android, 0, 120, 120, true, false, false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << (c.phoneX ? " notched" : ""));
        Screen::SetSize(c.w, c.h);
        // The area starts at the bottom edge and loses height, which puts the inset at the top:
        // 1385 - 40 = 1345.
        Screen::SetSafeArea({0.0f, 0.0f, static_cast<float>(c.w), c.h - c.topInset});
        Device::SetPlatformForTests(c.platform);
        OpenRoom();
        EXPECT_EQ(CanvasManager::IsTablet(), c.tablet);
        EXPECT_EQ(CanvasManager::GetFrameOutWidthFlg(), c.frameOut);
        EXPECT_EQ(CanvasManager::isPhoneX(), c.phoneX);
        EXPECT_FLOAT_EQ(GetRect(Object("HeaderCanvas/_headerPanel"))->Rect().height, c.header);
        EXPECT_FLOAT_EQ(GetRect(Object("FooterCanvas/_footerPanel"))->Rect().height, c.footer);
        for (const char* canvas : {"UICanvas", "HeaderCanvas", "FooterCanvas", "ItemCanvas", "TopCanvas"})
            EXPECT_EQ(Object(canvas)->GetComponent<CanvasScaler>()->matchWidthOrHeight, c.match) << canvas;
        CanvasManager* metrics = World::Current().FindFirst<CanvasManager>();
        // Zeroed to show when the component writes its size: nothing yet after 0.45 s, the canvas
        // size by 0.55 s.
        metrics->width = metrics->height = 0.0f;
        engine.Advance(0.45);
        EXPECT_EQ(metrics->width, 0.0f);
        engine.Advance(0.1);
        const glm::vec2 size = Object("UICanvas")->GetComponent<Canvas>()->Size();
        EXPECT_FLOAT_EQ(metrics->width, size.x);
        EXPECT_FLOAT_EQ(metrics->height, size.y);
        // The screen centre is the centre of the reference canvas.
        const glm::vec3 centre = StateManager::TouchManager::ToReference({c.w / 2.0f, c.h / 2.0f});
        EXPECT_NEAR(centre.x, 320.0f, 1e-3);
        EXPECT_NEAR(centre.y, 692.5f, 1e-3);
        Device::SetPlatformForTests(DevicePlatform::Android);
    }
}

TEST(TouchConversion, TabletUsesTheCanvasWidthOrItsHeightMatchedWidthUntilKnown) {
    Screen::SetSize(1536, 2048);
    Engine engine;
    CanvasManager* metrics = GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
    // Not reported yet: W / (H / 1385), no division by zero.
    EXPECT_FLOAT_EQ(metrics->GetFrameOutWidth(), 199.375f);
    // The centre pixel lies at 519.375 units from the left edge, and taking off 199.375 gives 320.
    glm::vec3 p = StateManager::TouchManager::ToReference({768.0f, 1024.0f});
    EXPECT_NEAR(p.x, 320.0f, 1e-3);
    EXPECT_NEAR(p.y, 692.5f, 1e-3);
    // The reported width equals the fallback, 1038.75, so both ways must give the same offset.
    metrics->width = 0.75f * 1385.0f;
    p = StateManager::TouchManager::ToReference({0.0f, 0.0f});
    // The screen's left edge lies outside the reference canvas, hence a negative x.
    EXPECT_NEAR(p.x, -199.375f, 1e-3);
    // The size was set through a static call and would outlast this test's engine. The EXPECT
    // checks above do not leave the test, so a failed one still gets here.
    Screen::Reset();
}

}  // namespace
}  // namespace veyra::game::test
