// The pen case and the two school bags on the real "GameScene", opened through the
// router and played by real taps: the clasp's zoom, the answer file's code entered on the
// dials or keys, the opening sequence, the pick-up, the next opening, the prerequisites and
// the room picture shown again on closing.

#include <gtest/gtest.h>

#include "CloseUpRoomSupport.h"
#include "engine/core/Transform.h"
#include "game/closeups/ContainerCloseUps.h"
#include "game/closeups/RotateObject.h"
#include "game/core/ConditionManager.h"

namespace veyra::game::test {
namespace {

using I = ItemType;
using C = ConditionType;

struct Member {
    I kind;
    const char* name;
    const char* clasp;   ///< the part whose tap zooms to the lock
    const char* zoomed;  ///< the object the zoom scales
    float zoomScale;
    std::vector<I> needs;
    C flag;
    float swapAfterSuccess;
    const char* pickUp;
    I item;
};

const Member kMembers[] = {
    {I::PenCase3d, "PenCase3d", "pen_case_key", "close", 14444.0f, {I::TapeSet1}, C::InputSilverKeyCase3, 5.0f,
     "pen_case_pencil", I::PencilBroken1},
    {I::SchoolBag3d3, "SchoolBag3d3", "bag_lock3", "close", 66666.0f, {I::Fude1, I::Ink1}, C::InputSilverKeyBag3, 6.5f,
     "bag_wallet", I::Wallet1},
    {I::SchoolBag3d, "SchoolBag3d", "bag_lock", "close", 27777.0f, {I::Pencil1}, C::InputSilverKeyBag2, 5.5f,
     "bag_driver", I::MinusDriver1},
};

class ContainerTest : public CloseUpRoomFixture {
protected:
    static void Use(const std::vector<I>& items) {
        for (const Member& m : kMembers)
            for (I item : m.needs) {
                const int i = static_cast<int>(item) - ItemManager::kFirstItem;
                Items()._isGetFlgs[i] = Items()._isUseFlgs[i] = false;
            }
        for (I item : items) {
            const int i = static_cast<int>(item) - ItemManager::kFirstItem;
            Items()._isGetFlgs[i] = Items()._isUseFlgs[i] = true;
        }
    }
    ContainerCloseUp* OpenKind(I kind) { return dynamic_cast<ContainerCloseUp*>(OpenType(kind, 0.6)); }
    std::string Path(const Member& m, const std::string& rest) { return std::string("ItemPanel/") + m.name + "/" + rest; }
    static bool Flag(C c) { return ConditionManager::instance()->IsComplate(c); }
};

TEST_F(ContainerTest, TheCodeOpensEachContainerAndItsPickUpIsTakenOnce) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        Use(m.needs);
        ContainerCloseUp* c = OpenKind(m.kind);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->_image.Get(), c->close.Get());
        EXPECT_FALSE(c->open->ActiveSelf());

        // The clasp zooms in to the lock, which then no longer turns under a drag.
        Play().Tap(Path(m, std::string("close/body/") + m.clasp));
        engine.Advance(1.1);
        GameObject* zoomed = Object(Path(m, m.zoomed));
        EXPECT_NEAR(zoomed->transform().LocalScale().x, m.zoomScale, 0.5f);
        EXPECT_EQ(zoomed->GetComponent<RotateObject>()->rotateSpeed, 0.0f);

        ContainerCloseUp::Solve(Play(), m.name);
        engine.Advance(0.6);
        EXPECT_TRUE(Flag(m.flag));
        EXPECT_FALSE(c->IsSchedule());
        // The success came 0.5625 s after the last press, 0.0375 s ago: the swap comes at
        // its own time after it.
        played.clear();
        engine.Advance(m.swapAfterSuccess - 0.0375 - 0.1);
        EXPECT_TRUE(c->close->ActiveSelf());
        EXPECT_FALSE(c->open->ActiveSelf());
        engine.Advance(0.2);
        EXPECT_FALSE(c->close->ActiveSelf());
        EXPECT_TRUE(c->open->ActiveSelf());
        EXPECT_EQ(Played("fasner"), 1);

