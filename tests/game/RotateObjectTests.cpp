// The model viewer on a test close-up, played through real taps and drags: idle spin and
// drag turns, the dial and key rows with their lock armed or not, pick-ups, coins, the
// memo snap and the typewriter keys.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "CloseUpTestSupport.h"
#include "engine/app/Engine.h"
#include "engine/automation/Player.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render3d/BoxCollider.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/GameMain.h"
#include "game/closeups/CloseUpParts.h"
#include "game/closeups/CloseupLockBase.h"
#include "game/closeups/ContainerLocks.h"
#include "game/closeups/RotateObject.h"
#include "game/closeups/RotateObjectTable.h"
#include "game/core/ActionManager.h"
#include "game/core/BonusManager.h"
#include "game/core/ItemManager.h"

namespace veyra::game {
namespace {

/// A lock close-up class as the viewer sees it: waiting or not, and the buttons pushed.
struct FakeLock : Component, CloseUpLock {
    bool waiting = true;
    std::vector<int> pushed;
    bool IsSchedule() const override { return waiting; }
    void PushButton(int index) override { pushed.push_back(index); }
};
struct PenCase3d : FakeLock {
    VEYRA_COMPONENT(PenCase3d)
};
struct SchoolBag3d : FakeLock {
    VEYRA_COMPONENT(SchoolBag3d)
};
struct Typewriter3d : FakeLock {
    VEYRA_COMPONENT(Typewriter3d)
};

/// The shared close-up lock as the pen case carries it.
struct SharedPenCase : Component, CloseupLockBase {
    VEYRA_COMPONENT(PenCase3d)
public:
    SharedPenCase() : CloseupLockBase(*this, PenCase3dLock(), {1, 2, 3, 4, 5}) {}
};

class Viewer : public test::CloseUpFixture {
protected:
    void SetUp() override {
        CloseUpFixture::SetUp();
        ItemSeams& seams = GetItemSeams();
        seams.barItemCount = [this] { return barCount; };
        seams.playSe = [this](const std::string& clip, float) { sounds.push_back(clip); };
        seams.showMessage = [this](GameObject* o, int sentence) {
            toasts.push_back(o->name + " " + std::to_string(sentence));
        };
        GetViewerSeams().closeItemSprite = [this] { ++closes; };
        GetViewerSeams().currentViewName = [this] { return view; };

        penCase = closeUp->AddComponent<PenCase3d>();
        bag = closeUp->AddComponent<SchoolBag3d>();
        typewriter = closeUp->AddComponent<Typewriter3d>();
        model = GameObject::Create("model", closeUp);
        model->AddComponent<RotateObject>();
        const char* names[] = {"gold1", "key3_3", "メッシュ_12", "メッシュ_a", "globe_item",
                               "fish_coin", "memo", "**clock_button_on", "coffee_coin"};
        for (int i = 0; i < 9; ++i) Part(names[i], {-150.0f + (i % 4) * 100.0f, 200.0f - (i / 4) * 200.0f, 0.0f});
        OpenCloseUp();
    }

    GameObject* Part(const std::string& name, glm::vec3 at) {
        GameObject* o = GameObject::Create(name, model);
        o->transform().SetLocalPosition(at);
        o->transform().SetLocalScale(glm::vec3(60.0f));
        auto mesh = std::make_shared<Mesh>();
        mesh->AddBox(glm::vec3(0.0f), glm::vec3(1.0f));
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetMesh(mesh);
        r->SetSharedMaterials({std::make_shared<Material>()});
        o->AddComponent<BoxCollider>();
        o->AddComponent<RotateObject>()->rotateSpeed = 0.0f;  // parts turn with their model
        return o;
    }
    GameObject* Find(const std::string& path) { return player->Find(path); }
    /// Where a part shows on screen (its collider's centre).
    glm::vec2 At(const std::string& path) { return *ScreenCenterOf(Find(path)); }
    glm::vec3 Euler(const std::string& path) { return Find(path)->transform().LocalEulerAngles(); }

