/*
 * Turns pointer input into pixels of a texture and moves the sheet that shows it. Pointer events
 * only set flags; `Update` does the drawing, stamping between the last two pointer positions, and
 * the release stores the result for undo. `OnStarted` must create the texture before `Reset` fills
 * it and starts the undo list. `Show` and `Close` start the slide and fade, and `FinishClose`
 * clears the shared state once they are over.
 */
#include "game/rooms/Memo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/BindWeak.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ActionManager.h"
#include "game/core/CanvasManager.h"
#include "game/core/Common.h"
#include "game/core/DataManager.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"

namespace veyra::game {
namespace {

constexpr const char* kSavedKey = "Memo";

void SetShown(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

void PlayPaper() {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::PAPER, Memo::kPaperVolume);
}

/// The sheet moves to `to` over the slide time.
void Slide(GameObject* sheet, glm::vec3 to) {
    if (sheet) tweens::LocalMove(sheet, to, Memo::kSlideSeconds).SetEase(Ease::InOutSine);
}

}  // namespace

// Clamping comes before scaling, so a channel of 1.2 gives 255 instead of wrapping round in 8
// bits. The sheet's alpha of 0.5 becomes 127.5 and rounds to 128.
Rgba Memo::ToRgba(glm::vec4 c) {
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Searches the world on each call and keeps no pointer, so callers have to test for null.
Memo* Memo::instance() {
    return World::Current().FindFirst<Memo>(true);
}

void Memo::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(m_image));
    f.Field(VEYRA_FIELD(_memo));
    f.Field(VEYRA_FIELD(_circle));
    f.Field(VEYRA_FIELD(_panel));
    f.Field(VEYRA_FIELD(_closeButton));
    f.Field(VEYRA_FIELD(_pencilButton));
    f.Field(VEYRA_FIELD(_eraserButton));
    f.Field(VEYRA_FIELD(_backOneButton));
    f.Field(VEYRA_FIELD(_trashButton));
}

void Memo::OnCreated() {
    Common::AddEventTrigger(_closeButton.Get(), BindWeak(this, &Memo::Close));
    Common::AddEventTrigger(_pencilButton.Get(), BindWeak(this, &Memo::Pencil));
    Common::AddEventTrigger(_eraserButton.Get(), BindWeak(this, &Memo::Eraser));
    Common::AddEventTrigger(_backOneButton.Get(), BindWeak(this, &Memo::BackOne));
    Common::AddEventTrigger(_trashButton.Get(), BindWeak(this, &Memo::Trash));
    if (m_image) {
        auto* trigger = m_image->gameObject()->AddComponent<EventTrigger>();
        // Makes a listener from a member function; the event data is dropped, because `Update`
        // reads the pointer position itself.
        auto on = [self = Ref<Memo>(this)](void (Memo::*method)()) {
            return [self, method](PointerEventData&) {
                if (Memo* memo = self.Get()) (memo->*method)();
            };
        };
        trigger->AddListener(PointerEventType::PointerDown, on(&Memo::OnTouchBegin));
        // Both drag events lead to the same method, which only sets a flag, so the repeated calls
        // during a drag do no harm.
        trigger->AddListener(PointerEventType::BeginDrag, on(&Memo::OnTouchMoved));
        trigger->AddListener(PointerEventType::Drag, on(&Memo::OnTouchMoved));
        trigger->AddListener(PointerEventType::PointerUp, on(&Memo::OnTouchEnd));
    }
}

void Memo::OnStarted() {
    if (!m_image) {
        LogError("Memo: no drawing surface (m_image)");
    } else {
        const RectTransform* rect = GetRect(m_image->gameObject());
        const UiRect r = rect ? rect->Rect() : UiRect{};
        // Fractions of the rect are cut off (640.7 gives 640) and negative sizes become 0. Without
        // `m_image` the texture stays null, and the drawing and undo code tests for that.
        m_texture =
            std::make_shared<Texture>(std::max(0, static_cast<int>(r.width)), std::max(0, static_cast<int>(r.height)));
        m_image->texture = m_texture;
    }
    Reset();
    CanvasGroup* own = gameObject()->GetComponent<CanvasGroup>();
    if (!own) own = gameObject()->AddComponent<CanvasGroup>();
    // Alpha 0 also keeps `Update` from drawing until the fade-in has ended.
    own->alpha = 0.0f;
    // Put away, the sheet waits over the right margin of a canvas wider than 640 units.
    own->blocksRaycasts = false;
    if (CanvasManager::isPhoneX())
        if (RectTransform* panel = GetRect(_panel.Get())) panel->SetSize(kTallPanelSize);
}

