// The parts turned by a finger going round them, on the real "GameScene": the calligraphy
// card judged where it is let go, the sharpener's gauge per frame (the crank turned with
// the play scripts' `circle`), and the two drawer cranks on small fixtures of their own.

#include <gtest/gtest.h>

#include "CloseUpRoomSupport.h"
#include "engine/automation/Script.h"
#include "engine/core/Transform.h"
#include "engine/render3d/BoxCollider.h"
#include "engine/render3d/Raycast.h"
#include "engine/ui/RectTransform.h"
#include "game/closeups/DragHandles.h"
#include "game/closeups/MechanismCloseUps.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"

namespace veyra::game::test {
namespace {

using I = ItemType;

// Works on the game scene's own close-ups: item flags are written straight into the item manager,
// a close-up is opened, and its handle is turned by simulated touches. Time moves only when a test
// advances the engine, so waits are measured from the last touch or call.
class HandleTest : public CloseUpRoomFixture {
protected:
    // Marks the item as both picked up and used, so a close-up opened afterwards finds it already
    // put in. The flag arrays start at kFirstItem, so an item below that would index before their
    // beginning.
    static void Use(I item) {
        const int i = static_cast<int>(item) - ItemManager::kFirstItem;
        Items()._isGetFlgs[i] = Items()._isUseFlgs[i] = true;
    }
    // The ASSERT leaves only this helper: after a failed script line the calling test still runs
    // on to its own checks.
    void Run(const std::string& line) {
        ScriptResult r = Script::RunText(Play(), line + "\n", "test");
        ASSERT_TRUE(r.ok) << r.report;
    }
    /// The sharpener with crank and pencil in, turned to its crank.
    SpeakerLeverRotator* CrankReady() {
        // The flags go in before the close-up opens, and the 2 s then cover the turn to the crank,
        // which the reopening test below finds finished by 1.65 s. Null means the close-up did not
        // open, so callers assert the result first.
        Use(I::Lever1);
        Use(I::PencilBroken1);
        if (!OpenType(I::Sharpener3d, 2.0)) return nullptr;
        return Object("ItemPanel/Sharpener3d/_image/main/leverParent")->GetComponent<SpeakerLeverRotator>();
    }
    /// One press on the crank going round its pivot by each (degrees, seconds) in turn.
    void TurnCrank(std::initializer_list<std::pair<float, float>> legs) {
        // Holds a single press across all the legs. Separate circle commands would let go between
        // them, and letting go is what drains the gauge or, when it is full, ends the job.
        GameObject* needle = Object(kCrank);
        SyncRectsAbove(needle);
        const glm::vec2 pivot(View3D::WorldToScreen(needle->transform().Position()));
        Play().Press(kCrank);
        // The arm runs from the pivot to where the press really landed, so the first move
        // continues from there at the same radius instead of jumping.
        glm::vec2 arm = Play().PointerPosition() - pivot;
        for (auto [degrees, seconds] : legs) {
            // Steps are counted at 64 a second: -1080 degrees in 3.5 s makes 224 moves of about
            // -4.8 degrees. A leg shorter than 1/64 s makes none.
            const int steps = static_cast<int>(seconds * 64);
            const float step = glm::radians(degrees) / static_cast<float>(steps);
            for (int i = 0; i < steps; ++i) {
                // Turns the previous arm by one step, positive being anticlockwise. Since arm
                // outlives the leg, the next leg starts where the last one ended.
                arm = glm::vec2(arm.x * std::cos(step) - arm.y * std::sin(step), arm.x * std::sin(step) + arm.y * std::cos(step));
                Play().MoveFinger(pivot + arm);
            }
        }
        Play().Release();
    }
    static constexpr const char* kCrank = "ItemPanel/Sharpener3d/_image/main/leverParent/needle";
};

// Upright is judged the short way round: 345 is 15 degrees off and passes like 15, while 339 is 21
// off and fails like 25. A card that fails keeps the angle it was left at.
TEST_F(HandleTest, TheCardIsJudgedWhereItIsLetGo) {
    Use(I::Fude1);
    Use(I::Ink1);
    struct Case {
        float angle;
        bool solved;
    } const cases[] = {{345, true}, {15, true}, {25, false}, {200, false}, {339, false}};
    const std::string needle = "ItemPanel/EnglishBook3d/model/wordscard16/book/needle";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        ASSERT_TRUE(OpenType(I::Shuji3d));
        Art3DRotator* card = Object("ItemPanel/EnglishBook3d/model/wordscard16")->GetComponent<Art3DRotator>();
        Object(needle)->transform().SetEulerAngles({0, 180, c.angle});
        // Cleared after the opening, so the counts below hold only the sounds of this letting go.
        played.clear();
        Play().Tap(needle);  // no movement: judged where it is
        EXPECT_EQ(card->flg, c.solved);
        if (!c.solved) EXPECT_NEAR(card->CardAngle(), c.angle, 0.01f);
        engine.Advance(1.1);
        EXPECT_EQ(Played("se_21_pictureFit"), c.solved ? 1 : 0);
        EXPECT_EQ(Played("se_22_pictureZoom"), c.solved ? 1 : 0);
        // The zoom is still under way when its sound is counted; the scale is read only after this
        // second wait.
        engine.Advance(1.1);
        if (c.solved) EXPECT_NEAR(card->transform().LocalScale().x, 222.0f, 0.5f);
        CloseOpen();
    }
}

TEST_F(HandleTest, TheCardGoesUprightWhenTurnedRoundToIt) {
    Use(I::Fude1);
    Use(I::Ink1);
    ASSERT_TRUE(OpenType(I::Shuji3d));
    Art3DRotator* card = Object("ItemPanel/EnglishBook3d/model/wordscard16")->GetComponent<Art3DRotator>();
    // Euler z is taken as 0 to 360, so a rest of 200 becomes a turn of -160: the card then goes
    // from 200 up to 360, which is upright.
    const float rest = card->needle->transform().EulerAngles().z;
    // The card's angle goes back by as much as the finger goes round, the short way to upright.
    const float turn = rest > 180.0f ? rest - 360.0f : rest;
    Run("circle ItemPanel/EnglishBook3d/model/wordscard16/book/needle " + std::to_string(turn) + " 1");
    EXPECT_TRUE(card->flg);
}

// Each clockwise frame adds about a half, so 64 frames give about 32, and one second untouched
// takes off about 6. The gauge is not full, so no pencil comes of it.
TEST_F(HandleTest, TheGaugeFillsOnClockwiseFramesAndDrainsWhenLetGo) {
    SpeakerLeverRotator* crank = CrankReady();
    ASSERT_TRUE(crank);
    ASSERT_TRUE(crank->Enabled());
    EXPECT_TRUE(Shown("ItemPanel/Sharpener3d/gauge"));
    Run(std::string("circle ") + kCrank + " 180 1");  // anticlockwise: nothing
    EXPECT_EQ(crank->GaugeValue(), 0.0f);
    Run(std::string("circle ") + kCrank + " -360 1");  // 64 clockwise frames
    EXPECT_NEAR(crank->GaugeValue(), 32.0f, 0.6f);
    engine.Advance(1.0);
    EXPECT_NEAR(crank->GaugeValue(), 26.0f, 0.7f);
    EXPECT_FALSE(Items().IsGet(I::Pencil1));
}

TEST_F(HandleTest, AFullGaugeLetGoGivesTheStagesPencilAfterTheClose) {
    // The ordinary stage has to come first, because completing Escape is not undone between
    // passes. In the bonus pass CrankReady marks the first stage's crank and broken pencil as
    // well, so both pairs are in use and the stage alone decides which pencil is given.
    for (bool bonusStage : {false, true}) {
        SCOPED_TRACE(bonusStage);
        if (bonusStage) {
            ConditionManager::instance()->ComplateCondition(ConditionType::Escape);
            Use(I::Lever2);
            Use(I::PencilBroken2);
        }
        SpeakerLeverRotator* crank = CrankReady();
        ASSERT_TRUE(crank);
        // 224 clockwise frames fill it; turned back before letting go, it is still full.
        TurnCrank({{-1080.0f, 3.5f}, {180.0f, 0.5f}});
        EXPECT_TRUE(crank->isFinish);
        EXPECT_TRUE(crank->AnimationFlg);
        const I pencil = bonusStage ? I::Pencil2 : I::Pencil1;
        // Two separate moments are checked: at 1.25 s the close-up has gone but the pencil is not
        // yet given, and by 1.55 s it is.
        engine.Advance(1.25);
        EXPECT_EQ(Items()._itemSprite.Get(), nullptr);  // closed at 1 s
        EXPECT_FALSE(Items().IsGet(pencil));
        engine.Advance(0.3);
        EXPECT_TRUE(Items().IsGet(pencil));
        CloseOpen();  // the new pencil's own close-up
    }
}

// Crank first or pencil first: a 1 s block, then 3 s with the turn 1.5 s after the second.
TEST_F(HandleTest, TheSharpenerTakesCrankAndPencilInEitherOrder) {
    for (bool crankFirst : {true, false}) {
        SCOPED_TRACE(crankFirst);
        // Both items are owned but not yet put in. The used flags must be reset here because the
        // first pass leaves them set.
        for (I item : {I::Lever1, I::PencilBroken1}) {
            const int i = static_cast<int>(item) - ItemManager::kFirstItem;
            Items()._isGetFlgs[i] = true;
            Items()._isUseFlgs[i] = false;
        }
        auto* sharpener = dynamic_cast<Sharpener3d*>(OpenType(I::Sharpener3d));
        ASSERT_TRUE(sharpener);
        const I first = crankFirst ? I::Lever1 : I::PencilBroken1;
        const I second = crankFirst ? I::PencilBroken1 : I::Lever1;
        Items()._currentItemType = first;
        ASSERT_TRUE(sharpener->CanMix());
        sharpener->Mix();
        engine.Advance(0.9);
        EXPECT_GT(Common::touchBlockCount, 0);
        engine.Advance(0.2);
        EXPECT_EQ(Common::touchBlockCount, 0);
        EXPECT_TRUE(Items().IsUse(first));
        Items()._currentItemType = second;
        sharpener->Mix();
        // Counted from the second Mix: at 1.4 s the model still has its first scale, at 2.6 s the
        // turn is done and the crank works, and at 3.2 s touches are free.
        engine.Advance(1.4);
        EXPECT_NEAR(sharpener->_image->transform().LocalScale().x, 1511.0f, 0.5f);
        engine.Advance(1.2);
        EXPECT_NEAR(sharpener->_image->transform().LocalScale().x, 2222.0f, 0.5f);
        EXPECT_TRUE(sharpener->leverParent->GetComponent<SpeakerLeverRotator>()->Enabled());
        engine.Advance(0.6);
        EXPECT_EQ(Common::touchBlockCount, 0);
        Items()._currentItemType = I::Not;
        CloseOpen();
    }
}

TEST_F(HandleTest, TheSharpenerTakesOnlyTheStagesItems) {
    // The bonus cases stand last, since Escape stays completed once the first of them has run.
    struct Case {
        bool bonusStage;
        I selected;
        bool takes;
    } const cases[] = {{false, I::Lever1, true},  {false, I::PencilBroken1, true}, {false, I::Lever2, false},
                       {false, I::PencilBroken2, false}, {true, I::Lever2, true}, {true, I::Lever1, false},
                       {true, I::PencilBroken1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bonusStage) + " " + std::to_string(static_cast<int>(c.selected)));
        if (c.bonusStage) ConditionManager::instance()->ComplateCondition(ConditionType::Escape);
        auto* sharpener = dynamic_cast<Sharpener3d*>(OpenType(I::Sharpener3d));
        ASSERT_TRUE(sharpener);
        Items()._currentItemType = c.selected;
        EXPECT_EQ(sharpener->CanMix(), c.takes);
        Items()._currentItemType = I::Not;
        CloseOpen();
    }
}

