// The close-up router and the flat close-up on the test scene "RoomBench": routing, one close-up
// at a time (also while one is loading), captions, closing into the slot, the picture
// change, and the toast over a close-up.

#include <gtest/gtest.h>

#include <set>

#include "RoomsTestSupport.h"
#include "engine/assets/AssetManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/BonusManager.h"
#include "game/core/SentenceManager.h"
#include "game/rooms/CloseUpRouter.h"
#include "game/rooms/ItemSprite.h"
#include "game/rooms/MessageFrame.h"
#include "game/rooms/TutorialSentence.h"

namespace veyra::game::test {
namespace {

using I = ItemType;

// Fixture on the room scene. The router is reached through static calls, so it is reset both
// before and after a test; a request left pending by one test could otherwise make the next one's
// request be ignored.
class CloseUpTest : public RoomsFixture {
protected:
    void SetUp() override {
        CloseUpRouter::ResetForTests();
        OpenRoom();
        engine.Advance(2.1);
    }
    void TearDown() override { CloseUpRouter::ResetForTests(); }
    // Null while the item manager holds no close-up, so tests assert on it before using the
    // result. The pointer is looked up afresh on each call and must not be kept across a close.
    ItemSprite* Open() {
        GameObject* o = Items()._itemSprite.Get();
        return o ? o->GetComponent<ItemSprite>() : nullptr;
    }
    // Counts by name through the whole world, leaving out objects already on their way to being
    // destroyed. A close-up whose root has another name, such as "DriverTR", is not counted.
    int CloseUpsInPanel() {
        int n = 0;
        for (GameObject* o : engine.world().FindAllNamed("ItemSprite")) n += !o->IsDestroying();
        return n;
    }
    // Needs the flat close-up to be open, because the path names its root and the result is
    // dereferenced without a check.
    std::string Caption() { return Object("ItemPanel/ItemSprite/CloseText")->GetComponent<veyra::Text>()->text; }
};

// Pins chosen rows, including neighbours that differ: 1153 goes to a class while 1154 has no row
// at all and so falls to the flat close-up.
TEST_F(CloseUpTest, RoutingTable) {
    struct Case {
        int type;
        const char* className;  // nullptr: the flat close-up
        const char* sound;
    } const cases[] = {
        {1152, "DriverTR", ""},
        {1153, "DriverTR", ""},
        {1154, nullptr, ""},
        {1201, nullptr, ""},
        {78, "Shoes", "Whiskey_glass_touch_cancel"},
        {104, "Shoes", "Whiskey_glass_touch_cancel"},
        {1007, "Remocon3d", "Whiskey_glass_touch_cancel"},
        {98, "Remocon3d", "Burning_match_stick_touch_cancel"},
        {124, "Paper3d", "paper-take2"},
        {0, "MedicalChestItem", "Shaker_lid_touch_cancel"},
        {1008, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const CloseUpRouter::Route* route = CloseUpRouter::RouteFor(static_cast<I>(c.type));
        // An unrouted type must give no row, so there is no class or sound to compare and the case
        // ends here.
        if (!c.className) {
            EXPECT_EQ(route, nullptr);
            continue;
        }
        ASSERT_NE(route, nullptr);
        EXPECT_STREQ(route->className, c.className);
        EXPECT_STREQ(route->touchSound, c.sound);
    }
    // Every type appears in one row at most.
    std::set<int> seen;
    // The insert reports false for a type already seen, whether the repeat is in the same row or
    // another, and the failure prints that type. A repeat would leave two answers to which class a
    // type opens.
    for (const CloseUpRouter::Route& route : CloseUpRouter::Routes())
        for (int t : route.types) EXPECT_TRUE(seen.insert(t).second) << t;
    // The table's size is fixed here as well, so adding or removing a row means changing this
    // number.
    EXPECT_EQ(CloseUpRouter::Routes().size(), 51u);
}

// Covers both halves of the guard: a second request while the first template is loading, and
// another once the close-up is open. Both must be dropped, not queued, so Chalk1 stays the current
// type throughout.
TEST_F(CloseUpTest, OneCloseUpAtATimeEvenWhileLoading) {
    CloseUpRouter::ShowItemSprite(I::Chalk1);
    EXPECT_TRUE(CloseUpRouter::Pending());
    CloseUpRouter::ShowItemSprite(I::Cable1);  // the first is still loading
    engine.Frames(3);
    // Open() can return just one close-up, so a second copy left in the panel would show only in
    // this count.
    EXPECT_EQ(CloseUpsInPanel(), 1);
    ASSERT_TRUE(Open());
    EXPECT_EQ(CloseUpRouter::GetCurrentItemSpriteType(), I::Chalk1);
    EXPECT_TRUE(log.Contains("itemType Chalk1"));
    EXPECT_TRUE(log.Contains("画像なし "));
    CloseUpRouter::ShowItemSprite(I::Cable1);  // open: ignored
    engine.Frames(3);
    EXPECT_EQ(CloseUpRouter::GetCurrentItemSpriteType(), I::Chalk1);
    EXPECT_FALSE(Controller().CanSwipe);
    EXPECT_FALSE(Shown("UICanvas/_leftButton"));

    CloseUpRouter::CloseItemSprite();
    // The close takes 0.2 s, so this is just past its end. Swiping and the arrow button must come
    // back with it, or the player would be stuck in the view.
    engine.Advance(0.25);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(CloseUpsInPanel(), 0);
    EXPECT_TRUE(Controller().CanSwipe);
    EXPECT_TRUE(Shown("UICanvas/_leftButton"));
}

TEST_F(CloseUpTest, AFailedLoadLeavesTheNextRequestServed) {
    // With no roots and the manifest read again, the key cannot be found, which makes the load
    // fail without touching the template itself.
    engine.assets().SetRoots({});
    engine.assets().LoadManifest();
    CloseUpRouter::ShowItemSprite(I::Chalk1);
    engine.Frames(3);
    // The pending mark has to be cleared on failure too; left set, it would turn away later
    // requests as if a load were still running.
    EXPECT_FALSE(CloseUpRouter::Pending());
    EXPECT_EQ(Open(), nullptr);
    EXPECT_TRUE(log.Contains("Failed to load asset from address:. Error: "));
}

TEST_F(CloseUpTest, AClassNotBuiltYetOpensTheFlatCloseUpAfterItsSound) {
    // Clock has a row in the table, but its class is not registered, so the router logs the class
    // name and opens the flat close-up with the type unchanged.
    CloseUpRouter::ShowItemSprite(I::Clock);
    engine.Frames(3);
    EXPECT_TRUE(log.Contains("close-up class Clock3d2 not built yet: flat close-up"));
    ASSERT_TRUE(Open());
    EXPECT_EQ(Open()->_itemType, I::Clock);
}

TEST_F(CloseUpTest, Captions) {
    struct Case {
        const char* lang;
        const char* text;
    } const languages[] = {
        {"ja", "電池（A）"},      {"en", "Battery (A)"}, {"zh-Hans", "电池（A）"},
        {"zh-Hant", "電池（A）"}, {"ko", "건전지 (A)"},
    };
    for (const Case& c : languages) {
        SCOPED_TRACE(c.lang);
        // CaptionFor is a static call that follows the language in force at that moment, so no
        // close-up has to be open. The override stays until it is set again, hence the return to
        // "en" after the loop.
        Device::SetSystemLanguageOverride(c.lang);
        EXPECT_EQ(ItemSprite::CaptionFor(I::BatteryShoes1), c.text);
    }
    Device::SetSystemLanguageOverride("en");
    EXPECT_EQ(ItemSprite::CaptionFor(I::Clock), "");
    BonusManager* bonus = BonusManager::instance();
    // Starts from a full list of cleared flags so that earlier finds do not count. The three
    // indices set are spread out on purpose: a caption built from the highest index would not read
    // 3.
    bonus->_isGetFlgs.assign(bonus->_itemNum, false);
    for (int i : {0, 3, 7}) bonus->_isGetFlgs[i] = true;
    EXPECT_EQ(ItemSprite::CaptionFor(static_cast<I>(1205)), "3 / 10");

    // A furniture close-up hides its caption.
    CloseUpRouter::ShowItemSprite(I::Clock);  // routed to a class not built yet
    engine.Frames(3);
    EXPECT_FALSE(Shown("ItemPanel/ItemSprite/CloseText"));
}

// The three cases are an item with a slot in the bar, an item that was not added to the bar, and a
// piece of furniture. The slot and button positions are read after two frames, once the new slot
// exists.
TEST_F(CloseUpTest, ClosingFliesIntoTheSlotTheMenuButtonOrTheCentre) {
    Items().AddItem(I::Cable1, false);
    engine.Frames(2);
    struct Case {
        I type;
        glm::vec3 target;
    } const cases[] = {
        {I::Cable1, GetRect(Object("ItemCanvas/ItemList/itemList/Cable1"))->WorldPosition()},
        {I::Disc1, GetRect(Object("ItemCanvas/ItemList/_menuButton"))->WorldPosition()},
        {I::Clock, {320.0f, 692.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ItemTypeName(c.type));
        CloseUpRouter::ShowItemSprite(c.type);
        engine.Advance(0.5);
        ASSERT_TRUE(Open());
        // Root and start are taken before the close begins, since the flight moves the object and
        // the item manager lets go of it at the end.
        GameObject* root = Open()->gameObject();
        const glm::vec3 start = GetRect(root)->WorldPosition();
        Open()->TouchClose();
        engine.Advance(0.17);  // nearly there (the close ends at 0.2 s)
        ASSERT_NE(GetRect(root), nullptr);
        const float left = glm::length(glm::vec2(GetRect(root)->WorldPosition() - c.target));
        // At 0.17 s of 0.2 s a steady flight would still have 15 percent of the way left, so the
        // bound of a tenth asks for one that covers most of its way early. From 500 units away, at
        // most 51 may remain. The extra 1 keeps the bound usable when the close-up starts at or
        // near its target.
        EXPECT_LT(left, 0.1f * glm::length(glm::vec2(start - c.target)) + 1.0f);
        engine.Advance(0.1);
        EXPECT_EQ(Open(), nullptr);
    }
}

TEST_F(CloseUpTest, ChangeTextureCrossFadesThePictureAndKeepsTheCaption) {
    CloseUpRouter::ShowItemSprite(I::Chalk1);
    engine.Advance(0.5);
    const std::string caption = Caption();
    // Clears the sounds of opening, so that the first clip in the list is the one the change
    // plays.
    mixer->ClearPlayed();
    Open()->ChangeTexture(I::Cable1);
    ASSERT_FALSE(mixer->Played().empty());
    EXPECT_EQ(mixer->Played().front().clip, "item_mix");
    // The two steps, 0.9 s and then 0.2 s, fall on either side of the one-second block.
    engine.Advance(0.9);
    EXPECT_GT(Blocks(), 0);  // touches wait the whole second
    engine.Advance(0.2);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Open()->_itemType, I::Cable1);
    EXPECT_EQ(Object("ItemPanel/ItemSprite/_image")->GetComponent<Image>()->spriteKey,
              ItemManager::GetItemFilePath(I::Cable1));
    EXPECT_NEAR(Object("ItemPanel/ItemSprite/_image")->GetComponent<Image>()->color.a, 1.0f, 1e-3);
    EXPECT_EQ(Caption(), caption);
}

TEST_F(CloseUpTest, AModelCloseUpSpinsInOnceAndShowsItsBackButtonLaterThanAFlatOne) {
    struct Case {
        I type;
        bool spins;
    } const cases[] = {{I::ClearnerDirty1, true}, {I::BatteryShoes1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        CloseUpRouter::ShowItemSprite(c.type);
        engine.Frames(3);
        ItemSprite* open = Open();
        ASSERT_TRUE(open);
        // The part that spins is the object the close-up refers to as its item sprite, or the
        // close-up itself when that reference is empty.
        GameObject* root = open->_itemSprite ? open->_itemSprite.Get() : open->gameObject();
        engine.Advance(0.1);
        const float turned = root->transform().LocalEulerAngles().z;
        // Angles run from 0 to 360, so an upright picture may read near either end. Only a value
        // between 1 and 359 counts as caught in mid-turn.
        EXPECT_EQ(turned > 1.0f && turned < 359.0f, c.spins) << turned;
        if (c.spins) EXPECT_EQ(open->gameObject()->FindChild("CloseText")->transform().LocalPosition().z, -999.0f);
        // The back button after the 0.25 s scale-in, a model's 0.25 s later still.
        engine.Advance(0.25);
        // Three frames, 0.1 s and 0.25 s make about 0.4 s since the request: past the flat
        // close-up's 0.25 s but short of the model's 0.5 s. The next step brings it to about 0.65
        // s, past both.
        EXPECT_EQ(open->_backButton->ActiveSelf(), !c.spins);
        engine.Advance(0.25);
        EXPECT_TRUE(open->_backButton->ActiveSelf());
        EXPECT_NEAR(root->transform().LocalEulerAngles().z, 0.0f, 1e-3f);  // once round
        CloseUpRouter::CloseItemSprite();
        engine.Advance(0.3);
    }
}

// Only the handle at step 3 loses its button. The other cases change one thing at a time: no
// panel, the step before, the step after, and the screw at the same step.
TEST_F(CloseUpTest, TheTutorialKeepsTheHandlesBackButtonHiddenWhileItAsksForTheCombination) {
    struct Case {
        I type;
        int step;  // -1: no tutorial panel, as in every scene but the tutorial
        bool back;
    } const cases[] = {
        {I::DriverHandleTR, -1, true}, {I::DriverHandleTR, 2, true},  {I::DriverHandleTR, 4, true},
        {I::DriverScrewTR, 3, true},   {I::DriverHandleTR, 3, false},
    };
    TutorialSentence* panel = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " at step " + std::to_string(c.step));
        if (c.step >= 0) {
            // The panel is made once, at the first case with a step, and stays for the rest. The
            // case without a panel must therefore come first in the table.
            if (!panel) panel = GameObject::Create("TutorialSentence")->AddComponent<TutorialSentence>();
            panel->_count = c.step;
        }
        CloseUpRouter::ShowItemSprite(c.type);
        engine.Advance(0.6);
        ASSERT_TRUE(Open());
        EXPECT_EQ(Open()->_backButton->ActiveSelf(), c.back);
        if (!c.back) {  // the combination on the close-up gives the way back
            // With the screw selected, a tap on the handle's picture performs the combination, and
            // the button must return at once, before any time passes.
            Items()._currentItemType = I::DriverScrewTR;
            Play().Tap("ItemPanel/DriverTR/_image");
            EXPECT_TRUE(Open()->_backButton->ActiveSelf());
            engine.Advance(1.1);
        }
        CloseUpRouter::CloseItemSprite();
        engine.Advance(0.3);
    }
}

TEST_F(CloseUpTest, TheDimCoversTheRoomUnderACloseUpAndTheBarTooUnderTheMenu) {
    Items().AddItem(I::Chalk1, false);
    engine.Frames(2);
    GameObject* dim = Manager().GlobalVoleme.Get();
    // What the dim covers: the pixels that change when it is switched off.
    auto dimmedAt = [&](glm::vec2 p) {
        EXPECT_TRUE(dim->ActiveSelf());
        const Rgba on = RenderOffscreen(Screen::Width(), Screen::Height()).GetPixel(int(p.x), int(p.y));
        dim->SetActive(false);
        const Rgba off = RenderOffscreen(Screen::Width(), Screen::Height()).GetPixel(int(p.x), int(p.y));
        dim->SetActive(true);
        return on != off;
    };
    // The object must have a place on screen, because the centre is dereferenced without a check.
    auto dimmed = [&](const std::string& path) { return dimmedAt(*ScreenCenterOf(Object(path))); };
    const glm::vec2 wall{20.0f, 1000.0f};  // the room, beside the close-up and the menu
    const std::string slot = "ItemCanvas/ItemList/itemList/Chalk1";
    const std::string menuButton = "ItemCanvas/ItemList/_menuButton";

    CloseUpRouter::ShowItemSprite(I::Chalk1);
    engine.Advance(2.5);
    EXPECT_TRUE(dimmedAt(wall));
    EXPECT_FALSE(dimmed(slot));
    EXPECT_FALSE(dimmed(menuButton));
    EXPECT_FALSE(dimmed("ItemPanel/ItemSprite/_image"));

    Play().Tap(menuButton);  // closes the close-up and opens the menu over a dimmed bar
    engine.Advance(0.5);
    ASSERT_TRUE(Shown("MenuCanvas/_menuSprite"));
    EXPECT_TRUE(dimmedAt(wall));
    // The slots lie under the menu's panel; the bar's buttons above it show the dim.
    EXPECT_TRUE(dimmed("ItemCanvas/ItemList/_memoButton"));
    EXPECT_TRUE(dimmed(menuButton));
    EXPECT_FALSE(dimmed("MenuCanvas/_menuSprite"));
    EXPECT_FALSE(dimmed("MenuCanvas/_menuSprite/_closeButton"));
}

TEST_F(CloseUpTest, AToastOverACloseUpSitsHigherAndHidesTheCaptionUntilItCloses) {
    CloseUpRouter::ShowItemSprite(I::Chalk1);
    engine.Advance(2.5);  // the caption has faded in
    ASSERT_TRUE(Shown("ItemPanel/ItemSprite/CloseText"));
    GameObject* closeUp = Open()->gameObject();
    // The toast is made as a child of the close-up, which is what gives it the position checked
    // below and ties it to this caption.
    MessageFrame::Create(closeUp, SentenceManager::instance()->GetSentence(SentenceManager::SentenceType::ItemFull));
    engine.Frames(2);
    EXPECT_EQ(GetRect(closeUp->FindChild("MessageFrame"))->LocalPosition(), glm::vec3(0.0f, -348.0f, -888.0f));
    EXPECT_FALSE(Shown("ItemPanel/ItemSprite/CloseText"));
    EXPECT_FALSE(Shown("ItemPanel/ItemSprite/frame_blur"));
    // Long enough for the toast to go away by itself; the caption and its blurred frame must then
    // both return.
    engine.Advance(3.0);
    EXPECT_TRUE(Shown("ItemPanel/ItemSprite/CloseText"));
    EXPECT_TRUE(Shown("ItemPanel/ItemSprite/frame_blur"));
}

}  // namespace
}  // namespace veyra::game::test
