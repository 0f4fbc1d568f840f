// Dragging bar slots on the test scene "RoomBench": the judgement of a drop, its timing and
// what it leaves selected, and a slot left opaque with the selection cleared.

#include <gtest/gtest.h>

#include <set>

#include "RoomsTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SoundManager.h"
#include "game/rooms/CloseUpRouter.h"
#include "game/rooms/DragObject.h"
#include "game/rooms/DragSounds.h"
#include "game/rooms/Draggable.h"
#include "game/rooms/ItemSprite.h"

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
    static void Fill(GameObject* o) {
        RectTransform* rect = o->AddComponent<RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
    }
};

/// A close-up that takes whatever is dropped on it, and notes where the dropped slot was
/// when its use ran.
class AcceptingCloseUp : public ItemSprite {
    VEYRA_COMPONENT(AcceptingCloseUp)
public:
    bool CanMix() override { return true; }
    void Mix() override { ++mixes; }
    int mixes = 0;
};

TEST_F(DragTest, DropJudgement) {
    enum class CloseUp { None, Refusing, Accepting };
    enum class Outcome { Cancelled, UsedOnTheRoom, UsedOnTheCloseUp };
    struct Case {
        const char* item;
        const char* onto;
        CloseUp closeUp;
        Outcome outcome;
    } const cases[] = {
        {"Chalk1", "UICanvas/TestBoard/_title", CloseUp::None, Outcome::Cancelled},  // nothing tagged
        {"Chalk1", "UICanvas/TestBoard/poster", CloseUp::None, Outcome::Cancelled},  // takes nothing
        {"Chalk1", "UICanvas/TestBoard/socket", CloseUp::None, Outcome::Cancelled},  // the wrong item
        {"Chalk1", "ItemPanel/ItemSprite/DropArea", CloseUp::Refusing, Outcome::Cancelled},
        {"BatteryShoes1", "ItemPanel/Accepting/DropArea", CloseUp::Accepting, Outcome::UsedOnTheCloseUp},
        // The socket would take it, but not while a close-up is open.
        {"BatteryShoes1", "UICanvas/TestBoard/socket", CloseUp::Refusing, Outcome::Cancelled},
        {"BatteryShoes1", "UICanvas/TestBoard/socket", CloseUp::None, Outcome::UsedOnTheRoom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " on " + c.onto);
        AcceptingCloseUp* accepting = nullptr;
        if (c.closeUp == CloseUp::Refusing) {
            CloseUpRouter::ShowItemSprite(I::Chalk1);  // the flat close-up takes nothing
            engine.Advance(0.5);
        } else if (c.closeUp == CloseUp::Accepting) {
            GameObject* root = GameObject::Create("Accepting", Object("ItemPanel"));
            Fill(root);
            accepting = root->AddComponent<AcceptingCloseUp>();
            GameObject* area = GameObject::Create("DropArea", root);
            area->AddComponent<RectTransform>()->SetSizeDelta({400, 400});
            area->AddComponent<Image>()->color = {1, 1, 1, 0};
            area->tag = "ItemSprite";
            Items()._itemSprite = root;
            engine.Frames(1);
        }
        GameObject* slot = Slot(c.item);
        Draggable* drag = slot->GetComponent<Draggable>();
        const std::string release = DragSounds::GetCancelFileName(drag->soundType);
        ASSERT_FALSE(release.empty());
        auto releases = [&] {
            int n = 0;
            for (const auto& played : mixer->Played()) n += played.clip == release;
            return n;
        };
        auto atRest = [&] {
            return GetRect(slot)->LocalPosition() == drag->defaultPosition &&
                   slot->transform().LocalScale() == glm::vec3(1.0f);
        };
        mixer->ClearPlayed();
        Play().Drag("ItemCanvas/ItemList/itemList/" + std::string(c.item), c.onto);
        EXPECT_EQ(releases(), 1);
        EXPECT_GT(Blocks(), 0);

        if (c.outcome == Outcome::Cancelled) {
            engine.Advance(0.25);  // back in 0.2 s, touches free again
            EXPECT_EQ(Blocks(), 0);
            EXPECT_TRUE(atRest());
            EXPECT_EQ(Items()._currentItemType, I::Not);
            EXPECT_FLOAT_EQ(FrameAlpha(c.item), 0.3f);
            EXPECT_EQ(Draggable::target, "");
        } else {
            engine.Advance(0.45);  // the use waits 0.5 s, and touches with it
            EXPECT_GT(Blocks(), 0);
            EXPECT_FALSE(Items().IsUse(I::BatteryShoes1));
            if (accepting) EXPECT_EQ(accepting->mixes, 0);
            engine.Advance(0.1);
            EXPECT_EQ(Blocks(), 0);
            EXPECT_EQ(Draggable::target, "");
            if (accepting) {
                EXPECT_EQ(accepting->mixes, 1);
                EXPECT_TRUE(atRest());
                EXPECT_FLOAT_EQ(FrameAlpha(c.item), 76.0f / 255.0f);    // not 0.3
                EXPECT_EQ(Items()._currentItemType, I::BatteryShoes1);  // a close-up use keeps it
            } else {
                EXPECT_TRUE(Items().IsUse(I::BatteryShoes1));
                EXPECT_TRUE(Shown("UICanvas/TestBoard/socket/done"));
                EXPECT_EQ(Items()._currentItemType, I::Not);
            }
        }
        EXPECT_EQ(releases(), 1);
        if (c.closeUp == CloseUp::Refusing) {
            CloseUpRouter::CloseItemSprite();
            engine.Advance(0.3);
        } else if (accepting) {
            Items()._itemSprite.Reset();
            Destroy(accepting->gameObject());
            engine.Frames(1);
        }
    }
}

