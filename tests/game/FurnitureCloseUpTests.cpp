// The furniture close-ups on the real "GameScene", opened through the router: the shoes'
// variant by wall and stage with their zoom and back, the hidden parts that stay hidden
// once taken and are taken by a tap where they show, the school shoes' variant and the
// picture shown again, the calligraphy book's card handle and its empty use.

#include <gtest/gtest.h>

#include "CloseUpRoomSupport.h"
#include "game/closeups/DragHandles.h"
#include "game/closeups/FurnitureCloseUps.h"
#include "game/closeups/RotateObject.h"
#include "game/core/BonusManager.h"
#include "game/core/ConditionManager.h"

namespace veyra::game::test {
namespace {

using I = ItemType;
using V = GameManager::ViewType;

class FurnitureTest : public CloseUpRoomFixture {
protected:
    static void SetItem(I item, bool got, bool used = false) {
        const int i = static_cast<int>(item) - ItemManager::kFirstItem;
        Items()._isGetFlgs[i] = got;
        Items()._isUseFlgs[i] = used;
    }
};

TEST_F(FurnitureTest, TheShoesShowTheVariantOfTheirWallOrOfTheBonusStage) {
    struct Case {
        V wall;
        const char* variant;
        const char* picture;
    } const walls[] = {{V::View1, "obj1", "View1"}, {V::View2, "obj2", "View2"},
                       {V::View4, "obj4", "View4"}, {V::View3, "obj3", "View3"}};
    for (const Case& c : walls) {
        SCOPED_TRACE(c.variant);
        Manager()._currentViewTyep = c.wall;
        GameObject* picture = HiddenPicture(c.picture, "shoes");
        ItemSprite* shoes = OpenType(I::Shoes3d);
        ASSERT_TRUE(shoes);
        EXPECT_EQ(shoes->_image->name, c.variant);
        for (const char* v : {"obj1", "obj2", "obj3", "obj4", "bonus"})
            EXPECT_EQ(Shown(std::string("ItemPanel/Shoes/") + v), v == std::string(c.variant)) << v;
        CloseOpen();
        EXPECT_TRUE(picture->ActiveSelf());
    }
    ConditionManager::instance()->ComplateCondition(ConditionType::Escape);
    for (bool coinGot : {false, true}) {
        SCOPED_TRACE(coinGot);
        SetItem(I::CoinShoes2, coinGot);
        ItemSprite* shoes = OpenType(I::Shoes);
        ASSERT_TRUE(shoes);
        EXPECT_EQ(shoes->_image->name, "bonus");
        EXPECT_EQ(Shown("ItemPanel/Shoes/bonus/shoes_coin"), !coinGot);
        CloseOpen();
    }
}

TEST_F(FurnitureTest, BackZoomsTheShoesOutBeforeItCloses) {
    ItemSprite* shoes = OpenType(I::Shoes3d);
    ASSERT_TRUE(shoes);
    Play().Tap("ItemPanel/Shoes/obj1/shoes_touch");
    engine.Advance(1.1);
    EXPECT_EQ(shoes->_image->transform().LocalScale().y, Shoes::kZoomScale);
    Play().Tap("ItemPanel/Shoes/_backButton");
    engine.Advance(1.1);
    ASSERT_EQ(Items()._itemSprite.Get(), shoes->gameObject());
    EXPECT_NEAR(shoes->_image->transform().LocalScale().x, 4444.0f, 0.5f);
    EXPECT_EQ(shoes->_image->GetComponent<RotateObject>()->rotateSpeed, 2.0f);
    Play().Tap("ItemPanel/Shoes/_backButton");
    engine.Advance(0.4);
    EXPECT_EQ(Items()._itemSprite.Get(), nullptr);
}

// A hidden part shows until its item is got (or its bonus found), and never again after.
TEST_F(FurnitureTest, ATakenPartStaysHidden) {
    struct Case {
        I kind;
        const char* part;
        I item;  // Not: the fish's bonus
    } const parts[] = {{I::WallClock3d, "ItemPanel/Clock3d/_image/clock/battery_clock", I::BatteryClock1},
                       {I::Globe3d, "ItemPanel/Globe3d/base_globe_1/stand/globe_item", I::Zipper1},
                       {I::Fish3d, "ItemPanel/Fish3d/_image/fish/fish_coin", I::Not}};
    for (const Case& c : parts)
        for (int state : {0, 1, 2}) {  // not got, got, got and used
            SCOPED_TRACE(std::string(c.part) + " " + std::to_string(state));
            if (c.item != I::Not) SetItem(c.item, state > 0, state > 1);
            else if (state > 0) BonusManager::instance()->SetFound(BonusManager::BonusType::Fish);
            ASSERT_TRUE(OpenType(c.kind));
            EXPECT_EQ(Shown(c.part), state == 0);
            CloseOpen();
        }
}

// A hidden part is taken by a tap on it where it shows: no other part of its model lies in
// front of it (the clock's lid once it has slid away, the globe's stand under the zipper).
TEST_F(FurnitureTest, APartIsTakenByATapWhereItShows) {
    struct Case {
        I kind;
        const char* opener;  // tapped first, or ""
        const char* part;
        I item;
    } const parts[] = {
        {I::WallClock3d, "ItemPanel/Clock3d/_image/clock/clock_lid", "ItemPanel/Clock3d/_image/clock/battery_clock",
         I::BatteryClock1},
        {I::Globe3d, "", "ItemPanel/Globe3d/base_globe_1/stand/globe_item", I::Zipper1},
        {I::SchoolShoes3d, "", "ItemPanel/SchoolShoes3d/battery/light_battery", I::BatteryShoes1},
    };
    for (const Case& c : parts) {
        SCOPED_TRACE(c.part);
        ASSERT_TRUE(OpenType(c.kind));
        if (*c.opener) {
            Play().Tap(c.opener);
            engine.Advance(0.6);
        }
        Play().Tap(c.part);  // fails when another part takes the tap
        engine.Advance(2.0);
        EXPECT_TRUE(Items().IsGet(c.item));
        if (Items()._itemSprite.Get()) CloseOpen();
    }
}

TEST_F(FurnitureTest, TheSchoolShoesAreThePairTheyWereOpenedFrom) {
    for (bool fromSecond : {true, false}) {
        SCOPED_TRACE(fromSecond);
        GameObject* first = HiddenPicture("BlackBoardView2", "shoes");
        GameObject* second = HiddenPicture("BlackBoardView2", "shoes2");
        (fromSecond ? first : second)->SetActive(true);  // the other one was tapped and hid
        ItemSprite* shoes = OpenType(I::SchoolShoes3d);
        ASSERT_TRUE(shoes);
        EXPECT_EQ(shoes->_image->name, fromSecond ? "obj1" : "obj2");
        EXPECT_TRUE(Shown("ItemPanel/SchoolShoes3d/battery/light_battery"));
        CloseOpen();
        EXPECT_TRUE(first->ActiveSelf());
        EXPECT_TRUE(second->ActiveSelf());
    }
}

TEST_F(FurnitureTest, TheCardTurnsOnlyOnceBrushAndInkAreUsed) {
    struct Case {
        bool brush, ink;
    } const cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.brush) + std::to_string(c.ink));
        SetItem(I::Fude1, true, c.brush);
        SetItem(I::Ink1, true, c.ink);
        ASSERT_TRUE(OpenType(I::Shuji3d));
        auto* handle = Object("ItemPanel/EnglishBook3d/model/wordscard16")->GetComponent<Art3DRotator>();
        EXPECT_EQ(handle->Enabled(), c.brush && c.ink);
        CloseOpen();
    }
}

TEST_F(FurnitureTest, TheBookTakesTheCrankAndGivesItBack) {
    GameObject* empty = HiddenPicture("ShujiDesk2", "empty");
    empty->SetActive(true);  // the desk shows its empty place while the book is open
    SetItem(I::Lever1, true);
    EnglishBook3d* book = dynamic_cast<EnglishBook3d*>(OpenType(I::Shuji3d));
    ASSERT_TRUE(book);
    Items()._currentItemType = I::Lever1;
    EXPECT_TRUE(book->CanMix());
    Items()._currentItemType = I::Chalk1;
    EXPECT_FALSE(book->CanMix());
    Items()._currentItemType = I::Not;
    CloseOpen();
    EXPECT_FALSE(empty->ActiveSelf());
    EXPECT_FALSE(Items().IsUse(I::Lever1));
}

}  // namespace
}  // namespace veyra::game::test
