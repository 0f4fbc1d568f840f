// The memo pad on the real play scenes: opened from the bar, strokes drawn by real presses
// and drags on the sheet, undo, clear, the tools' stamps, the sheet's edges and the close.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RoomsTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/closeups/CloseUpParts.h"
#include "game/core/DataManager.h"
#include "game/rooms/GameManager2.h"
#include "game/rooms/GameManager3.h"
#include "game/rooms/GameManager4.h"
#include "game/rooms/Memo.h"

namespace veyra::game::test {
namespace {

constexpr Rgba kBlank{0, 0, 0, 128};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr const char* kSheet = "MemoCanvas/Memo";
constexpr const char* kSurface = "MemoCanvas/Memo/m_image";

class MemoTest : public RoomsFixture {
protected:
    void OpenFirstRoom() {
        Open("GameScene");
        engine.Advance(2.1);
    }
    /// Taps the bar's memo button and waits until the sheet is in.
    void OpenPad() {
        Play().Tap("ItemCanvas/ItemList/_memoButton");
        engine.Advance(0.6);
    }
    void TapTool(const char* button) { Play().Tap(std::string(kSheet) + "/_panel/" + button); }
    Memo& Pad() { return *Object(kSheet)->GetComponent<Memo>(); }
    std::vector<Rgba>& Pixels() { return Pad().m_texture->TopDownPixels(); }
    Rgba At(int x, int y) { return Pad().m_texture->GetPixel(x, y); }
    /// Pixels that differ from `background`.
    int CountUnlike(Rgba background) {
        int n = 0;
        for (const Rgba& p : Pixels()) n += !(p == background);
        return n;
    }

    // A finger on the screen, through the real input path (sheet pixels are screen pixels
    // on the test screen, 640 x 1385).
    void Down(glm::vec2 p) {
        Input::InjectPointer(p, true);
        engine.Frames(1);
    }
    void MoveTo(glm::vec2 p) { Down(p); }
    void Up(glm::vec2 p) {
        Input::InjectPointer(p, false);
        engine.Frames(1);
    }
    /// Press at the first point, one frame at each further point, a frame held still, release.
    void Stroke(const std::vector<glm::vec2>& points) {
        Down(points.front());
        for (size_t i = 1; i < points.size(); ++i) MoveTo(points[i]);
        MoveTo(points.back());
        Up(points.back());
    }
};

TEST_F(MemoTest, TheBarOpensThePadOverTheFirstRoomAndRecordsItOnce) {
    OpenFirstRoom();
    ASSERT_EQ(Manager()._memo.Get(), Object(kSheet));
    EXPECT_EQ(DataManager::GetInt("Memo", 0), 0);
    EXPECT_FALSE(GetViewerSeams().memoOpen());

    Play().Tap("ItemCanvas/ItemList/_memoButton");
    EXPECT_TRUE(Memo::flg);
    EXPECT_TRUE(Controller().IsTouch());
    EXPECT_TRUE(GetViewerSeams().memoOpen());  // the model viewer and the dials hold still
    EXPECT_FALSE(Shown("FooterCanvas/_footerPanel"));
    EXPECT_TRUE(Shown("HeaderCanvas/_headerPanel"));
    engine.Advance(0.6);
    EXPECT_EQ(Object(kSheet)->transform().LocalPosition(), Memo::kOpenPosition);
    EXPECT_EQ(Pad().SheetGroup()->alpha, 1.0f);

    // "Memo" is saved as 1, in the file too.
    EXPECT_EQ(DataManager::GetInt("Memo", 0), 1);
    std::ifstream file(saves.Path() / "Fernhollow.Veyra.savedata.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"Memo\""), std::string::npos);