    GameObject* model = nullptr;
    FakeLock* penCase = nullptr;
    FakeLock* bag = nullptr;
    FakeLock* typewriter = nullptr;
    int barCount = 0;
    int closes = 0;
    std::string view;
    std::vector<std::string> sounds, toasts;
};

TEST_F(Viewer, SpinsUntilTheFirstHoldThenTurnsWithTheFinger) {
    float y0 = Euler("model").y;
    player->Advance(1.0);
    EXPECT_NEAR(Euler("model").y - y0, 2.0f, 0.05f);  // autoRotateSpeed 4 x 0.5 degrees a second
    EXPECT_EQ(Euler("gold1"), glm::vec3(0.0f));         // rotateSpeed 0: frozen, no spin

    // Objects that turn only about some axes, each on its own.
    struct Case {
        const char* name;
        glm::vec3 afterRight;  // Euler after a 120 px drag to the right
        glm::vec3 afterUp;     // then after a 120 px drag up
    };
    const Case cases[] = {
        {"frame77", {0, 0, 0}, {36, 0, 0}},          // never about the up axis
        {"lock_chain", {0, 324, 0}, {0, 324, 0}},   // never about the right axis
        {"base_globe_1", {0, 324, 0}, {0, 324, 0}},  // its own up axis only
    };
    for (const Case& c : cases) {
        GameObject* o = GameObject::Create(c.name);
        o->AddComponent<RotateObject>()->autoRotateSpeed = 0.0f;
    }
    player->Frames(1);
    float model0 = Euler("model").y;
    player->Drag("gold1", At("gold1") + glm::vec2(120, 0));
    // 12 steps of 10 px; each is 10 x 0.15 pointer units x rotateSpeed 2 = 3 degrees.
    EXPECT_NEAR(std::remainder(Euler("model").y - model0 + 36.0f, 360.0f), 0.0f, 0.01f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glm::vec3 e = Euler(c.name);
        for (int a = 0; a < 3; ++a) EXPECT_NEAR(std::remainder(e[a] - c.afterRight[a], 360.0f), 0.0f, 0.01f);
    }
    player->Advance(0.2);  // the dial's own 0.05 s touch block
    player->Drag("gold1", At("gold1") + glm::vec2(0, 120));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glm::vec3 e = Euler(c.name);
        for (int a = 0; a < 3; ++a) EXPECT_NEAR(std::remainder(e[a] - c.afterUp[a], 360.0f), 0.0f, 0.01f);
    }
    // No spin resumes.
    glm::vec3 held = Euler("model");
    player->Advance(1.0);
    EXPECT_EQ(Euler("model"), held);
    // A pressed bar slot and an open memo pad freeze the drag turn.
    GetViewerSeams().memoOpen = [] { return true; };
    player->Advance(0.2);
    player->Drag("gold1", At("gold1") + glm::vec2(100, 0));
    EXPECT_EQ(Euler("model"), held);
    GetViewerSeams().memoOpen = {};
    GetViewerSeams().slotMoving = [] { return true; };
    player->Advance(0.2);
    player->Drag("gold1", At("gold1") + glm::vec2(100, 0));
    EXPECT_EQ(Euler("model"), held);
}

TEST_F(Viewer, DialTurnsAndPushesOnlyWhileItsLockWaits) {
    penCase->waiting = false;
    player->Tap("gold1");
    player->Advance(0.2);
    EXPECT_EQ(Euler("gold1"), glm::vec3(0.0f));
    EXPECT_TRUE(penCase->pushed.empty());
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(player->LogContains("name gold1"));

    penCase->waiting = true;
    GetViewerSeams().memoOpen = [] { return true; };  // the memo pad takes every tap
    player->Tap("gold1");
    player->Advance(0.2);
    EXPECT_TRUE(penCase->pushed.empty());
    GetViewerSeams().memoOpen = {};
    player->Tap("gold1");
    EXPECT_EQ(sounds, std::vector<std::string>{"SWITCH1"});
    player->Advance(0.1);
    EXPECT_EQ(Euler("gold1"), glm::vec3(0, 0, 324));  // exactly -36 through 360
    EXPECT_EQ(penCase->pushed, std::vector<int>{0});

    // Another close-up class: the row does nothing.
    Destroy(static_cast<Component*>(penCase));
    player->Frames(1);
    player->Advance(0.2);
    player->Tap("gold1");
    player->Advance(0.2);
    EXPECT_EQ(Euler("gold1"), glm::vec3(0, 0, 324));

    // The shared close-up lock takes the same presses.
    auto* shared = closeUp->AddComponent<SharedPenCase>();
    player->Tap("gold1");
    player->Advance(0.2);
    EXPECT_EQ(shared->Entry().at(0), 1);
    EXPECT_EQ(Euler("gold1"), glm::vec3(0, 0, 288));
}

TEST_F(Viewer, DialTurnsAfterADragButAKeyDoesNot) {
    glm::vec2 away = At("key3_3") + glm::vec2(0, -150);
    player->Drag("key3_3", away);
    player->Advance(0.2);
    EXPECT_TRUE(bag->pushed.empty());
    player->Drag("gold1", away);
    player->Advance(0.2);
    EXPECT_EQ(penCase->pushed, std::vector<int>{0});
    player->Tap("key3_3");
    EXPECT_NEAR(Find("key3_3")->transform().LocalPosition().z, -0.0025f, 0.003f);  // sinking
    player->Advance(0.2);
    EXPECT_EQ(bag->pushed, std::vector<int>{3});
    EXPECT_EQ(Find("key3_3")->transform().LocalPosition().z, 0.0f);  // back up
}

TEST_F(Viewer, TypewriterKeysEnterTheirNumber) {
    player->Tap("メッシュ_12");
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_TRUE(sounds[0] == "se_TypeWriter1" || sounds[0] == "se_TypeWriter3") << sounds[0];
    EXPECT_TRUE(FindViewerRow("メッシュ_12"));
    player->Advance(0.3);
    EXPECT_EQ(typewriter->pushed, std::vector<int>{11});
    EXPECT_EQ(Find("メッシュ_12")->transform().LocalPosition().y, 200.0f);  // back up, named again
    player->Tap("メッシュ_a");
    player->Advance(0.3);
    EXPECT_EQ(sounds.size(), 2u);  // it sounds
    EXPECT_EQ(typewriter->pushed, std::vector<int>{11});  // and enters nothing
}

TEST_F(Viewer, PickUpTakesTheItemOnceAndWaitsForAFreeSlot) {
    barCount = 14;
    player->Tap("globe_item");
    EXPECT_EQ(toasts, std::vector<std::string>{"CloseUp 3"});
    player->Advance(2.0);
    EXPECT_TRUE(Find("globe_item")->ActiveSelf());  // still there to tap again
    EXPECT_FALSE(ItemManager::instance()->IsGet(ItemType::Zipper1));

    barCount = 3;
    GameObject* part = Find("globe_item");
    player->Tap("globe_item");
    EXPECT_EQ(part->name, "");  // no row answers it again
    // A second tap at once changes nothing (touches are blocked, and the name is gone).
    glm::vec2 at = *ScreenCenterOf(part);
    player->Frames(2);
    EXPECT_TRUE(IsBlockedAt(part, at));
    Input::InjectPointer(at, true);
    player->Frames(1);
    Input::InjectPointer(at, false);
    player->Advance(0.75);
    EXPECT_EQ(closes, 0);
    player->Advance(0.25);  // 1.0 s after the tap
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(part->ActiveSelf());  // faded out in 0.5 s
    EXPECT_FALSE(ItemManager::instance()->IsGet(ItemType::Zipper1));
    player->Advance(0.3);  // 1.3 s
    EXPECT_TRUE(ItemManager::instance()->IsGet(ItemType::Zipper1));
    player->Advance(2.0);
    EXPECT_EQ(closes, 1);
}

TEST_F(Viewer, CoinReportsItsBonusAfterTheCloseUpCloses) {
    player->Tap("fish_coin");
    player->Advance(1.1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(BonusManager::instance()->IsGet(BonusManager::BonusType::Fish));
    player->Advance(0.3);
    EXPECT_TRUE(BonusManager::instance()->IsGet(BonusManager::BonusType::Fish));
    EXPECT_EQ(SavedList("getBonus").at(0), true);
    // A coin without a bonus object fades and closes, and hands nothing over.
    player->Advance(0.5);
    player->Tap("coffee_coin");
    player->Advance(1.5);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(BonusManager::instance()->GetCount(), 1);
    // Found again (it cannot happen in play): logged, counted once.
    LogCapture log;
    BonusManager::instance()->AddItem(BonusManager::BonusType::Fish);
    EXPECT_TRUE(log.Contains("already found"));
    EXPECT_EQ(BonusManager::instance()->GetCount(), 1);
}

TEST_F(Viewer, ClockButtonTogglesOnce) {
    GameObject* button = Find("**clock_button_on");
    button->transform().SetLocalPosition({-150, 0.055f, 0});
    player->Tap("**clock_button_on");
    EXPECT_EQ(button->name, "clock_button_off");
    player->Advance(0.3);
    EXPECT_EQ(button->transform().LocalPosition().y, 0.0f);
    EXPECT_EQ(sounds, std::vector<std::string>{"SWITCH1"});
    player->Tap("clock_button_off");
    player->Advance(0.3);
    EXPECT_EQ(button->name, "clock_button_off");
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(Viewer, MemoSnapsWithinItsAngleInTheAdminDeskViewOnly) {
    struct Case {
        float degreesOff;
        const char* view;
        bool snaps;
    };
    const Case cases[] = {{29.0f, "DeskAdmin3", true}, {30.0f, "DeskAdmin3", false}, {0.0f, "DeskAdmin3", true},
                          {5.0f, "Desk3", false}};
    const glm::quat target = EulerToQuat({90, -180, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degreesOff << " " << c.view);
        view = c.view;
        GameObject* memo = Find("memo");
        glm::quat start = glm::angleAxis(glm::radians(c.degreesOff), glm::normalize(glm::vec3(1, 1, 0))) * target;
        memo->transform().SetLocalRotation(start);
        LogCapture log;
        player->Tap("memo");
        player->Advance(0.3);
        if (c.snaps) {
            EXPECT_LT(AngleBetween(memo->transform().LocalRotation(), EulerToQuat({90.7f, 90, -90})), 0.01f);
        } else {
            EXPECT_LT(AngleBetween(memo->transform().LocalRotation(), start), 0.01f);
        }
        if (std::string(c.view) == "DeskAdmin3") {
            char text[64];
            std::snprintf(text, sizeof text, "AngleDiff: %.1f", c.degreesOff);
            EXPECT_TRUE(log.Contains("Comparing with target: (90.0, 180.0, 0.0), " + std::string(text)));
        }
    }
}

TEST(ViewerTable, EveryNameHasOneRowAndTheFirstMatchWins) {
    // Close names that must reach their own rows.
    struct Case {
        const char* name;
        const char* closeUpClass;
        int index;
    };
    const Case cases[] = {
        {"key1", "SilverKey3d1", 0},      {"key1_3", "SchoolBag3d", 0},   {"key9_3", "SchoolBag3d", 8},
        {"key2_cl", "SilverKey3d7", 1},   {"suitcase", "Suitcase3d", 0}, {"suitcase4", "Suitcase3d2", 3},
        {"suitcase4_b", "Suitcase3d", 3}, {"trumpet", "Trumpet3d", 0},    {"trumpet3", "Trumpet3d", 2},
        {"dial4_8", "SilverKey3d8", 3},   {"メッシュ_7", "Typewriter3d", 0}, {"globe_item", "", 0},
        {"fish_coin", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int index = -1;
        const ViewerRow* row = FindViewerRow(c.name, &index);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->closeUpClass, c.closeUpClass);
        EXPECT_EQ(index, c.index);
    }
    EXPECT_FALSE(FindViewerRow("clock_button_off"));
    EXPECT_FALSE(FindViewerRow(""));
    EXPECT_FALSE(FindViewerRow("key10_3"));
}

}  // namespace
}  // namespace veyra::game