TEST_F(HandleTest, ReopenedWithBothInItTurnsToTheCrankAtHalfASecond) {
    Use(I::Lever1);
    Use(I::PencilBroken1);
    // Stops just short of the half second, so the first scale is still there to be seen before the
    // turn.
    ItemSprite* sharpener = OpenType(I::Sharpener3d, 0.45);
    ASSERT_TRUE(sharpener);
    EXPECT_NEAR(sharpener->_image->transform().LocalScale().x, 1511.0f, 0.5f);
    engine.Advance(1.2);
    EXPECT_NEAR(sharpener->_image->transform().LocalScale().x, 2222.0f, 0.5f);
}

/// A drawer crank on a fixture: the crank's collider off its pivot, the drawer beside it.
class DrawerCrankTest : public CloseUpRoomFixture {
protected:
    // The base set-up runs first because the fixture is hung under the scene's ItemPanel.
    void SetUp() override {
        CloseUpRoomFixture::SetUp();
        root = GameObject::Create("crank_fixture", Object("ItemPanel"));
        root->transform().SetLocalPosition({0, 0, -500});
        // At this scale the crank's collider, 0.1 off the pivot and 0.06 wide, sits 100 units out
        // and is 60 across. A press on it therefore has an arm to turn about.
        root->transform().SetLocalScale(glm::vec3(1000.0f));
        crank = GameObject::Create("crank", root);
        auto* collider = crank->AddComponent<BoxCollider>();
        collider->_center = {0.1f, 0, 0};
        collider->_size = {0.06f, 0.06f, 0.06f};
        drawer = GameObject::Create("drawer", root);
        item = GameObject::Create("item", drawer);
        // Starts disabled, so finding it enabled later proves that the opened drawer released the
        // item.
        item->AddComponent<BoxCollider>()->SetEnabled(false);
    }
    void Run(const std::string& line) {
        ScriptResult r = Script::RunText(Play(), line + "\n", "test");
        ASSERT_TRUE(r.ok) << r.report;
    }
    // The handle component goes on root, and item is a child of drawer, so it travels with it.
    GameObject *root = nullptr, *crank = nullptr, *drawer = nullptr, *item = nullptr;
};

