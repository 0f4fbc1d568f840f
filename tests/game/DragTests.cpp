// Dragging bar slots on the test scene "RoomBench": the judgement of a drop, its timing and
// what it leaves selected, and a slot left opaque with the selection cleared.

#include <gtest/gtest.h>

#include "RoomsTestSupport.h"
#include "engine/ui/Image.h"
#include "game/rooms/DragSounds.h"
#include "game/rooms/Draggable.h"

namespace veyra::game::test {
namespace {

using I = ItemType;

class DragTest : public RoomsFixture {
protected:
    void SetUp() override {
        OpenRoom();
        engine.Advance(2.1);
        Items().AddItem(I::BatteryShoes1, false);
        Items().AddItem(I::Chalk1, false);
        engine.Frames(2);
        Manager().ShowSprite(Object("UICanvas/TestBoard"));
        engine.Frames(2);
    }
    GameObject* Slot(const std::string& name) { return Object("ItemCanvas/ItemList/itemList/" + name); }
    float FrameAlpha(const std::string& name) { return Slot(name)->GetComponent<Image>()->color.a; }
};

TEST_F(DragTest, DropJudgement) {
    struct Case {
        const char* item;
        const char* onto;
        bool used;
    } const cases[] = {
        {"Chalk1", "UICanvas/TestBoard/poster", false},  // takes nothing
        {"Chalk1", "UICanvas/TestBoard/socket", false},  // the wrong item
        {"Chalk1", "UICanvas/TestBoard/_title", false},  // nothing tagged
        {"BatteryShoes1", "UICanvas/TestBoard/socket", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " on " + c.onto);
        Play().Drag("ItemCanvas/ItemList/itemList/" + std::string(c.item), c.onto);
        if (!c.used) {
            engine.Advance(0.25);
            EXPECT_EQ(Items()._currentItemType, I::Not);
            EXPECT_FLOAT_EQ(FrameAlpha(c.item), 0.3f);
            EXPECT_EQ(Draggable::target, "");
            continue;
        }
        engine.Advance(0.45);
        EXPECT_FALSE(Items().IsUse(I::BatteryShoes1));  // the use waits 0.5 s
        engine.Advance(0.1);
        EXPECT_TRUE(Items().IsUse(I::BatteryShoes1));
        EXPECT_TRUE(Shown("UICanvas/TestBoard/socket/done"));
        EXPECT_EQ(Items()._currentItemType, I::Not);
    }
}

TEST_F(DragTest, AnOpaqueSlotWithTheSelectionClearedStillUsesItsItem) {
    Slot("BatteryShoes1")->GetComponent<Image>()->color = glm::vec4(1.0f);
    Items()._currentItemType = I::Not;
    Play().Drag("ItemCanvas/ItemList/itemList/BatteryShoes1", "UICanvas/TestBoard/socket");
    engine.Advance(0.6);
    EXPECT_TRUE(Items().IsUse(I::BatteryShoes1));
}

TEST(DragSoundsTable, FragmentsAndClips) {
    EXPECT_EQ(DragSounds::GetSoundTypeFromObjectName("potcup"), DragSoundType::PotLid);
    EXPECT_EQ(DragSounds::GetSoundTypeFromObjectName("iron_net"), DragSoundType::IronNet);
    EXPECT_EQ(DragSounds::GetSoundTypeFromObjectName("magnet_piece"), DragSoundType::Magnet);
    LogCapture log;
    EXPECT_EQ(DragSounds::GetSoundTypeFromObjectName("vase"), DragSoundType::WhiskeyGlass);
    EXPECT_TRUE(log.Contains("マッチしていない =   vase"));
    EXPECT_EQ(DragSounds::GetDragFileName(DragSoundType::Battery), "battery_touch_begin");
    EXPECT_EQ(DragSounds::GetCancelFileName(DragSoundType::WhiskeyGlass), "Whiskey_glass_touch_begin");
    EXPECT_EQ(DragSounds::GetDragFileName(DragSoundType::No), "");
    EXPECT_EQ(DragSounds::GetCancelFileName(static_cast<DragSoundType>(75)), "");
}

}  // namespace
}  // namespace veyra::game::test