void Memo::Reset() {
    if (m_texture) {
        m_texture->Fill(ToRgba(kSheetColor));
        m_texture->Apply();
    }
    _drawList.clear();
    // The copy is taken after the fill, so entry 0 is the blank sheet. Without a texture an empty
    // entry keeps the list at size 1.
    _drawList.push_back(m_texture ? m_texture->TopDownPixels() : std::vector<Rgba>{});
}

// --- opening and closing ---

void Memo::Show() {
    GameController* controller = GameController::instance();
    if (controller) controller->SetIsTouch(true);
    // The store is written only while the value is not yet 1, so later openings cause no save.
    if (DataManager::GetInt(kSavedKey, 0) != 1) {
        DataManager::SetInt(kSavedKey, 1);
        DataManager::Save();
    }
    if (controller) {
        SetShown(controller->GetHeaderPanel(), true);
        controller->Blur(false);
    }
    flg = true;
    Common::TouchBlockWithTime(kOpenBlockSeconds);

    Slide(_memo.Get(), kOpenPosition);
    if (ActionManager* actions = ActionManager::instance()) actions->FadeIn(_memo.Get(), kSlideSeconds);
    // The sheet takes taps from the start of the fade; the touch block above lasts as long as the
    // slide.
    if (CanvasGroup* group = SheetGroup()) group->blocksRaycasts = true;
    PlayPaper();
    if (controller) SetShown(controller->GetFooterPanel(), false);
}

void Memo::Close() {
    Slide(_memo.Get(), kClosedPosition);
    if (ActionManager* actions = ActionManager::instance()) actions->FadeOut(_memo.Get(), kSlideSeconds);
    // The block lasts 0.55 s, 0.05 s longer than the slide and as long as the wait for
    // `FinishClose`.
    Common::TouchBlockWithTime(kCloseSeconds);
    PlayPaper();
    // An item close-up still held by `ItemManager` is made active again as the pad leaves.
    if (ItemManager* items = ItemManager::instance(); items && items->_itemSprite) items->_itemSprite->SetActive(true);
    // A delayed call of no object: the fade-out switches the sheet (and this component) off.
    Tween::DelayedCall(kCloseSeconds, BindWeak(this, &Memo::FinishClose));
}

void Memo::FinishClose() {
    // Ends a stroke that was still under way when the pad closed, so `Update` stops following the
    // pointer.
    _isTouch = false;
    flg = false;
    // The fade-out left the sheet off; it comes back on, still transparent and off screen.
    SetShown(_memo.Get(), true);
    if (CanvasGroup* group = SheetGroup()) group->blocksRaycasts = false;
    if (GameController* controller = GameController::instance()) {
        SetShown(controller->GetFooterPanel(), true);
        controller->SetIsTouch(false);
    }
}

// --- tools and undo ---

namespace {
// Changes x only; y and z stay as the scene set them. An object without a `RectTransform` is moved
// through its plain transform.
void MoveMarker(GameObject* marker, float x) {
    if (!marker) return;
    glm::vec3 p = marker->transform().LocalPosition();
    p.x = x;
    if (RectTransform* rect = GetRect(marker))
        rect->SetLocalPosition(p);
    else
        marker->transform().SetLocalPosition(p);
}
}  // namespace

void Memo::Pencil() {
    m_height = kPencilHeight;
    _color = kPencilColor;
    MoveMarker(_circle.Get(), kPencilMarkerX);
}

void Memo::Eraser() {
    // Only height and colour differ between the tools; `m_width` stays 4 for both.
    m_height = kEraserHeight;
    _color = kSheetColor;
    MoveMarker(_circle.Get(), kEraserMarkerX);
}

