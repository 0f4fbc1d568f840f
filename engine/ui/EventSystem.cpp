/*
 * Follows each finger from press to release and delivers the resulting events to components.
 * `ProcessPointer` runs in the engine's input phase, keeps one PointerEventData per finger between
 * frames and passes it to `Press`, `Move` and `Release`. These take the front-most result of
 * `RaycastAll`, climb the parents with `FindEventHandler` and deliver through `ExecuteEvent`.
 * Handlers may switch off or destroy objects at any moment, so objects are remembered as Refs and
 * looked at again before use.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render3d/BoxCollider.h"
#include "engine/render3d/Raycast.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

namespace veyra {

// ---- handlers ----

void EventTrigger::AddListener(PointerEventType type, Listener listener) {
    entries_.emplace_back(type, std::move(listener));
}

void EventTrigger::RemoveAllListeners() {
    entries_.clear();
}

bool EventTrigger::HandlesPointerEvent(PointerEventType type) const {
    return std::any_of(entries_.begin(), entries_.end(), [type](auto& e) { return e.first == type; });
}

void EventTrigger::OnPointerEvent(PointerEventType type, PointerEventData& data) {
    // Copy: a listener may add listeners (or destroy this object).
    auto entries = entries_;
    // Since the copy is walked, a listener that calls `RemoveAllListeners` does not stop the
    // remaining ones for this event.
    for (auto& [t, fn] : entries)
        if (t == type && fn) fn(data);
}

namespace {
// Collects the enabled handlers in component order; an inactive or dying object has none. The
// result holds raw pointers, so a caller that runs handlers must watch their lifetime itself, as
// `ExecuteEvent` does.
std::vector<PointerHandler*> HandlersOn(GameObject* o, PointerEventType type) {
    std::vector<PointerHandler*> out;
    if (!o || !o->ActiveInHierarchy() || o->IsDestroying()) return out;
    for (auto& c : o->Components()) {
        if (c->IsDestroying() || !c->Enabled()) continue;
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && h->HandlesPointerEvent(type)) out.push_back(h);
    }
    return out;
}
}  // namespace

// The search starts at `o` itself; a null `o` gives null.
GameObject* FindEventHandler(GameObject* o, PointerEventType type) {
    for (; o; o = o->Parent())
        if (!HandlersOn(o, type).empty()) return o;
    return nullptr;
}

// The handlers are collected before any of them runs, and `alive[i]` guards `handlers[i]`, so both
// lists must keep the same order. An earlier handler may destroy a later one or switch the object
// off, hence the test before each call. The result tells whether there were handlers at the start,
// even if some were then skipped.
bool ExecuteEvent(GameObject* o, PointerEventType type, PointerEventData& data) {
    Ref<GameObject> ref(o);
    auto handlers = HandlersOn(o, type);
    std::vector<Ref<Component>> alive;
    for (auto* h : handlers) alive.emplace_back(dynamic_cast<Component*>(h));
    for (size_t i = 0; i < handlers.size(); ++i)
        if (alive[i] && ref && ref->ActiveInHierarchy()) handlers[i]->OnPointerEvent(type, data);
    return !handlers.empty();
}

namespace {
/// Sends to the nearest handler from `o` up; returns it.
GameObject* ExecuteHierarchy(GameObject* o, PointerEventType type, PointerEventData& data) {
    GameObject* handler = FindEventHandler(o, type);
    if (handler) ExecuteEvent(handler, type, data);
    return handler;
}
}  // namespace

// ---- hit tests ----

namespace {
/// Appends the model's colliders under the point, farthest first (the list runs back to front).
void AddColliderHits(GameObject* model, glm::vec2 screenPoint, std::vector<RaycastResult>& hits) {
    auto colliders = model->GetComponentsInChildren<BoxCollider>();
    if (colliders.empty()) return;
    auto found = Physics3D::RaycastAll(View3D::ScreenRay(screenPoint), colliders);
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        GameObject* o = it->gameObject.Get();
        hits.push_back({o, o->name, o->tag, nullptr, 0, true});
    }
}
}  // namespace

// Canvases come front to back but the content of each is visited back to front, so each canvas's
// hits are gathered apart and appended in reverse. A panel with a button drawn over it is
// collected as panel, button and returned as button, panel.
std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) {
    std::vector<RaycastResult> results;
    for (Canvas* canvas : RootCanvasesFrontToBack()) {
        auto* raycaster = canvas->gameObject()->GetComponent<GraphicRaycaster>();
        if (!raycaster || !raycaster->Enabled()) continue;
        std::vector<RaycastResult> hits;  // back to front
        VisitCanvasContent(
            *canvas,
            [&](Graphic& g, float, bool blocked) {
                if (blocked || !g.HitTest(screenPoint)) return;
                GameObject* o = g.gameObject();
                hits.push_back({o, o->name, o->tag, &g, 0, false});
            },
            [&](GameObject* model, float, bool blocked) {
                if (!blocked) AddColliderHits(model, screenPoint, hits);
            });
        results.insert(results.end(), hits.rbegin(), hits.rend());
    }
    std::vector<RaycastResult> world;  // models outside canvases lie behind the interface
    for (GameObject* model : ModelsOutsideCanvases()) AddColliderHits(model, screenPoint, world);
    results.insert(results.end(), world.rbegin(), world.rend());
    // Places are numbered only now, once the canvas and world hits are joined.
    for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
    return results;
}

std::optional<glm::vec2> ScreenCenterOf(GameObject* o) {
    RectTransform* rt = GetRect(o);
    if (!rt) {
        // An object without a rect, such as a part of a 3D model, can still answer with its
        // collider's centre projected to the screen. `o` may be null here, hence the test.
        if (auto* collider = o ? o->GetComponent<BoxCollider>() : nullptr) {
            SyncRectsAbove(o);
            return glm::vec2(View3D::WorldToScreen(collider->WorldCenter()));
        }
        return std::nullopt;
    }
    auto c = rt->WorldCorners();
    // Corners 0 and 2 are opposite, so their mean is the centre even when the rect is rotated.
    return glm::vec2(c[0] + c[2]) * 0.5f;
}

// The front-most hit may be a descendant: a label inside a button does not block that button. A
// point with no hit at all counts as blocked.
bool IsBlockedAt(GameObject* target, glm::vec2 point) {
    auto hits = RaycastAll(point);
    if (hits.empty()) return true;
    for (GameObject* o = hits.front().gameObject.Get(); o; o = o->Parent())
        if (o == target) return false;
    return true;
}

// ---- the pointer state machine ----

namespace {
// Weak, because the hook added by `InstallUi` owns the system; when that hook goes, `Current`
// returns null.
std::weak_ptr<UiSystem> g_current;

/// OnTouchDown or OnTouchUp to every enabled component of `o`.
void SendTouch(GameObject* o, bool down) {
    // The components are copied as Refs first, because a touch callback may change the component
    // list or destroy the object while the loop runs.
    Ref<GameObject> ref(o);
    std::vector<Ref<Component>> components;
    for (auto& c : o->Components()) components.emplace_back(c.get());
    for (auto& c : components) {
        if (!ref || !c || c->IsDestroying() || !c->Enabled()) continue;
        if (down)
            c->OnTouchDown();
        else
            c->OnTouchUp();
    }
}

void SetCurrentRaycast(PointerEventData& p) {
    p.raycastResults = RaycastAll(p.position);
    p.pointerCurrentRaycast = p.raycastResults.empty() ? RaycastResult{} : p.raycastResults.front();
}
}  // namespace

UiSystem* UiSystem::Current() {
    return g_current.lock().get();
}

// The result points into `pointers_`, which `ProcessPointer` replaces, so it must not be kept from
// frame to frame.
const PointerEventData* UiSystem::Pointer(int fingerId) const {
    for (auto& p : pointers_)
        if (p.pointerId == fingerId) return &p;
    return nullptr;
}

void UiSystem::Press(PointerEventData& p) {
    SetCurrentRaycast(p);
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    p.eligibleForClick = true;
    p.dragging = false;
    GameObject* target = p.pointerCurrentRaycast.gameObject.Get();
    if (p.pointerCurrentRaycast.collider && target) {
        p.touchTarget = target;
        SendTouch(target, true);
    }
    p.pointerEnter = ExecuteHierarchy(target, PointerEventType::PointerEnter, p);
    GameObject* pressed = ExecuteHierarchy(target, PointerEventType::PointerDown, p);
    // An object that handles only clicks, such as one with a TapHandler, becomes the pressed
    // object here. Without this, `Release` would have nothing to match its click against.
    if (!pressed) pressed = FindEventHandler(target, PointerEventType::PointerClick);
    p.pointerPress = pressed;
    p.pointerDrag = FindEventHandler(target, PointerEventType::Drag);
    // A handler of BeginDrag alone is used only when nothing up the chain handles Drag.
    if (!p.pointerDrag) p.pointerDrag = FindEventHandler(target, PointerEventType::BeginDrag);
    // Falls back to the bare target, or to null over empty space, so a press on something without
    // handlers still takes the focus from an InputField.
    selected_ = pressed ? pressed : target;
}

void UiSystem::Move(PointerEventData& p) {
    SetCurrentRaycast(p);
    // The finger slid onto another element: the one it left hears PointerExit, the new one
    // PointerEnter.
    GameObject* entered = FindEventHandler(p.pointerCurrentRaycast.gameObject.Get(), PointerEventType::PointerEnter);
    if (entered != p.pointerEnter.Get()) {
        if (GameObject* left = p.pointerEnter.Get()) ExecuteEvent(left, PointerEventType::PointerExit, p);
        // Changed between the two events: during PointerExit `pointerEnter` still names the old
        // object, during PointerEnter the new one.
        p.pointerEnter = entered;
        if (entered) ExecuteEvent(entered, PointerEventType::PointerEnter, p);
    }
    glm::vec2 moved = p.position - p.pressPosition;
    // Squared lengths are compared, which saves a square root. Measured from the press point, a
    // move of (6, 8) gives 100 and is not yet a drag; (8, 8) gives 128 and is. Slow movement
    // therefore adds up over the frames.
    if (!p.dragging && glm::dot(moved, moved) > kDragThreshold * kDragThreshold) {
        p.dragging = true;
        // Only `Press` sets this again, so bringing the finger back to the press point does not
        // restore the click.
        p.eligibleForClick = false;
        if (p.pointerDrag) ExecuteEvent(p.pointerDrag.Get(), PointerEventType::BeginDrag, p);
    }
    // The move that starts a drag gets here as well, so BeginDrag is followed at once by the first
    // Drag.
    if (p.dragging && p.pointerDrag && p.delta != glm::vec2(0.0f))
        ExecuteEvent(p.pointerDrag.Get(), PointerEventType::Drag, p);
}

void UiSystem::Release(PointerEventData& p, bool cancelled) {
    SetCurrentRaycast(p);
    if (GameObject* touched = p.touchTarget.Get()) SendTouch(touched, false);
    p.touchTarget.Reset();
    if (cancelled && p.pointerPress) ExecuteEvent(p.pointerPress.Get(), PointerEventType::Cancel, p);
    if (p.pointerPress) ExecuteEvent(p.pointerPress.Get(), PointerEventType::PointerUp, p);
    // Looked up after PointerUp was sent, so an object switched off by its own PointerUp handler
    // gets no click. Press and release may hit different children, say a label and an icon, as
    // long as both lead up to the same handler.
    GameObject* clickHandler =
        FindEventHandler(p.pointerCurrentRaycast.gameObject.Get(), PointerEventType::PointerClick);
    if (!cancelled && p.eligibleForClick && p.pointerPress && clickHandler == p.pointerPress.Get())
        ExecuteEvent(clickHandler, PointerEventType::PointerClick, p);
    if (p.dragging && p.pointerDrag) ExecuteEvent(p.pointerDrag.Get(), PointerEventType::EndDrag, p);
    if (p.pointerEnter) ExecuteEvent(p.pointerEnter.Get(), PointerEventType::PointerExit, p);
    p.pointerPress.Reset();
    p.pointerDrag.Reset();
    p.pointerEnter.Reset();
    p.dragging = false;
}

void UiSystem::ProcessPointer() {
    std::vector<PointerEventData> next;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](auto& p) { return p.pointerId == t.fingerId; });
        PointerEventData p;
        // A finger not known yet counts as a press whatever its phase. The position must be set
        // before `Press`, which casts its ray from there.
        if (t.phase == TouchPhase::Began || it == pointers_.end()) {
            p.pointerId = t.fingerId;
            p.position = t.position;
            Press(p);
        } else {
            p = std::move(*it);
        }
        // Zero for a new press, so `Move` never follows `Press` in the same frame. A touch that
        // has already ended still goes through both `Press` and `Release`.
        p.delta = t.position - p.position;
        p.position = t.position;
        // A finger at rest casts no new ray: its results stay those of its last press or move,
        // even if the interface changes beneath it.
        if (p.delta != glm::vec2(0.0f)) Move(p);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            Release(p, t.phase == TouchPhase::Canceled);
        else
            next.push_back(std::move(p));
    }
    // Fingers missing from this frame's touches are forgotten without events.
    pointers_ = std::move(next);
}

void InstallUi(Engine& engine) {
    auto system = std::make_shared<UiSystem>();
    g_current = system;
    // The lambda holds the shared_ptr that keeps the system alive; `g_current` alone would not.
    engine.AddHook(Engine::Phase::Input, [system] { system->ProcessPointer(); });
    InstallUiDrawing(engine);
}

}  // namespace veyra