        Play().UntilIdle();
        Play().Tap(Path(m, std::string("open/body/") + m.pickUp));
        engine.Advance(1.25);
        EXPECT_EQ(Items()._itemSprite.Get(), nullptr);
        EXPECT_FALSE(Items().IsGet(m.item));
        engine.Advance(0.1);
        EXPECT_TRUE(Items().IsGet(m.item));
        CloseUpRouter::CloseItemSprite();  // the new item's own close-up
        engine.Advance(0.5);

        // Opened again: the open container, without the pick-up.
        c = OpenKind(m.kind);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->_image.Get(), c->open.Get());
        EXPECT_FALSE(c->close->ActiveSelf());
        EXPECT_FALSE(Object(Path(m, std::string("open/body/") + m.pickUp))->ActiveSelf());
        CloseOpen();
    }
}

TEST_F(ContainerTest, WithoutThePrerequisiteTheRightCodeDoesNothing) {
    struct Case {
        const Member& member;
        std::vector<I> used;
    } const cases[] = {
        {kMembers[0], {}},
        {kMembers[1], {I::Fude1}},
        {kMembers[1], {I::Ink1}},
        {kMembers[2], {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.member.name + std::string(" with ") + std::to_string(k.used.size()));
        Use(k.used);
        ContainerCloseUp* c = OpenKind(k.member.kind);
        ASSERT_TRUE(c);
        Play().Tap(Path(k.member, std::string("close/body/") + k.member.clasp));
        engine.Advance(1.1);
        ContainerCloseUp::Solve(Play(), k.member.name);
        engine.Advance(1.5);
        EXPECT_FALSE(Flag(k.member.flag));
        EXPECT_TRUE(c->IsSchedule());
        CloseOpen();
    }
}

// A drag that starts on a key presses nothing; a tap presses it.
TEST_F(ContainerTest, TheBagsKeysIgnoreADrag) {
    ContainerCloseUp* c = OpenKind(I::SchoolBag3d);
    ASSERT_TRUE(c);
    Play().Tap(Path(kMembers[2], "close/body/bag_lock"));
    engine.Advance(1.1);
    const std::vector<int> rest = c->Entry();
    Play().Drag(Path(kMembers[2], "close/body/bag_keys/key5_3"), glm::vec2(40, 40));
    engine.Advance(0.3);
    EXPECT_EQ(c->Entry(), rest);
    Play().Tap(Path(kMembers[2], "close/body/bag_keys/key5_3"));
    engine.Advance(0.3);
    EXPECT_EQ(c->Entry().back(), 5);
}

TEST_F(ContainerTest, ClosingShowsTheRoomPictureAgain) {
    struct Case {
        I kind;
        GameManager::ViewType wall;
        const char* wallObject;
        const char* picture;
    } const cases[] = {
        {I::PenCase3d, GameManager::ViewType::View3, "View3", "pen_case"},
        {I::SchoolBag3d3, GameManager::ViewType::View3, "View3", "bag"},
        {I::SchoolBag3d, GameManager::ViewType::View1, "View1", "bag"},
        {I::SchoolBag3d, GameManager::ViewType::View3, "View3", "bag"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.wallObject + std::string("/") + k.picture);
        GameObject* wall = k.wallObject == std::string("View1") ? Manager().View1.Get() : Manager().View3.Get();
        GameObject* picture = wall->FindDescendant(k.picture);
        if (!picture) picture = GameObject::Create(k.picture, wall);
        picture->SetActive(false);
        Manager()._currentViewTyep = k.wall;
        ASSERT_TRUE(OpenKind(k.kind));
        CloseOpen();
        EXPECT_TRUE(picture->ActiveSelf());
    }
}

}  // namespace
}  // namespace veyra::game::test