TEST_F(DrawerCrankTest, TheCoffeeMillsDrawerSlidesOutAndNeverBehindItsStart) {
    drawer->transform().SetLocalPosition({0, 0, 0.05f});
    auto* mill = root->AddComponent<CoffeeLeverRotator>();
    mill->lever = crank;
    mill->open = drawer;
    mill->item = item;
    // The component's fields are all filled before any frame runs, so its first update already has
    // its crank, drawer and item.
    engine.Frames(2);
    Run("circle ItemPanel/crank_fixture/crank 90 0.5");  // the wrong way: stays at its start
    EXPECT_NEAR(drawer->transform().LocalPosition().z, 0.05f, 1e-5f);
    Run("circle ItemPanel/crank_fixture/crank -720 2");
    // The mill marks its finished state on the crank's tag; the second crank, tested below, marks
    // it on the root's.
    EXPECT_EQ(crank->tag, "0");
    EXPECT_GT(drawer->transform().LocalPosition().z, 0.075f);
    EXPECT_TRUE(item->GetComponent<BoxCollider>()->Enabled());
}

TEST_F(DrawerCrankTest, TheSecondCranksDrawerComesOutAndIsNotPushedBackPastItsStop) {
    drawer->transform().SetLocalPosition({0, 0, 0.12f});
    auto* handle = root->AddComponent<SpeakerLeverRotator2>();
    handle->needle = crank;
    handle->open = drawer;
    handle->item = item;
    engine.Frames(2);
    Run("circle ItemPanel/crank_fixture/crank 720 2");  // pushes back: stops below 0.1044
    EXPECT_GE(drawer->transform().LocalPosition().z, 0.1f);
    // Goes on from wherever the push back left the drawer, so four clockwise turns must carry it
    // from about 0.1 to beyond 0.17.
    Run("circle ItemPanel/crank_fixture/crank -1440 3");
    EXPECT_EQ(root->tag, "0");
    EXPECT_GT(drawer->transform().LocalPosition().z, 0.17f);
    EXPECT_TRUE(item->GetComponent<BoxCollider>()->Enabled());
}

}  // namespace
}  // namespace veyra::game::test
