// The first room's controls overlay, played on the stand-in room through real taps and
// simulated time: when its pages may turn, how it closes, and what it holds while open.

#include <gtest/gtest.h>

#include "RoomsTestSupport.h"
#include "engine/assets/AssetManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/rooms/TutorialLayer.h"

namespace veyra::game::test {
namespace {

class TutorialOverlay : public RoomsFixture {
protected:
    TutorialOverlay() { firstVisit = true; }
    static constexpr const char* kLayer = "UICanvas/TutorialLayer";
    static TutorialLayer* Layer() { return World::Current().FindFirst<TutorialLayer>(); }
    int Page() { return Layer() ? Layer()->_count : -1; }
    void TapLayer() { Play().Tap(kLayer); }
    /// Runs until the prompt of the current page is up, then turns it.
    void TurnWhenReady() {
        for (int i = 0; i < 64 * 10 && Layer() && !Layer()->flg; ++i) engine.Frames(1);
        ASSERT_TRUE(Layer() && Layer()->flg);
        TapLayer();
    }
    bool PanelsShown() { return Shown("HeaderCanvas/_headerPanel") && Shown("FooterCanvas/_footerPanel"); }
};

TEST_F(TutorialOverlay, PagesTurnOnlyOnceFullyShownWithThePromptUp) {
    OpenRoom();
    engine.Frames(2);
    ASSERT_TRUE(Layer());
    EXPECT_TRUE(Controller().IsTutorialLayer);
    EXPECT_EQ(Layer()->_icons.size(), 4u);

    // Before the prompt (1 s wait, 1 s fade, 4 s more) a tap does nothing.
    engine.Advance(5.9);
    EXPECT_FALSE(Shown(std::string(kLayer) + "/circle"));
    TapLayer();
    EXPECT_EQ(Page(), 0);
    engine.Advance(0.15);
    EXPECT_TRUE(Shown(std::string(kLayer) + "/circle"));
    TapLayer();
    EXPECT_EQ(Page(), 1);
    EXPECT_FALSE(Shown(std::string(kLayer) + "/circle"));
    // A second tap while the next page is still coming is ignored.
    engine.Advance(1.5);
    TapLayer();
    EXPECT_EQ(Page(), 1);

    TurnWhenReady();
    TurnWhenReady();
    EXPECT_EQ(Page(), 3);
    // The last page's tap closes the overlay 1.2 s later; the panels come back when its
    // 1 s fade ends.
    TurnWhenReady();
    engine.Advance(1.1);
    EXPECT_TRUE(Layer());
    EXPECT_FALSE(PanelsShown());
    engine.Advance(1.2);
    EXPECT_FALSE(Layer());
    EXPECT_TRUE(PanelsShown());
    EXPECT_FALSE(Controller().IsTutorialLayer);
}

TEST_F(TutorialOverlay, SkipClosesFromAnyPageAndTheArrowsWaitForIt) {
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        OpenRoom([] { Conditions().ResetCondition(ConditionType::Opening1); });
        engine.Frames(2);
        for (int i = 0; i < page; ++i) TurnWhenReady();
        engine.Advance(page == 0 ? 3.1 : 1.3);
        ASSERT_TRUE(Shown(std::string(kLayer) + "/_skip"));
        GameObject* wall = Manager()._currentObject.Get();
        // The overlay covers the arrows; and what reaches them is turned away.
        Controller().TouchButton("TouchRightButton");
        engine.Advance(0.1);
        EXPECT_EQ(Manager()._currentObject.Get(), wall);

        Play().Tap(std::string(kLayer) + "/_skip");
        engine.Advance(0.9);
        EXPECT_TRUE(Controller().IsTutorialLayer);
        engine.Advance(0.2);
        EXPECT_FALSE(Layer());
        EXPECT_FALSE(Controller().IsTutorialLayer);
        EXPECT_TRUE(PanelsShown());
    }
}

TEST_F(TutorialOverlay, PointersStandOnTheRoomsButtons) {
    OpenRoom();
    engine.Advance(1.1);
    ASSERT_TRUE(Layer());
    auto at = [](GameObject* o) { return GetRect(o)->WorldPosition(); };
    EXPECT_EQ(at(Layer()->_leftBtn.Get()), at(Manager()._leftButton.Get()));
    EXPECT_EQ(at(Layer()->_rightBtn.Get()), at(Manager()._rightButton.Get()));
    EXPECT_EQ(at(Layer()->_menuBtn.Get()), at(Bar()._menuButton.Get()));
    EXPECT_EQ(at(Layer()->_memoBtn.Get()), at(Bar()._memoButton.Get()));
    // At a wall the back button is off, and so is its pointer.
    EXPECT_FALSE(Layer()->_backBtn->ActiveSelf());
}

TEST_F(TutorialOverlay, WithoutItsTemplateTheRoomStartsAsAfterAClose) {
    veyra::test::TempDir emptyRoot;
    OpenRoom([&] {
        engine.assets().SetRoots({emptyRoot.Path()});
        engine.assets().LoadManifest();
    });
    engine.Frames(3);
    EXPECT_FALSE(Layer());
    EXPECT_TRUE(PanelsShown());
    EXPECT_FALSE(Controller().IsTutorialLayer);
}

}  // namespace
}  // namespace veyra::game::test