TEST_F(DragTest, TheFrontMostTaggedElementIsTheTarget) {
    // A cover over the whole board, in front of the socket: tagged it takes the drop (and
    // refuses it), untagged it is passed over and the socket behind takes the battery.
    struct Case {
        const char* tag;
        bool used;
    } const cases[] = {{"Object", false}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        GameObject* cover = GameObject::Create("cover", Object("UICanvas/TestBoard"));
        Fill(cover);
        cover->AddComponent<Image>()->color = {1, 1, 1, 0};
        cover->tag = c.tag;
        engine.Frames(1);
        Play().Drag("ItemCanvas/ItemList/itemList/BatteryShoes1", "UICanvas/TestBoard/socket");
        engine.Advance(0.6);
        EXPECT_EQ(Items().IsUse(I::BatteryShoes1), c.used);
        Destroy(cover);
        engine.Frames(1);
    }
}

TEST_F(DragTest, AnOpaqueSlotWithTheSelectionClearedStillUsesItsItem) {
    Slot("BatteryShoes1")->GetComponent<Image>()->color = glm::vec4(1.0f);
    Items()._currentItemType = I::Not;
    Play().Drag("ItemCanvas/ItemList/itemList/BatteryShoes1", "UICanvas/TestBoard/socket");
    engine.Advance(0.6);
    EXPECT_TRUE(Items().IsUse(I::BatteryShoes1));
}

// The loose magnet piece of the test board: 100 x 80 at pixel (160, 900); the plate that
// takes it is 200 x 200 at (480, 492).
constexpr const char* kMagnet = "UICanvas/TestBoard/magnet_piece";
constexpr glm::vec3 kMagnetRest{-160.0f, 207.5f, 0.0f};

