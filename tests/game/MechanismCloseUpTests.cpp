// The pouch and the picture stand on the real "GameScene": the pouch's zip taken only
// while zoomed, the stand's six catches each counted once and the paper framed.

#include <gtest/gtest.h>

#include "CloseUpRoomSupport.h"
#include "game/closeups/MechanismCloseUps.h"
#include "game/closeups/RotateObject.h"

namespace veyra::game::test {
namespace {

using I = ItemType;

class MechanismTest : public CloseUpRoomFixture {
protected:
    static void Got(I item) { Items()._isGetFlgs[static_cast<int>(item) - ItemManager::kFirstItem] = true; }
};

TEST_F(MechanismTest, ThePouchTakesItsZipPullOnlyWhileZoomedAndThenOpens) {
    Got(I::Zipper2);
    auto* pouch = dynamic_cast<Pouch3d*>(OpenType(I::Pouch3d));
    ASSERT_TRUE(pouch);
    Items()._currentItemType = I::Zipper2;
    EXPECT_FALSE(pouch->CanMix());
    Items()._currentItemType = I::Not;
    Play().Tap("ItemPanel/Pouch3d/close/pouch/pouch_touch");
    engine.Advance(1.1);
    EXPECT_NEAR(pouch->close->transform().LocalScale().x, 3333.0f, 0.5f);
    // A second tap on the zoomed pouch without the pull does nothing more.
    Play().Tap("ItemPanel/Pouch3d/close/pouch/pouch_touch");
    engine.Advance(1.1);
    EXPECT_NEAR(pouch->close->transform().LocalScale().x, 3333.0f, 0.5f);
    Items()._currentItemType = I::Zipper2;
    ASSERT_TRUE(pouch->CanMix());
    pouch->Mix();
    EXPECT_TRUE(Items().IsUse(I::Zipper2));
    engine.Advance(2.9);
    EXPECT_FALSE(pouch->open->ActiveSelf());
    engine.Advance(0.2);
    EXPECT_TRUE(pouch->open->ActiveSelf());
    EXPECT_FALSE(pouch->close->ActiveSelf());
    EXPECT_EQ(Played("fasner"), 1);
    Items()._currentItemType = I::Not;
    CloseOpen();
    pouch = dynamic_cast<Pouch3d*>(OpenType(I::Pouch3d));
    ASSERT_TRUE(pouch);
    EXPECT_EQ(pouch->_image.Get(), pouch->open.Get());
}

TEST_F(MechanismTest, TheStandsCatchesCountOnceAndThePaperGoesIn) {
    Got(I::PaperClose1);
    GameObject* paper = HiddenPicture("View4", "paper");
    auto* stand = dynamic_cast<PictureStand*>(OpenType(I::PictureStand3d));
    ASSERT_TRUE(stand);
    Ref<GameObject> first(stand->obj1.Get());
    Play().Tap("ItemPanel/PictureStand/stand_model/stand/stand_obj1");
    engine.Advance(0.6);
    EXPECT_EQ(stand->count, 1);
    EXPECT_NEAR(first->transform().LocalEulerAngles().z, 180.0f, 0.01f);
    EXPECT_EQ(Played("battery_touch_begin"), 1);
    EXPECT_TRUE(first->name.empty());  // the same catch again matches nothing
    Items()._currentItemType = I::PaperClose1;
    EXPECT_FALSE(stand->CanMix());
    for (int i = 2; i <= 6; ++i) {
        Play().Tap("ItemPanel/PictureStand/stand_model/stand/stand_obj" + std::to_string(i));
        engine.Advance(0.6);
    }
    EXPECT_EQ(stand->count, 6);
    EXPECT_FALSE(stand->lid->ActiveSelf());
    ASSERT_TRUE(stand->CanMix());
    stand->Mix();
    EXPECT_TRUE(stand->picture->ActiveSelf());
    EXPECT_TRUE(Items().IsUse(I::PaperClose1));
    engine.Advance(5.1);
    EXPECT_EQ(stand->_image->name, "frame77");
    EXPECT_EQ(stand->_image->GetComponent<RotateObject>()->rotateSpeed, 2.0f);
    EXPECT_TRUE(paper->ActiveSelf());  // framed on the wall too
    Items()._currentItemType = I::Not;
    CloseOpen();

    // Opened again: turned to the frame, and its catches take no taps.
    stand = dynamic_cast<PictureStand*>(OpenType(I::PictureStand3d));
    ASSERT_TRUE(stand);
    EXPECT_EQ(stand->_image->name, "frame77");
    Play().Tap("ItemPanel/PictureStand/frame77/stand/stand_obj2");
    engine.Advance(0.6);
    EXPECT_EQ(stand->count, 0);
}

}  // namespace
}  // namespace veyra::game::test
