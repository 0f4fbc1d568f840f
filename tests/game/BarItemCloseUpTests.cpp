// The held items' close-ups on the real "GameScene", beyond what the bar-items play script
// shows: the lipstick's cap after the first clear, and the photo's sound on each face.

#include <gtest/gtest.h>

#include "CloseUpRoomSupport.h"
#include "game/closeups/BarItemCloseUps.h"
#include "game/core/ConditionManager.h"

namespace veyra::game::test {
namespace {

using I = ItemType;

class BarItemTest : public CloseUpRoomFixture {
protected:
    void Open(I type) { OpenType(type); }
    void Close() { CloseOpen(); }
};

TEST_F(BarItemTest, AfterTheFirstClearTheCapComesOffButTheLipstickStaysClosed) {
    Items().AddItem(I::Lipstick1, false);
    ConditionManager::instance()->ComplateCondition(ConditionType::ClearScene1);
    Open(I::Lipstick1);
    const std::string lid = "ItemPanel/Lipstick/_image/lipstick_body/lipstick_lid";
    ASSERT_TRUE(Shown(lid));
    Ref<GameObject> cap(Object(lid));
    Play().Tap(lid);
    engine.Advance(1.1);
    ASSERT_TRUE(cap);
    EXPECT_FALSE(cap->ActiveSelf());
    EXPECT_TRUE(cap->name.empty());  // the cap answers no second tap
    EXPECT_EQ(Played("item_mix"), 1);
    EXPECT_FALSE(Items().IsUse(I::Lipstick1));
    EXPECT_FALSE(Items().IsGet(I::LipstickOpen1));
    EXPECT_EQ(CloseUpRouter::GetCurrentItemSpriteType(), I::Lipstick1);
    Close();
    Open(I::Lipstick1);
    EXPECT_TRUE(Shown(lid));
}

TEST_F(BarItemTest, TheCapShowsOnlyOnTheClosedLipstick) {
    for (auto [type, capped] : {std::pair{I::Lipstick1, true}, {I::LipstickOpen1, false}, {I::Lipstick3d, false}}) {
        SCOPED_TRACE(static_cast<int>(type));
        Open(type);
        EXPECT_EQ(Shown("ItemPanel/Lipstick/_image/lipstick_body/lipstick_lid"), capped);
        Close();
    }
}

TEST_F(BarItemTest, EachPhotoFaceSoundsAsItTurns) {
    Open(I::Picture2);
    for (const char* face : {"_image", "image1", "image2", "image3"}) {
        Play().Tap(std::string("ItemPanel/Picture/") + face);
        engine.Advance(0.1);
    }
    EXPECT_EQ(Played("magnet_touch_cancel"), 4);
    EXPECT_TRUE(Shown("ItemPanel/Picture/_image"));
}

}  // namespace
}  // namespace veyra::game::test
