// Common helpers: touch blocks on the scene's canvases, taps dropped during a scene fade,
// and pictures loaded by key.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Common.h"
#include "game/core/DataManager.h"
#include "game/core/FadeManager.h"
#include "game/core/ItemManager.h"
#include "support/TempDir.h"

namespace veyra::game {
namespace {

// Drives the helpers of Common inside a live Engine and checks what they leave in the scene. A
// test replaces the active scene, calls a helper, then steps the engine with Frames or Advance,
// because blocks and pictures turn up in a later frame than the call. The block tests compare the
// objects under each canvas with Common::touchBlockCount, which is kept apart from them and can
// outlive them. That count and FadeManager::isFading are static, so a test that changes the flag
// has to put it back for the next one.
struct CommonTest : ::testing::Test {
    CommonTest() { SetPrivateFolder(saveDir.Path()); }
    void EnterScene(const std::string& name, std::initializer_list<const char*> canvases) {
        engine.world().ReplaceActiveScene(engine.world().NewStagedScene(name));
        for (const char* c : canvases) GameObject::Create(c);
    }
    // Counts live blocks only: one already being destroyed can still hang under its parent. A
    // canvas that is not in the scene gives 0, since the loop condition tests the pointer first.
    static int Blocks(const char* canvas) {
        GameObject* o = World::Current().Find(canvas);
        int n = 0;
        for (size_t i = 0; o && i < o->ChildCount(); ++i) n += o->Child(i)->name == "TouchBlock2" && !o->Child(i)->IsDestroying();
        return n;
    }

