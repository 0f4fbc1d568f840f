/*
 * Turns pointer events and typed text into changes of buttons, sliders and input fields, and lays
 * the children of a grid out in cells. A control that gets a pointer event first checks
 * `interactable` and the groups above it, then marks the event used and changes its own state.
 * Slider and InputField send new values through one setter that limits the value, refreshes what
 * is shown and calls the listeners only on a real change. A pointer event merely gives an
 * InputField focus; its `Update` then polls the keyboard until the selection moves elsewhere.
 */
#include <algorithm>
#include <cmath>

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

namespace veyra {

namespace {
/// Calls every listener of a copy of the list (a listener may add listeners).
template <class List, class... Args>
void CallAll(const List& listeners, const Args&... args) {
    auto copy = listeners;
    for (auto& fn : copy)
        if (fn) fn(args...);
}
}  // namespace

// ---- Button ----

bool Button::IsInteractable() const { return interactable && GroupsAllowInteraction(gameObject()); }

void Button::Invoke() {
    CallAll(onClick_);
}

// PointerDown is claimed although only the click does anything: it makes the button the pressed
// object, even when a parent handles PointerDown too. `interactable` plays no part here, so a
// button that is switched off still takes the press instead of passing it to its parents.
bool Button::HandlesPointerEvent(PointerEventType type) const {
    return type == PointerEventType::PointerClick || type == PointerEventType::PointerDown;
}

void Button::OnPointerEvent(PointerEventType type, PointerEventData& data) {
    if (type != PointerEventType::PointerClick || !IsInteractable()) return;
    data.used = true;
    Invoke();
}

// ---- Slider ----

float Slider::Clamped(float v) const {
    // The limits may be given in either order; std::clamp needs lo <= hi.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
    // Equal limits give 0 instead of a division by zero. Reversed limits work as well: min 10, max
    // 0 and value 2.5 give -7.5 / -10 = 0.75.
    return maxValue == minValue ? 0.0f : (value - minValue) / (maxValue - minValue);
}

void Slider::SetValueWithoutNotify(float v) {
    value = Clamped(v);
    UpdateHandle();
}

void Slider::SetValue(float v) {
    // The comparison uses the limited value, so setting 12 on a 0..10 slider that already stands
    // at 10 calls no listener.
    float old = value;
    SetValueWithoutNotify(v);
    if (value == old) return;
    CallAll(onValueChanged_, value);
}

void Slider::UpdateHandle() {
    if (RectTransform* handle = handleRect.Get()) {
        float t = NormalizedValue();
        // Both anchors get the same x, which puts the handle at the fraction t of its parent's
        // width; its vertical anchors stay as they were.
        handle->SetAnchors({t, handle->AnchorMin().y}, {t, handle->AnchorMax().y});
    }
}

void Slider::SetFromPointer(glm::vec2 screenPoint) {
    // The handle's anchors are fractions of its parent, so that parent is the track to measure
    // against. Without a handle the slider's own rect serves.
    RectTransform* track = handleRect ? handleRect->ParentRectTransform() : GetRect(gameObject());
    glm::vec2 local;
    if (!track || !track->ScreenPointToLocalPoint(screenPoint, local)) return;
    UiRect r = track->Rect();
    if (r.width <= 0) return;
    // With a track from x = -100 and 200 wide, a local x of 50 gives t = 0.75, which is 7.5 on a
    // 0..10 slider. Points past the ends stop at the ends.
    float t = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

bool Slider::HandlesPointerEvent(PointerEventType type) const {
    return type == PointerEventType::PointerDown || type == PointerEventType::BeginDrag ||
           type == PointerEventType::Drag;
}

void Slider::OnPointerEvent(PointerEventType, PointerEventData& data) {
    if (!interactable || !GroupsAllowInteraction(gameObject())) return;
    data.used = true;
    SetFromPointer(data.position);
}

void Slider::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(minValue));
    f.Field(VEYRA_FIELD(maxValue));
    f.Field(VEYRA_FIELD(wholeNumbers));
    f.Field(VEYRA_FIELD(interactable));
    f.Field(VEYRA_FIELD(value));
    f.Field(VEYRA_FIELD(handleRect), Binding::Optional);
}