TEST_F(DragTest, ALooseObjectLiftsByItsSize) {
    struct Case {
        glm::vec2 size;
        float lift;
    } const cases[] = {{{100, 80}, 1.5f}, {{400, 150}, 1.0f}, {{160, 160}, 1.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.x);
        GetRect(Object(kMagnet))->SetSizeDelta(c.size);
        Play().Press(kMagnet);
        engine.Advance(0.2);
        EXPECT_EQ(Object(kMagnet)->transform().LocalScale(), glm::vec3(c.lift, c.lift, 1.0f));
        EXPECT_EQ(DragObject::dragName, "magnet_piece");
        Play().Release();
        engine.Advance(0.25);
        EXPECT_EQ(Object(kMagnet)->transform().LocalScale(), glm::vec3(1.0f));
        EXPECT_EQ(DragObject::dragName, "");
    }
}

TEST_F(DragTest, ALooseObjectIsJudgedWhereItRidesNotUnderTheFinger) {
    // It rides 150 px above the finger: a finger on the plate holds the piece above it.
    struct Case {
        glm::vec2 finger;
        bool taken;
    } const cases[] = {{{480, 492}, false}, {{160, 600}, false}, {{480, 342}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finger.y);
        Items()._currentItemType = I::Chalk1;
        Play().Drag(kMagnet, c.finger);
        if (!c.taken) {
            EXPECT_GT(glm::distance(glm::vec2(*ScreenCenterOf(Object(kMagnet))), c.finger + glm::vec2(0, 150)), 0.0f);
            engine.Advance(0.25);
            EXPECT_EQ(Object(kMagnet)->transform().LocalPosition(), kMagnetRest);
            EXPECT_FALSE(Shown("UICanvas/TestBoard/plate/done"));
            EXPECT_EQ(Items()._currentItemType, I::Not);  // a return clears the selection
            continue;
        }
        engine.Advance(0.45);
        EXPECT_FALSE(Shown("UICanvas/TestBoard/plate/done"));  // the use waits 0.5 s
        EXPECT_EQ(DragObject::dragName, "magnet_piece");
        engine.Advance(0.1);
        EXPECT_TRUE(Shown("UICanvas/TestBoard/plate/done"));
        EXPECT_FALSE(Shown(kMagnet));  // put away, at rest, for the view to show again
        EXPECT_EQ(Object(kMagnet)->transform().LocalPosition(), kMagnetRest);
        EXPECT_EQ(DragObject::dragName, "");
    }
}

TEST_F(DragTest, APressTheViewTakesAsAUseLiftsNothingAndItsReleaseReturnsNothing) {
    // The view accepts the battery on the socket, as its tap judgement leaves it.
    Items()._currentItemType = I::BatteryShoes1;
    Draggable::target = "socket";
    Play().Press(kMagnet);
    EXPECT_TRUE(Items().IsUse(I::BatteryShoes1));  // used at once
    EXPECT_TRUE(Shown("UICanvas/TestBoard/socket/done"));
    EXPECT_EQ(DragObject::dragName, "");
    for (float x : {200.0f, 300.0f, 400.0f}) {  // the finger drags on
        Input::InjectPointer({x, 400.0f}, true);
        engine.Frames(1);
    }
    Play().Release();
    engine.Advance(0.3);
    // Neither lifted nor moved by the finger, so there is nothing to bring back.
    EXPECT_EQ(Object(kMagnet)->transform().LocalPosition(), kMagnetRest);
    EXPECT_EQ(Object(kMagnet)->transform().LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(Object(kMagnet)->GetComponent<DragObject>()->touch);
}

TEST_F(DragTest, EveryDragAndCloseUpClipIsALoadedClip) {
    std::set<std::string> loaded;
    for (const auto& clip : SoundManager::instance()->SeClips()) loaded.insert(clip->name);
    for (int kind = 1; kind <= 74; ++kind) {
        const auto type = static_cast<DragSoundType>(kind);
        EXPECT_TRUE(loaded.contains(DragSounds::GetDragFileName(type))) << kind << " press";
        EXPECT_TRUE(loaded.contains(DragSounds::GetCancelFileName(type))) << kind << " release";
    }
    for (const CloseUpRouter::Route& route : CloseUpRouter::Routes())
        if (*route.touchSound) EXPECT_TRUE(loaded.contains(route.touchSound)) << route.className;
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
