// The wall-1 locker on the lock bench: the free compartment hands out only its own
// pick-up, solved compartments open on one tap after a restart, and a lock's hand-over
// opens its compartment a second later.

#include <gtest/gtest.h>

#include "TitleTestSupport.h"
#include "game/core/ItemManager.h"
#include "game/room1/Locker1.h"

namespace veyra::game {
namespace {

class Locker1Test : public test::TitleFixture {
protected:
    Locker1& ShowLocker() {
        GameObject* view = Play().Find("UICanvas/Locker1");
        view->SetActive(true);
        engine.Frames(1);
        return *view->GetComponent<Locker1>();
    }
    bool Shown(const std::string& part) { return Play().IsActive("UICanvas/Locker1/" + part); }
};

TEST_F(Locker1Test, TheFreeCompartmentHandsOutOnlyItsOwnPickUp) {
    Open("LockBench");
    ShowLocker();
    Play().Tap("UICanvas/Locker1/_touch4");
    EXPECT_TRUE(Shown("_open4/_item4"));
    for (const char* locked : {"_open1/_item1", "_open2/_item2", "_open3/_item3"})
        EXPECT_FALSE(Shown(locked)) << locked;
    Play().UntilIdle();
    Play().Tap("UICanvas/Locker1/_open4/_item4");
    Play().Advance(0.5);
    EXPECT_TRUE(ItemManager::instance()->IsGet(ItemType::Tape1));
    EXPECT_FALSE(ItemManager::instance()->IsGet(ItemType::Eraser1));
}

TEST_F(Locker1Test, AfterARestartSolvedCompartmentsOpenOnOneTapAndTakenPickUpsStayHidden) {
    Open("LockBench");
    SetFlag(ConditionType::InputLocker1_1);
    SetFlag(ConditionType::InputLocker1_3);
    ItemManager::instance()->AddItem(ItemType::Eraser1, false);
    Open("LockBench");  // the same save, loaded again
    ShowLocker();
    Play().Tap("UICanvas/Locker1/_touch1");
    EXPECT_TRUE(Shown("_open1"));
    EXPECT_FALSE(Shown("_open1/_item1"));  // taken before the restart
    Play().UntilIdle();
    Play().Tap("UICanvas/Locker1/_touch3");
    EXPECT_TRUE(Shown("_open3/_item3"));
    EXPECT_FALSE(Shown("_open2"));
}

TEST_F(Locker1Test, OpenActionReloadsThenOpensASecondLater) {
    Open("LockBench");
    Locker1& locker = ShowLocker();
    Play().Tap("UICanvas/Locker1/_touch4");
    locker.OpenAction2();
    EXPECT_FALSE(Shown("_open4"));  // the reload closed it
    engine.Frames(63);
    EXPECT_FALSE(Shown("_open2"));
    engine.Frames(2);
    EXPECT_TRUE(Shown("_open2/_item2"));
}

}  // namespace
}  // namespace veyra::game
