// The item bar on the test scene "RoomBench", fed through the item manager: slot order, the
// rebuild, the chair, repeated adds, the icon sizes, a picture that fails, selection.

#include <gtest/gtest.h>

#include "RoomsTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataManager.h"
#include "game/core/ItemSeams.h"
#include "game/rooms/TutorialSentence.h"

namespace veyra::game::test {
namespace {

using I = ItemType;
using Names = std::vector<std::string>;

// Fixture that opens the room before each test, so a test starts with a live item bar. Items go in
// through the item manager and are read back from the bar's slot objects, in most cases two frames
// later, so that the slots and their pictures have caught up.
class BarTest : public RoomsFixture {
protected:
    void SetUp() override { OpenRoom(); }
    GameObject* Slot(const std::string& name) { return Object("ItemCanvas/ItemList/itemList/" + name); }
    // Reads the slot's own Image, which is the frame; the item picture sits on a child named
    // "Image". A selected slot has frame alpha 1, the others 0.3.
    static float FrameAlpha(GameObject* slot) { return slot->GetComponent<Image>()->color.a; }
};

// A pick-up appends, so 1005, 1020, 1002 stay in that order. A removal rebuilds the whole bar by
// item number, which moves Cable1 (1002) ahead of Disc1 (1005).
TEST_F(BarTest, PickUpsAppendAndUsingUpReSortsByNumber) {
    Items().AddItem(I::Disc1, false);     // 1005
    Items().AddItem(I::Stapler1, false);  // 1020
    Items().AddItem(I::Cable1, false);    // 1002, picked up third
    engine.Frames(2);
    EXPECT_EQ(Slots(), (Names{"Disc1", "Stapler1", "Cable1"}));
    EXPECT_TRUE(Shown("ItemCanvas/ItemList/itemList/Cable1"));
    Items().RemoveItem(I::Stapler1);
    engine.Frames(2);
    EXPECT_EQ(Slots(), (Names{"Cable1", "Disc1"}));
    EXPECT_EQ(Bar().GetCurrentItemCount(), 2);
    // Items from 1152 on are never shown by a rebuild.
    Items().AddItem(I::DriverTR, false);
    Bar().SetupItemList();
    EXPECT_EQ(Slots(), (Names{"Cable1", "Disc1"}));
}

TEST_F(BarTest, TheChairStandingInTheRoomKeepsItsSlotHidden) {
    // Has to be stored before the item is added, since the slot takes its visibility from this
    // value.
    DataManager::SetInt("Chair", 1);
    Items().AddItem(I::Chair1, false);
    engine.Frames(2);
    EXPECT_EQ(Slots(), (Names{"Chair1"}));
    EXPECT_FALSE(Shown("ItemCanvas/ItemList/itemList/Chair1"));
    // A hidden slot still counts as an item in the bar.
    EXPECT_EQ(Bar().GetCurrentItemCount(), 1);
    DataManager::SetInt("Chair", 0);
    // The slot is shown again once a rebuild has read the changed value.
    Bar().SetupItemList();
    engine.Frames(2);
    EXPECT_TRUE(Shown("ItemCanvas/ItemList/itemList/Chair1"));
}

TEST_F(BarTest, AddingAnItemThatIsThereChangesNothing) {
    Items().AddItem(I::Pencil1, false);
    engine.Frames(2);
    Image* picture = Slot("Pencil1")->FindChild("Image")->GetComponent<Image>();
    // A key that no picture load would set. If the second add rebuilt the slot or loaded its
    // picture again, the marker would be overwritten.
    picture->spriteKey = "marker";
    // Goes straight to the bar, past the item manager, so the bar's own check for an existing slot
    // is what is tested.
    Bar().AddItem(I::Pencil1, false);
    engine.Frames(2);
    EXPECT_EQ(Slots(), (Names{"Pencil1"}));
    EXPECT_EQ(picture->spriteKey, "marker");
}

TEST_F(BarTest, AFailedPictureStillShowsTheItem) {
    Items().AddItem(I::xxxxx, false);  // no slot picture
    engine.Frames(2);
    EXPECT_TRUE(Shown("ItemCanvas/ItemList/itemList/xxxxx"));
    EXPECT_EQ(Slot("xxxxx")->FindChild("Image")->GetComponent<Image>()->spriteKey, "white");
    EXPECT_TRUE(log.Contains("showing its slot blank"));
}

// The native size is scaled by 0.11, then the longer side is brought into 35..55 with the
// proportions kept. For 600 x 300 that gives 66 x 33, reduced to 55 x 27.5; for 200 x 100 it gives
// 22 x 11, enlarged to 35 x 17.5.
TEST_F(BarTest, IconSizes) {
    struct Case {
        glm::vec2 native, icon;
    } const cases[] = {
        {{600, 300}, {55, 27.5f}},  // wide: clamped to 55
        {{200, 100}, {35, 17.5f}},  // small: the longer side grows to 35
        {{100, 200}, {17.5f, 35}}, {{300, 600}, {27.5f, 55}}, {{400, 400}, {44, 44}},  // in range: only the 0.11 scale
    };
    for (const Case& c : cases) {
        const glm::vec2 icon = ItemList::IconSize(c.native);
        EXPECT_NEAR(icon.x, c.icon.x, 1e-4) << c.native.x << " x " << c.native.y;
        EXPECT_NEAR(icon.y, c.icon.y, 1e-4) << c.native.x << " x " << c.native.y;
    }
}

// Both "0" and an unknown name parse to Not, so a caller cannot tell the two apart by the result.
TEST_F(BarTest, SlotNamesParseWithoutCaseAndTheTeapotTakesItsItemPicture) {
    EXPECT_EQ(ItemList::ParseSlotName("chair1"), I::Chair1);
    EXPECT_EQ(ItemList::ParseSlotName("CHAIR1"), I::Chair1);
    EXPECT_EQ(ItemList::ParseSlotName("0"), I::Not);
    EXPECT_EQ(ItemList::ParseSlotName("NoSuchItem"), I::Not);
    EXPECT_EQ(ItemList::SlotPictureKey("Teapot"), "Teapot_item");
    EXPECT_EQ(ItemList::SlotPictureKey("Cable"), "Cable");
}

TEST_F(BarTest, ATapSelectsAndDimsTheOthersASecondTapOpensTheCloseUp) {
    // The tests that tap let 2.1 s pass before their first tap; those that only read the bar do
    // not need it.
    engine.Advance(2.1);
    Items().AddItem(I::Disc1, false);
    Items().AddItem(I::Cable1, false);
    engine.Frames(2);
    std::vector<ItemType> opened;
    // Records the close-ups instead of opening them. The handler refers to a local list, so it is
    // valid only while this test runs.
    GetItemSeams().showItemSprite = [&](ItemType t) { opened.push_back(t); };
    Play().Tap("ItemCanvas/ItemList/itemList/Cable1");
    EXPECT_EQ(FrameAlpha(Slot("Cable1")), 1.0f);
    EXPECT_FLOAT_EQ(FrameAlpha(Slot("Disc1")), 0.3f);
    EXPECT_EQ(Items()._currentItemType, I::Cable1);
    // The first tap may only select; the close-up needs a second tap on the slot that is already
    // selected.
    EXPECT_TRUE(opened.empty());
    Play().Tap("ItemCanvas/ItemList/itemList/Cable1");
    EXPECT_EQ(opened, (std::vector<ItemType>{I::Cable1}));
    // Hiding a slot clears the selection.
    Bar().SetVisible(I::Cable1, false);
    // The hidden item was the selected one, so the manager's selection and the frame's highlight
    // have to go together.
    EXPECT_EQ(Items()._currentItemType, I::Not);
    EXPECT_FLOAT_EQ(FrameAlpha(Slot("Cable1")), 0.3f);
}

TEST_F(BarTest, TheTutorialsUseStepTakesNoTapOnTheScrewBit) {
    engine.Advance(2.1);
    Items().AddItem(I::DriverScrewTR, false);
    Items().AddItem(I::DriverHandleTR, false);
    engine.Frames(2);
    // The panel is a bare component; the cases only set its step counter, which the tap handling
    // consults.
    TutorialSentence* panel = GameObject::Create("TutorialSentence")->AddComponent<TutorialSentence>();
    struct Case {
        const char* slot;
        int step;
        // The tap is refused only when slot and step both match: the screw bit at step 4. The
        // handle at step 4 and the screw bit at step 3 still select.
        bool selects;
    } const cases[] = {{"DriverScrewTR", 4, false}, {"DriverHandleTR", 4, true}, {"DriverScrewTR", 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slot) + " at step " + std::to_string(c.step));
        panel->_count = c.step;
        // Selection and frames are reset by hand, so that each tap counts as a first tap and no
        // highlight is left from the case before.
        Items()._currentItemType = I::Not;
        for (const char* name : {"DriverScrewTR", "DriverHandleTR"}) Slot(name)->GetComponent<Image>()->color.a = 0.3f;
        Play().Tap(std::string("ItemCanvas/ItemList/itemList/") + c.slot);
        EXPECT_EQ(Items()._currentItemType == ItemList::ParseSlotName(c.slot), c.selects);
        EXPECT_EQ(FrameAlpha(Slot(c.slot)) == 1.0f, c.selects);
    }
}

// Three sources for a position: an item with a slot gives the slot's place, a close-up kind gives
// a fixed point, and an item without a slot (Cable1 is not added here) falls back to the menu
// button.
TEST_F(BarTest, ItemPositions) {
    Items().AddItem(I::Disc1, false);
    engine.Frames(2);
    EXPECT_EQ(Bar().GetItemPosition(I::Disc1), GetRect(Slot("Disc1"))->WorldPosition());
    EXPECT_EQ(Bar().GetItemPosition(I::Clock), glm::vec3(320.0f, 692.5f, 0.0f));  // a close-up kind
    EXPECT_EQ(Bar().GetItemPosition(I::Cable1), GetRect(Object("ItemCanvas/ItemList/_menuButton"))->WorldPosition());
}

TEST_F(BarTest, TheMenuButtonOpensTheMenuAndItsCloseUndoesIt) {
    engine.Advance(2.1);
    Play().Tap("ItemCanvas/ItemList/_menuButton");
    EXPECT_TRUE(Shown("MenuCanvas/_menuSprite"));
    EXPECT_TRUE(Controller().IsMenuLayer);
    EXPECT_TRUE(Shown("GlobalVoleme"));
    EXPECT_FALSE(Shown("HeaderCanvas/_headerPanel"));
    // The arrows do not answer under the menu.
    Controller().TouchButton("TouchRightButton");
    Play().Tap("MenuCanvas/_menuSprite/_closeButton");
    EXPECT_FALSE(Shown("MenuCanvas/_menuSprite"));
    EXPECT_FALSE(Controller().IsMenuLayer);
    EXPECT_FALSE(Shown("GlobalVoleme"));
    EXPECT_TRUE(Shown("HeaderCanvas/_headerPanel"));
    // Leaves time for a view change to finish, so an arrow press that had been accepted under the
    // menu would show up as a view other than View1.
    engine.Advance(1.1);
    EXPECT_EQ(Manager()._currentViewTyep, GameManager::ViewType::View1);
}

}  // namespace
}  // namespace veyra::game::test
