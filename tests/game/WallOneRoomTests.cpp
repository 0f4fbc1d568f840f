// Wall 1 in the real "GameScene": every view field of the manager bound to its view, items
// dropped on the blackboard, and the furniture, bag and shoes hidden while their close-ups
// are open and shown again when they close.

#include <gtest/gtest.h>

#include <set>

#include "RoomsTestSupport.h"
#include "engine/ui/ParticleEmitter.h"
#include "game/room1/CloseUpPictures.h"
#include "game/room1/Room1Views.h"
#include "game/rooms/CloseUpRouter.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game::test {
namespace {

class WallOneRoom : public RoomsFixture {
protected:
    void SetUp() override {
        Open("GameScene");
        engine.Advance(2.1);  // the start block
    }
    void Push(const char* field) {
        Manager().ShowSprite(Manager().View(field));
        engine.Frames(1);
    }
    void Grant(ItemType t) { Items().AddItem(t, false); }
    std::string SlotOf(ItemType t) { return "ItemCanvas/ItemList/itemList/" + ItemTypeName(t); }
};

TEST_F(WallOneRoom, EveryBoundViewFieldHoldsItsViewAndWallOneIsComplete) {
    int bound = 0;
    for (std::string_view field : kRoom1ViewFields) {
        GameObject* view = Manager().View(field);
        if (!view) continue;
        ++bound;
        EXPECT_EQ(view->name, field);
        EXPECT_NE(view->GetComponent<GameSprite>(), nullptr) << field;
    }
    for (const char* wallOne :
         {"View1", "DeskView1", "Desk1", "BlackBoard1", "Clock1", "Globe1", "Sharpener1", "BoxDesk1", "Locker1",
          "Fish1", "NoteDesk1", "Love1", "BlackBoardCase1", "LockerInput1_1", "LockerInput1_2", "LockerInput1_3"})
        EXPECT_NE(Manager().View(wallOne), nullptr) << wallOne;
    EXPECT_GE(bound, 16);

    // Views are found by name: no two views of the canvas share one.
    std::set<std::string> names;
    GameObject* canvas = Object("UICanvas");
    for (size_t i = 0; i < canvas->ChildCount(); ++i)
        EXPECT_TRUE(names.insert(canvas->Child(i)->name).second) << canvas->Child(i)->name << " twice";
}

TEST_F(WallOneRoom, TheBubblesShowAFullStreamFromTheFirstFrame) {
    Open("GameScene");  // afresh: its first frame
    auto* bubble = Object("UICanvas/View1/bubble")->GetComponent<ParticleEmitter>();
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(bubble->IsPlaying());
    EXPECT_GE(bubble->Elapsed(), 5.0f);
    EXPECT_GE(bubble->ParticleCount(), 10);  // 5 a second living 2.4 s
    const float at = bubble->Elapsed();
    engine.Advance(1.0);
    EXPECT_NEAR(bubble->Elapsed(), at + 1.0f, 1e-3);
}

TEST_F(WallOneRoom, TheBoardTakesTheEraserAndChalkDroppedOnItThenShowsTheWriting) {
    Grant(ItemType::Clearner1);
    Grant(ItemType::Chalk1);
    Push("DeskView1");
    Push("BlackBoard1");

    // The chalk on the dirty board and the eraser on another spot come back unused.
    for (auto [item, spot] : {std::pair{ItemType::Chalk1, "board"}, {ItemType::Clearner1, "touch"}}) {
        SCOPED_TRACE(spot);
        Play().Drag(SlotOf(item), "UICanvas/BlackBoard1/" + std::string(spot));
        engine.Advance(0.6);
        EXPECT_FALSE(Items().IsUse(item));
        EXPECT_TRUE(Shown(SlotOf(item)));
    }
    Play().UntilIdle();
    Play().Drag(SlotOf(ItemType::Clearner1), "UICanvas/BlackBoard1/board");
    engine.Advance(0.45);
    EXPECT_FALSE(Items().IsUse(ItemType::Clearner1));  // the icon is still flying in
    engine.Advance(0.1);
    EXPECT_TRUE(Items().IsUse(ItemType::Clearner1));
    engine.Advance(1.0);
    EXPECT_TRUE(Shown("UICanvas/BlackBoard1/clean"));

    Play().UntilIdle();
    Play().Drag(SlotOf(ItemType::Chalk1), "UICanvas/BlackBoard1/board");
    engine.Advance(1.6);
    EXPECT_TRUE(Items().IsUse(ItemType::Chalk1));
    EXPECT_TRUE(Shown("UICanvas/BlackBoard1/str"));

    // Clean and written on: the board opens the picture of the writing.
    Play().UntilIdle();
    Play().Tap("UICanvas/BlackBoard1/board");
    EXPECT_EQ(Stack().back(), "Love1");
}

TEST_F(WallOneRoom, ARoomPictureHidesWhileItsCloseUpIsOpen) {
    struct Case {
        std::vector<const char*> views;  // pushed in turn; none: the wall
        const char* picture;
        ItemType kind;
    } const cases[] = {
        {{"DeskView1", "BlackBoard1", "Clock1"}, "UICanvas/Clock1/obj", ItemType::WallClock3d},
        {{"DeskView1", "Desk1", "Globe1"}, "UICanvas/Globe1/obj", ItemType::Globe3d},
        {{"DeskView1", "Desk1", "Sharpener1"}, "UICanvas/Sharpener1/obj", ItemType::Sharpener3d},
        {{"BoxDesk1"}, "UICanvas/BoxDesk1/obj", ItemType::JewelryBox},
        {{}, "UICanvas/View1/bag", ItemType::SchoolBag3d},
        {{}, "UICanvas/View1/shoes", ItemType::Shoes3d},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        for (const char* view : c.views) Push(view);
        Play().UntilIdle();
        Play().Tap(c.picture);
        EXPECT_FALSE(Shown(c.picture));
        engine.Advance(0.6);
        ASSERT_EQ(CloseUpRouter::GetCurrentItemSpriteType(), c.kind);
        EXPECT_FALSE(Shown(c.picture));
        EXPECT_EQ(room::CloseUpPictureOf(c.kind), Object(c.picture));

        // A second request while it is open changes nothing.
        room::OpenCloseUpFrom(Object(c.picture), c.kind);
        EXPECT_EQ(CloseUpRouter::GetCurrentItemSpriteType(), c.kind);

        // The flat close-up or a close-up class's own panel, named after it.
        Play().Tap("ItemPanel/" + Items()._itemSprite->name + "/_backButton");
        engine.Advance(0.3);
        EXPECT_EQ(CloseUpRouter::GetCurrentItemSpriteType(), ItemType::Not);
        EXPECT_TRUE(Shown(c.picture));
        Manager().CloseObject(Manager()._count);
        engine.Frames(1);
    }
}

}  // namespace
}  // namespace veyra::game::test
