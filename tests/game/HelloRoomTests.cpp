// The worked example room, played in-process: what the play script does not show.

#include <gtest/gtest.h>

#include "TitleTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/HelloRoom.h"
#include "game/core/ItemManager.h"

namespace veyra::game {
namespace {

// Plays the example room by taps and drags and checks the item, the door and the condition flag
// after each attempt. The helper takes the key from the drawer and returns to the wall, where both
// tests drag it from the tray: one misses the door, the other opens it and loads the room again.
class HelloRoomTest : public test::TitleFixture {
protected:
    static ItemManager& Items() { return *ItemManager::instance(); }
    void TakeKey() {
        Play().Tap("UICanvas/Wall/Drawer");
        Play().Tap("UICanvas/DrawerView/Key");
        Play().Advance(0.6);
        Play().Tap("UICanvas/DrawerView/_backButton");
    }
};

TEST_F(HelloRoomTest, AMissedDropKeepsTheItemAndTheWrongItemIsRefused) {
    Open("HelloRoom");
    TakeKey();
    ASSERT_TRUE(Items().IsGet(ItemType::Key1));
    RectTransform* icon = GetRect(Play().Find("UICanvas/Tray/Icon"));
    // Read before the drag, so the icon must come back to exactly this place after the miss.
    const glm::vec3 home = icon->WorldPosition();

    Play().Drag("UICanvas/Tray/Icon", "UICanvas/Wall/Drawer");
    EXPECT_FALSE(Items().IsUse(ItemType::Key1));
    EXPECT_FALSE(Play().IsActive("UICanvas/Wall/Door/_opened"));
    EXPECT_EQ(icon->WorldPosition(), home);

    auto* door = Play().Find("UICanvas/Wall/Door")->GetComponent<HelloDropTarget>();
    // The tray holds the first key, so the wrong one is offered by calling the door directly.
    EXPECT_FALSE(door->Accept(ItemType::Key2));
    EXPECT_FALSE(Flag(ConditionType::OpenTutorialDoor));
}

TEST_F(HelloRoomTest, ASecondVisitFindsTheKeyTakenAndTheDoorOpen) {
    Open("HelloRoom");
    TakeKey();
    Play().Drag("UICanvas/Tray/Icon", "UICanvas/Wall/Door");
    ASSERT_TRUE(Items().IsUse(ItemType::Key1));

    // The objects are built anew, so the taken key and open door must come from the kept item and
    // condition state.
    ASSERT_TRUE(engine.scenes().LoadSceneNow("HelloRoom"));
    engine.Frames(1);
    Play().Tap("UICanvas/Wall/Drawer");
    EXPECT_FALSE(Play().IsActive("UICanvas/DrawerView/Key"));
    EXPECT_TRUE(Play().IsActive("UICanvas/Wall/Door/_opened"));
    EXPECT_FALSE(Play().Find("UICanvas/Tray/Icon")->GetComponent<Image>()->Enabled());
    EXPECT_TRUE(Flag(ConditionType::OpenTutorialDoor));
}

}  // namespace
}  // namespace veyra::game