void Memo::BackOne() {
    if (_drawList.size() < 2 || !m_texture) {
        Reset();
        return;
    }
    // The last entry equals the sheet as it is now, so the one before it is the state to restore.
    // With blank, A and B in the list, this shows A and drops B; the next call shows the blank
    // sheet. The index relies on the size before `pop_back`.
    m_texture->TopDownPixels() = _drawList[_drawList.size() - 2];
    m_texture->Apply();
    _drawList.pop_back();
}

// --- strokes ---

void Memo::OnTouchBegin() {
    _onTouchBegin = true;
}

void Memo::OnTouchMoved() {
    // A drag counts only after a press on the surface, so one that began elsewhere draws nothing.
    if (_onTouchBegin) _isTouch = true;
}

void Memo::OnTouchEnd() {
    // A tap without a drag never set `_isTouch`, so it adds no undo step. The flag must be read
    // before it is cleared below.
    if (_isTouch && m_texture) _drawList.push_back(m_texture->TopDownPixels());
    _isTouch = false;
    _onTouchBegin = false;
}

glm::vec3 Memo::GetPoint() const {
    const CanvasManager* canvas = World::Current().FindFirst<CanvasManager>(true);
    const float canvasWidth = CanvasManager::CanvasWidthOf(canvas);
    // Half of what the canvas has beyond the design width; subtracting it makes x 0 the left edge
    // of that width. With a canvas of 800 on a screen 1600 wide, the scale is 2 and the margin 80,
    // so mouse x 400 gives 200 - 80 = 120. Mouse x 100 gives -30, which `Stamp` clips.
    const float frameOut = (canvasWidth - CanvasManager::kDesignWidth) / 2.0f;
    const glm::vec2 mouse = Input::MousePosition();
    const float sx = static_cast<float>(Screen::Width()) / canvasWidth;
    const float sy = static_cast<float>(Screen::Height()) / CanvasManager::kDesignHeight;
    return {sx > 0.0f ? mouse.x / sx - frameOut : 0.0f, sy > 0.0f ? mouse.y / sy : 0.0f, 0.0f};
}

CanvasGroup* Memo::SheetGroup() const {
    return _memo ? _memo->GetComponent<CanvasGroup>() : nullptr;
}

void Memo::Stamp(glm::vec3 previous, glm::vec3 current) {
    if (!m_texture) return;
    const glm::vec3 offset = previous - current;
    const float d = glm::length(offset);
    // A pointer at rest has length 0; the zero vector avoids dividing by it.
    const glm::vec3 u = d > 0.00001f ? offset / d : glm::vec3(0.0f);
    const int width = m_texture->Width(), height = m_texture->Height();
    const Rgba colour = ToRgba(_color);
    const int steps = static_cast<int>(d);
    // From previous (10, 20) to current (13, 24) the length is 5, so five stamps run from (13, 24)
    // back to (10.6, 20.8). The previous point is left out because it was the current point of the
    // frame before.
    for (int i = 0; i < steps; ++i) {
        const glm::vec3 at = current + u * static_cast<float>(i);
        for (int n = 0; n < m_height; ++n) {
            // Centres the stamp on the point: at y 24 the pencil covers rows 22 to 25. The eraser
            // there starts at -13.5, so its negative rows are skipped and rows 0 to 60 are
            // painted.
            const int row = static_cast<int>(at.y - m_height * 0.5f + static_cast<float>(n));
            if (row < 0 || row >= height) continue;
            for (int k = 0; k < m_width; ++k) {
                const int column = static_cast<int>(at.x - m_width * 0.5f + static_cast<float>(k));
                if (column >= 0 && column < width) m_texture->SetPixel(column, row, colour);
            }
        }
    }
}

void Memo::Update() {
    const glm::vec3 current = GetPoint();
    const CanvasGroup* group = SheetGroup();
    if (Input::GetMouseButton(0) && _isTouch && group && group->alpha == 1.0f && m_texture) {
        Stamp(m_prevMousePos, current);
        // Applied once after all stamps of the frame, not per stamp.
        m_texture->Apply();
    }
    // Updated in every frame, drawing or not, so a new stroke starts near the finger and is not
    // joined to the end of the last one.
    m_prevMousePos = current;
}

VEYRA_PROCESS_RESET(memo_open_flag) {
    // `flg` is static and belongs to no single `Memo`, so creating a new pad does not clear it.
    Memo::flg = false;
}

}  // namespace veyra::game