    // The sheet has one pixel per unit of its surface, blank, and the pencil is chosen.
    EXPECT_EQ(Pad().m_texture->Width(), 640);
    EXPECT_EQ(Pad().m_texture->Height(), 1385);
    EXPECT_EQ(Pad().m_image->texture, Pad().m_texture);
    EXPECT_EQ(CountUnlike(kBlank), 0);
    EXPECT_EQ(Pad().m_height, Memo::kPencilHeight);
}

TEST_F(MemoTest, AScriptedDragDrawsAlongItsPathAndKeepsOneUndoStep) {
    OpenFirstRoom();
    OpenPad();
    // From the sheet's centre (320, 692.5) to the right, as a play script's drag does it.
    Play().Drag(kSurface, glm::vec2(520.0f, 692.5f));
    for (int x : {322, 400, 500, 519}) EXPECT_EQ(At(x, 692), kWhite) << x;
    for (int x : {300, 530}) EXPECT_EQ(At(x, 692), kBlank) << x;
    EXPECT_EQ(At(400, 700), kBlank);
    EXPECT_EQ(Pad()._drawList.size(), 2u);
}

TEST_F(MemoTest, UndoStepsBackOneStrokeAtATimeDownToTheBlankSheet) {
    OpenFirstRoom();
    OpenPad();
    TapTool("_backOneButton");  // nothing drawn yet: still blank
    EXPECT_EQ(CountUnlike(kBlank), 0);
    ASSERT_EQ(Pad()._drawList.size(), 1u);

    Stroke({{100, 900}, {300, 900}});
    const std::vector<Rgba> first = Pixels();
    Stroke({{100, 500}, {300, 500}});
    ASSERT_NE(Pixels(), first);

    TapTool("_backOneButton");
    EXPECT_EQ(Pixels(), first);  // the second stroke is gone, the first stays
    TapTool("_backOneButton");
    EXPECT_EQ(CountUnlike(kBlank), 0);
    TapTool("_backOneButton");
    EXPECT_EQ(CountUnlike(kBlank), 0);
    EXPECT_EQ(Pad()._drawList.size(), 1u);
}

TEST_F(MemoTest, ClearWipesTheSheetAndItsUndoSteps) {
    OpenFirstRoom();
    OpenPad();
    Stroke({{100, 900}, {300, 900}});
    Stroke({{100, 500}, {300, 500}});
    TapTool("_trashButton");
    EXPECT_EQ(CountUnlike(kBlank), 0);
    EXPECT_EQ(Pad()._drawList.size(), 1u);
    TapTool("_backOneButton");
    EXPECT_EQ(CountUnlike(kBlank), 0);
}

TEST_F(MemoTest, EachFrameStampsOncePerWholeUnitWithTheToolsSize) {
    OpenFirstRoom();
    OpenPad();
    struct Case {
        const char* what;
        const char* tool;
        Rgba background;  ///< what the sheet holds before the measured frame
        float move;       ///< units the finger moves to the right in that frame
        int changed;
    } const cases[] = {
        {"held still", "_pencilButton", kBlank, 0.0f, 0},
        {"less than a unit", "_pencilButton", kBlank, 0.5f, 0},
        {"one unit: one 4 x 4 stamp", "_pencilButton", kBlank, 1.0f, 16},
        {"30 units: 30 stamps, 33 x 4", "_pencilButton", kBlank, 30.0f, 33 * 4},
        {"one unit of eraser: a 4 x 75 strip", "_eraserButton", kWhite, 1.0f, 4 * 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TapTool(c.tool);
        // The drag begins (beyond the drag threshold), then the sheet is set to the background.
        Down({200, 600});
        MoveTo({220, 600});
        Pad().m_texture->Fill(c.background);
        MoveTo({220 + c.move, 600});
        EXPECT_EQ(CountUnlike(c.background), c.changed);
        Up({220 + c.move, 600});
    }
    // The eraser's strip: 4 columns around the finger, 75 rows centred on it.
    EXPECT_EQ(At(219, 600), kBlank);
    EXPECT_EQ(At(222, 600), kBlank);
    EXPECT_EQ(At(223, 600), kWhite);
    EXPECT_EQ(At(220, 562), kBlank);
    EXPECT_EQ(At(220, 636), kBlank);
    EXPECT_EQ(At(220, 561), kWhite);
    EXPECT_EQ(At(220, 637), kWhite);
}

TEST_F(MemoTest, StrokesAtTheEdgesPaintNothingBeyondTheSheet) {
    OpenFirstRoom();
    OpenPad();
    struct Case {
        const char* what;
        const char* tool;
        glm::vec2 from, to;
    } const cases[] = {
        {"right edge", "_pencilButton", {600, 700}, {639.5f, 700}},
        {"top edge", "_pencilButton", {320, 1340}, {320, 1384.5f}},
        {"eraser at the top right corner", "_eraserButton", {600, 1350}, {639.5f, 1384.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TapTool("_trashButton");
        TapTool(c.tool);
        if (std::string(c.tool) == "_eraserButton") Pad().m_texture->Fill(kWhite);
        const Rgba background = Pixels().front() == kWhite ? kWhite : kBlank;
        Stroke({c.from, c.to});
        // Painted up to the edge itself...
        const glm::ivec2 edge(std::min(static_cast<int>(c.to.x), 639), std::min(static_cast<int>(c.to.y), 1384));
        EXPECT_NE(At(edge.x, edge.y), background);
        // ...and nothing wrapped round to the far side or the next row.
        for (int y = 0; y < 1385; ++y) ASSERT_EQ(At(0, y), background) << "left column, row " << y;
        for (int x = 0; x < 640; ++x) ASSERT_EQ(At(x, 0), background) << "bottom row, column " << x;
    }
}

TEST_F(MemoTest, NothingIsDrawnUntilTheSheetIsFullyShown) {
    OpenFirstRoom();
    Play().Tap("ItemCanvas/ItemList/_memoButton");
    // A stroke begun while the sheet slides and fades in, carried on after it is in.
    Down({100, 700});
    for (int x = 120; x <= 300; x += 20) MoveTo({static_cast<float>(x), 700});
    EXPECT_LT(Pad().SheetGroup()->alpha, 1.0f);
    engine.Advance(0.5);
    MoveTo({500, 700});
    Up({500, 700});
    EXPECT_EQ(CountUnlike(kBlank), 0);
    EXPECT_EQ(Pad()._drawList.size(), 1u);

    // A stroke under way stops painting once the sheet is no longer fully shown.
    Down({100, 400});
    MoveTo({200, 400});
    const int painted = CountUnlike(kBlank);
    EXPECT_GT(painted, 0);
    Pad().SheetGroup()->alpha = 0.99f;
    MoveTo({400, 400});
    EXPECT_EQ(CountUnlike(kBlank), painted);
    Up({400, 400});
}

TEST_F(MemoTest, CloseSlidesTheSheetAwayAndClearsTheFlagsAfterItsBlock) {
    OpenFirstRoom();
    OpenPad();
    Stroke({{100, 900}, {300, 900}});
    const std::vector<Rgba> drawing = Pixels();

    Play().Tap(std::string(kSheet) + "/_closeButton");
    engine.Advance(0.52);
    EXPECT_FALSE(Shown(kSheet));  // faded out
    EXPECT_TRUE(Memo::flg);
    EXPECT_TRUE(Controller().IsTouch());
    EXPECT_FALSE(Shown("FooterCanvas/_footerPanel"));
    engine.Advance(0.05);
    EXPECT_FALSE(Memo::flg);
    EXPECT_FALSE(Controller().IsTouch());
    EXPECT_FALSE(GetViewerSeams().memoOpen());
    EXPECT_TRUE(Shown(kSheet));  // on again, transparent, off to the right
    EXPECT_EQ(Pad().SheetGroup()->alpha, 0.0f);
    EXPECT_EQ(Object(kSheet)->transform().LocalPosition(), Memo::kClosedPosition);
    EXPECT_TRUE(Shown("FooterCanvas/_footerPanel"));

    // The room takes taps again, and the drawing is still there when the pad comes back.
    engine.Advance(0.1);
    OpenPad();
    EXPECT_EQ(Pixels(), drawing);
}

TEST_F(MemoTest, OnATallScreenTheToolPanelIsTaller) {
    Device::SetPlatformForTests(DevicePlatform::IPhone);  // 640 x 1385 counts as tall there
    OpenFirstRoom();
    const UiRect panel = GetRect(Object(std::string(kSheet) + "/_panel"))->Rect();
    EXPECT_FLOAT_EQ(panel.width, 640.0f);
    EXPECT_FLOAT_EQ(panel.height, 270.0f);
}

TEST_F(MemoTest, OnAWideScreenThePutAwaySheetLetsTheRoomsMarginTakeTaps) {
    Screen::SetSize(1536, 2048);  // the canvas is 1038.75 units wide: the sheet waits over its right margin
    OpenFirstRoom();
    const glm::vec2 margin(1536 * 0.5f + 400.0f * 2048 / 1385.0f, 1024.0f);
    auto sheetInFront = [&] {
        const std::vector<RaycastResult> hits = RaycastAll(margin);
        return !hits.empty() && hits.front().gameObject->Path().rfind("MemoCanvas", 0) == 0;
    };
    EXPECT_FALSE(sheetInFront());
    OpenPad();
    Play().Drag(kSurface, glm::vec2(900.0f, 1500.0f));  // it draws where the finger goes
    EXPECT_EQ(At(409, 1014), kWhite);
    Play().Tap(std::string(kSheet) + "/_closeButton");
    engine.Advance(0.6);
    EXPECT_FALSE(sheetInFront());
    Screen::Reset();
}

TEST_F(MemoTest, EveryRoomSceneHoldsItsOwnPad) {
    struct Case {
        const char* scene;
        PlaySceneManager* (*manager)();
    } const cases[] = {
        {"GameScene2", [] { return static_cast<PlaySceneManager*>(GameManager2::instance()); }},
        {"GameScene3", [] { return static_cast<PlaySceneManager*>(GameManager3::instance()); }},
        {"GameScene4", [] { return static_cast<PlaySceneManager*>(GameManager4::instance()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Open(c.scene);
        engine.Advance(0.1);
        ASSERT_NE(c.manager(), nullptr);
        ASSERT_EQ(c.manager()->_memo.Get(), Object(kSheet));
        Controller().ShowMemo();
        engine.Advance(0.6);
        EXPECT_TRUE(Memo::flg);
        EXPECT_EQ(Pad().SheetGroup()->alpha, 1.0f);
        // While the pad is open these managers open no view.
        GameObject* view = GameObject::Create("Probe", Object("UICanvas"));
        c.manager()->ShowSprite(view);
        EXPECT_EQ(c.manager()->_count, 0);
        EXPECT_FALSE(view->ActiveSelf());
        Pad().Close();
        engine.Advance(0.6);
        EXPECT_FALSE(Memo::flg);
    }
}

}  // namespace
}  // namespace veyra::game::test