// ---- InputField ----

namespace {
// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter such as
// C3 A9 counts once.
size_t CodePoints(const std::string& s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
// Pops continuation bytes until the lead byte is gone too, so no half character is left behind. An
// empty string stays empty.
void DropLastCodePoint(std::string& s) {
    while (!s.empty()) {
        bool lead = (s.back() & 0xC0) != 0x80;
        s.pop_back();
        if (lead) break;
    }
}
}  // namespace

void InputField::SetText(const std::string& value) {
    std::string next = value;
    while (characterLimit > 0 && CodePoints(next) > static_cast<size_t>(characterLimit)) DropLastCodePoint(next);
    // `Update` comes through here on each focused frame, so unchanged text must not reach the
    // listeners.
    if (next == text) return;
    text = next;
    Show();
    CallAll(onValueChanged_, text);
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) t->text = text;
    if (GameObject* p = placeholder.Get()) p->SetActive(text.empty());
}

void InputField::OnPointerEvent(PointerEventType, PointerEventData& data) {
    if (!interactable || !GroupsAllowInteraction(gameObject())) return;
    data.used = true;
    focused_ = true;
}

void InputField::Update() {
    if (!focused_) return;
    UiSystem* ui = UiSystem::Current();
    // A press elsewhere has changed the selection. Editing ends before the keyboard is read, so
    // text typed in this frame is not added to this field.
    if (ui && ui->Selected() != gameObject()) {
        EndEdit();
        return;
    }
    std::string next = text;
    // Backspace acts before the new text: "abc" with backspace and a typed "d" becomes "abd".
    if (Input::BackspacePressed()) DropLastCodePoint(next);
    next += Input::TypedText();
    SetText(next);
}

void InputField::OnDisable() {
    if (focused_) EndEdit();
}

void InputField::EndEdit() {
    // Cleared before the listeners run, so one that disables this field does not end the edit a
    // second time through `OnDisable`.
    focused_ = false;
    CallAll(onEndEdit_, text);
}

void InputField::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(text));
    f.Field(VEYRA_FIELD(interactable));
    f.Field(VEYRA_FIELD(characterLimit));
    f.Field(VEYRA_FIELD(textComponent), Binding::Optional);
    f.Field(VEYRA_FIELD(placeholder), Binding::Optional);
}

// ---- GridLayoutGroup ----

void GridLayoutGroup::SetLayout() {
    RectTransform* rt = GetRect(gameObject());
    if (!rt) return;
    UiRect r = rt->Rect();
    int columns = constraintCount;
    if (columns <= 0) {
        // n columns have only n - 1 gaps, so one spacing is added before dividing. Width 320,
        // padding 10 + 10, spacing 10 and cells of 90 give 310 / 100, hence 3 columns; a rect that
        // is too narrow still gets one.
        float free = r.width - padding.x - padding.y + spacing.x;
        columns = std::max(1, static_cast<int>(std::floor(free / (cellSize.x + spacing.x))));
    }
    int index = 0;
    for (size_t i = 0; i < gameObject()->ChildCount(); ++i) {
        GameObject* child = gameObject()->Child(i);
        RectTransform* c = GetRect(child);
        // Skipped children do not advance `index`, so they leave no empty cell.
        if (!child->ActiveSelf() || !c) continue;
        int col = index % columns, row = index / columns;
        ++index;
        glm::vec2 pivot = c->Pivot();
        // Both anchors sit at the parent's top left corner, so the size delta is the full size and
        // y runs negative downwards. With 3 columns, cells of 90, spacing and padding of 10 and a
        // centred pivot, index 4 is column 1, row 1 and lands at (155, -155).
        c->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        c->SetSizeDelta(cellSize);
        c->SetAnchoredPosition({padding.x + col * (cellSize.x + spacing.x) + cellSize.x * pivot.x,
                                -(padding.z + row * (cellSize.y + spacing.y) + cellSize.y * (1.0f - pivot.y))});
    }
}

void GridLayoutGroup::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(cellSize));
    f.Field(VEYRA_FIELD(spacing));
    f.Field(VEYRA_FIELD(padding));
    f.Field(VEYRA_FIELD(constraintCount));
}

}  // namespace veyra