    // Declared before the engine, so it is destroyed after it and the folder outlasts whatever the
    // engine still does on shutdown.
    veyra::test::TempDir saveDir;
    Engine engine;
    LogCapture log;
};

TEST_F(CommonTest, TouchBlockGoesUnderTheCanvasesOfTheScene) {
    struct Case {
        const char* scene;
        // Expected number of blocks under TopCanvas, UICanvas and Canvas, in that order.
        int top, ui, plain;
    } const cases[] = {
        {"GameScene9", 1, 1, 0}, {"GameScene", 1, 1, 0},  {"MiniGameScene", 1, 1, 0},
        {"TutorialScene", 1, 1, 0}, {"ClearScene", 0, 0, 1}, {"TitleScene", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // All three canvases exist in each case, so the scene's name alone decides where the
        // blocks go.
        EnterScene(c.scene, {"TopCanvas", "UICanvas", "Canvas"});
        Common::TouchBlockWithTime(0.5f);
        EXPECT_EQ(Common::touchBlockCount, 0);  // nothing until the template has loaded
        engine.Frames(1);
        EXPECT_EQ(Blocks("TopCanvas"), c.top);
        EXPECT_EQ(Blocks("UICanvas"), c.ui);
        EXPECT_EQ(Blocks("Canvas"), c.plain);
        // The count goes up per block, not per call: one call in GameScene gives 1 + 1 + 0 = 2, in
        // ClearScene 0 + 0 + 1 = 1.
        EXPECT_EQ(Common::touchBlockCount, c.top + c.ui + c.plain);
        engine.Advance(0.55);
        EXPECT_EQ(Blocks("TopCanvas") + Blocks("UICanvas") + Blocks("Canvas"), 0);
        EXPECT_EQ(Common::touchBlockCount, 0);
    }
}

TEST_F(CommonTest, TouchBlockCoversTheScreenAndSwallowsTaps) {
    EnterScene("ClearScene", {"Canvas"});
    GameObject* canvas = World::Current().Find("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    // EnterScene makes bare objects, so the parts that raycasting works with are added here by
    // hand.
    canvas->AddComponent<GraphicRaycaster>();
    Common::TouchBlockWithTime(1.0f);
    engine.Frames(1);
    GameObject* block = canvas->FindChild("TouchBlock2");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->transform().LocalPosition(), glm::vec3(0.0f, 0.0f, -1500.0f));
    EXPECT_EQ(block->transform().LocalScale(), glm::vec3(2.0f));
    // Two points just inside opposite corners: a block that covered only the middle of the screen
    // would miss them.
    for (glm::vec2 corner : {glm::vec2(2.0f, 2.0f), glm::vec2(638.0f, 1383.0f)}) {
        auto hits = RaycastAll(corner);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().gameObject.Get(), block);
    }
}

// UICanvas is left out on purpose. The final count of 0 shows that the absent canvas added nothing
// that would never be taken off again.
TEST_F(CommonTest, OverlappingBlocksEndWithTheLongestAndMissingCanvasesAreSkipped) {
    EnterScene("GameScene", {"TopCanvas"});
    Common::TouchBlockWithTime(1.0f);
    Common::TouchBlockWithTime(0.4f);
    engine.Frames(1);
    EXPECT_EQ(Blocks("TopCanvas"), 2);
    // 0.45 s is past the 0.4 s block but not the 1.0 s one, so one remains; the next 0.6 s brings
    // the total to 1.05 s and ends that too.
    engine.Advance(0.45);
    EXPECT_EQ(Blocks("TopCanvas"), 1);
    engine.Advance(0.6);
    EXPECT_EQ(Blocks("TopCanvas"), 0);
    EXPECT_EQ(Common::touchBlockCount, 0);
}

TEST_F(CommonTest, SceneChangeTakesTheBlocksAndTheCountStillRunsDown) {
    EnterScene("GameScene", {"TopCanvas", "UICanvas"});
    Common::TouchBlockWithTime(1.0f);
    engine.Frames(1);
    EnterScene("ClearScene", {"Canvas"});
    // Still the two blocks of the old scene, although their objects went with it. The countdown
    // does not depend on them and reaches 0 once the 1.0 s have passed.
    EXPECT_EQ(Common::touchBlockCount, 2);
    engine.Advance(1.1);
    EXPECT_EQ(Common::touchBlockCount, 0);
}

TEST_F(CommonTest, LongBlocksHideTheOpenCloseUpsCaption) {
    ItemManager* items = GameObject::Create("Items")->AddComponent<ItemManager>();
    GameObject* closeUp = GameObject::Create("ItemSprite");
    GameObject* caption = GameObject::Create("CloseText", closeUp);
    GameObject* blur = GameObject::Create("frame_blur", GameObject::Create("frame", closeUp));
    items->_itemSprite = closeUp;

    // 2.0 s leaves the caption alone and 2.5 s hides it, so the limit lies between them. No frame
    // runs in between: the hiding happens within the call itself.
    Common::TouchBlockWithTime(2.0f);
    EXPECT_TRUE(caption->ActiveSelf());
    EXPECT_TRUE(blur->ActiveSelf());
    Common::TouchBlockWithTime(2.5f);
    EXPECT_FALSE(caption->ActiveSelf());
    EXPECT_FALSE(blur->ActiveSelf());
}

TEST_F(CommonTest, EventTriggersStackAndDropTapsWhileFading) {
    GameObject* button = GameObject::Create("button");
    int first = 0, second = 0, downs = 0;
    Common::AddEventTrigger(button, [&] { ++first; });
    Common::AddEventTrigger(button, [&] { ++second; }, PointerEventType::PointerClick);
    Common::AddEventTrigger(button, [&] { ++downs; }, PointerEventType::PointerDown);
    // Each call adds an EventTrigger of its own instead of replacing the last one, which is why
    // both click handlers run below.
    EXPECT_EQ(button->GetComponents<EventTrigger>().size(), 3u);

    PointerEventData data;
    ExecuteEvent(button, PointerEventType::PointerClick, data);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(downs, 0);

    FadeManager::isFading = true;
    ExecuteEvent(button, PointerEventType::PointerClick, data);
    ExecuteEvent(button, PointerEventType::PointerDown, data);
    // Cleared before the frames run, so a tap that had been queued during the fade would now get
    // its chance and show up in the counts.
    FadeManager::isFading = false;
    engine.Frames(2);
    EXPECT_EQ(first, 1);  // dropped, not replayed later
    EXPECT_EQ(downs, 0);
    ExecuteEvent(button, PointerEventType::PointerClick, data);
    EXPECT_EQ(first, 2);
}

TEST_F(CommonTest, LoadTextureFillsTheImageThenCallsBack) {
    Image* image = GameObject::Create("slot")->AddComponent<Image>();
    GameObject* calledWith = nullptr;
    Common::LoadTexture("Battery", image->gameObject(), [&](GameObject* target) { calledWith = target; });
    // The call only starts the load; the sprite is filled in during the next frame.
    EXPECT_EQ(image->sprite, nullptr);
    engine.Frames(1);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->spriteKey, "Battery");
    EXPECT_EQ(calledWith, image->gameObject());

    // Kept for comparison: a failed load must leave the old picture in place, not clear it.
    auto before = image->sprite;
    bool called = false;
    Common::LoadTexture("NoSuchPicture", image->gameObject(), [&](GameObject*) { called = true; });
    // This key does load, but the target has no Image. That is passed over without a sprite error,
    // so the count below stays at 1, from the unknown key alone.
    Common::LoadTexture("Battery", GameObject::Create("no image"));
    engine.Frames(1);
    EXPECT_FALSE(called);
    EXPECT_EQ(image->sprite, before);
    EXPECT_TRUE(log.Contains("Failed to load sprite from address!!!!!: NoSuchPicture. Error: ", LogKind::Error));
    EXPECT_EQ(log.Count("Failed to load sprite"), 1);
}

}  // namespace
}  // namespace veyra::game
