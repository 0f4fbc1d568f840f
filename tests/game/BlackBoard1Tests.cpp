// The wall-1 blackboard on the lock bench, items granted: the eraser cleans the board on a
// tap with it selected, the chalk writes only on a clean board, and the other spots refuse
// both.

#include <gtest/gtest.h>

#include "TitleTestSupport.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/room1/BlackBoard1.h"
#include "game/rooms/Draggable.h"

namespace veyra::game {
namespace {

class BlackBoard1Test : public test::TitleFixture {
protected:
    void SetUp() override {
        Open("LockBench");
        GameObject* view = Play().Find("UICanvas/BlackBoard1");
        view->SetActive(true);
        engine.Frames(1);
        board = view->GetComponent<BlackBoard1>();
        for (ItemType t : {ItemType::Clearner1, ItemType::Chalk1}) Items().AddItem(t, false);
    }
    static ItemManager& Items() { return *ItemManager::instance(); }
    void Select(ItemType t) { Items()._currentItemType = t; }
    void TapOn(const std::string& spot) {
        Play().UntilIdle();
        Play().Tap("UICanvas/BlackBoard1/" + spot);
    }
    bool Shown(const std::string& part) { return Play().IsActive("UICanvas/BlackBoard1/" + part); }
    /// The text of the toast that is showing.
    std::string ToastPath() {
        Component* toast = GameController::instance()->MessageFrame.Get();
        EXPECT_TRUE(toast);
        return toast ? toast->gameObject()->Path() + "/label" : "";
    }
    BlackBoard1* board = nullptr;
};

TEST_F(BlackBoard1Test, EraserThenChalkOnTheBoardOnly) {
    // Chalk on the dirty board: refused, the toast instead.
    Select(ItemType::Chalk1);
    TapOn("board");
    EXPECT_FALSE(Items().IsUse(ItemType::Chalk1));
    EXPECT_FALSE(Shown("str"));
    Play().Frames(3);
    EXPECT_TRUE(Play().TextOf(ToastPath()).find("too dirty") != std::string::npos);

    // The eraser is taken by the board only.
    Select(ItemType::Clearner1);
    for (const char* elsewhere : {"clock", "touch"}) {
        Draggable::target = elsewhere;
        EXPECT_FALSE(board->CanMix()) << elsewhere;
    }
    Draggable::target = "";
    TapOn("board");
    EXPECT_TRUE(Items().IsUse(ItemType::Clearner1));
    Play().Advance(1.0);
    EXPECT_TRUE(Shown("clean"));

    Select(ItemType::Chalk1);
    TapOn("board");
    EXPECT_TRUE(Items().IsUse(ItemType::Chalk1));
    Play().Advance(1.0);
    EXPECT_TRUE(Shown("str"));

    // The look comes back from the flags alone.
    Open("LockBench");
    Play().Find("UICanvas/BlackBoard1")->SetActive(true);
    engine.Frames(1);
    EXPECT_TRUE(Shown("clean"));
    EXPECT_TRUE(Shown("str"));
}

TEST_F(BlackBoard1Test, SpotsWithNothingToUse) {
    TapOn("touch");  // nothing selected: nothing happens
    EXPECT_FALSE(Shown("clean"));
    TapOn("clock");  // no chair: the toast
    Play().Frames(3);
    EXPECT_NE(Play().TextOf(ToastPath()), "");
}

}  // namespace
}  // namespace veyra::game
