/*
 * Derives a rectangle from anchors, pivot and sizeDelta, and keeps the Transform's local position
 * in step with it. Sizes come from the fields alone, by recursion through the parents up to a root
 * canvas, so Rect() needs no Sync. Positions go through Sync, which first adopts a direct
 * Transform write and then writes the derived position back. Setters therefore sync before and
 * after their change, and world-space queries sync the whole chain of ancestors first.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace veyra {

void RectTransform::OnCreated() { Sync(); }

RectTransform* RectTransform::ParentRectTransform() const {
    return GetRect(gameObject()->Parent());
}

UiRect RectTransform::ParentRect() const {
    // Only the direct parent counts. Without a RectTransform there, the result is a zero rect at
    // the origin, so anchors add nothing and sizeDelta alone is the size.
    if (RectTransform* p = ParentRectTransform()) return p->Rect();
    return {};
}

UiRect RectTransform::Rect() const {
    glm::vec2 size = sizeDelta;
    if (Canvas* canvas = Canvas::RootCanvasOn(gameObject())) {
        size = canvas->Size();
    } else {
        // Anchors 0 to 1 in a parent 800 wide with sizeDelta -20 give a width of 780; with pivot
        // 0.5 the rect then starts at x = -390.
        size += ParentRect().Size() * (anchorMax - anchorMin);
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    UiRect parent = ParentRect();
    glm::vec2 anchor = glm::mix(anchorMin, anchorMax, pivot);
    return parent.Min() + parent.Size() * anchor;
}

void RectTransform::Sync() const {
    Transform& t = transform();
    if (Canvas* canvas = Canvas::RootCanvasOn(gameObject())) {
        // A root canvas covers the screen: centre of the screen, scaled to pixels.
        float s = canvas->ScaleFactor();
        // Only z survives on a root canvas; x, y and scale are overwritten at each sync.
        glm::vec3 p = t.LocalPosition();
        t.SetLocalPosition({Screen::Width() * 0.5f, Screen::Height() * 0.5f, p.z});
        t.SetLocalScale({s, s, s});
        return;
    }
    glm::vec3 local = t.LocalPosition();
    glm::vec2 xy(local.x, local.y);
    glm::vec2 reference = AnchorReference();
    // A position that differs from the last one written here came from outside. Before the first
    // write there is nothing to compare with, so a nonzero position counts as set on purpose and
    // zero as unset. With reference -400, a tween to -350 makes anchoredPosition 50.
    bool adopt = written ? xy != lastWritten : xy != glm::vec2(0.0f);
    if (adopt) anchoredPosition = xy - reference;
    glm::vec2 derived = reference + anchoredPosition;
    t.SetLocalPosition({derived.x, derived.y, local.z});
    lastWritten = derived;
    written = true;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    Sync();
    return anchoredPosition;
}

void RectTransform::SetAnchorMin(glm::vec2 v) { SetAnchors(v, anchorMax); }
void RectTransform::SetAnchorMax(glm::vec2 v) { SetAnchors(anchorMin, v); }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Change([&] {
        anchorMin = min;
        anchorMax = max;
    });
}

void RectTransform::SetPivot(glm::vec2 v) { Change([&] { pivot = v; }); }
void RectTransform::SetAnchoredPosition(glm::vec2 v) { Change([&] { anchoredPosition = v; }); }
void RectTransform::SetSizeDelta(glm::vec2 v) { Change([&] { sizeDelta = v; }); }

void RectTransform::SetSize(glm::vec2 size) {
    SetSizeDelta(size - ParentRect().Size() * (anchorMax - anchorMin));
}

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta * (glm::vec2(1.0f) - pivot); }

void RectTransform::SetOffsetMin(glm::vec2 v) {
    // OffsetMin() syncs, so anchoredPosition is current below. With size 100, pivot 0.5 and
    // position 0, moving the lower-left offset from -50 to -30 gives size 80 and position 10; the
    // upper-right offset stays at 50.
    glm::vec2 offset = v - OffsetMin();
    sizeDelta -= offset;
    SetAnchoredPosition(anchoredPosition + offset * (glm::vec2(1.0f) - pivot));
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    glm::vec2 offset = v - OffsetMax();
    sizeDelta += offset;
    SetAnchoredPosition(anchoredPosition + offset * pivot);
}

glm::vec3 RectTransform::LocalPosition() const {
    Sync();
    return transform().LocalPosition();
}

void RectTransform::SetLocalPosition(glm::vec3 p) {
    Sync();
    anchoredPosition = glm::vec2(p) - AnchorReference();
    glm::vec3 local = transform().LocalPosition();
    // Writes back the old x and y with the new z. Putting p.x and p.y here would look like a
    // direct write to the next Sync.
    transform().SetLocalPosition({local.x, local.y, p.z});
    Sync();
}

float RectTransform::ZRotation() const { return transform().LocalEulerAngles().z; }

void RectTransform::SetZRotation(float degrees) {
    glm::vec3 e = transform().LocalEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, degrees});
}

glm::mat4 RectTransform::LocalToWorld() const {
    // Parents first: their local positions follow their own rects.
    std::vector<const RectTransform*> chain;
    // Plain objects in between are passed over, so rects above them are synced too.
    for (const GameObject* o = gameObject(); o; o = o->Parent())
        if (const RectTransform* rt = GetRect(o)) chain.push_back(rt);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
    return transform().WorldMatrix();
}

void SyncRectsAbove(const GameObject* o) {
    for (const GameObject* p = o ? o->Parent() : nullptr; p; p = p->Parent())
        if (const RectTransform* rt = GetRect(p)) {
            // The nearest rect is enough, as it brings everything above it up to date.
            rt->LocalToWorld();  // syncs its own chain
            return;
        }
}

glm::vec3 RectTransform::WorldPosition() const { return glm::vec3(LocalToWorld()[3]); }

void RectTransform::SetWorldPosition(glm::vec3 p) {
    // Ancestors must be current before the world position is turned into a local one; the final
    // Sync then adopts the result into anchoredPosition.
    LocalToWorld();
    transform().SetPosition(p);
    Sync();
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    glm::mat4 m = LocalToWorld();
    UiRect r = Rect();
    auto corner = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {corner(r.x, r.y), corner(r.x, r.y + r.height), corner(r.x + r.width, r.y + r.height),
            corner(r.x + r.width, r.y)};
}

UiRect RectTransform::ScreenRect() const {
    auto c = WorldCorners();
    glm::vec2 lo(c[0]), hi(c[0]);
    // Needs all four corners, since under rotation any of them can be the extreme one.
    for (auto& p : c) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screenPoint, glm::vec2& local) const {
    glm::mat4 m = LocalToWorld();
    // Uses only the x and y axes of the matrix, ignoring depth. When they collapse, `local` is
    // left unwritten, so callers must check the result first.
    glm::mat2 a{glm::vec2(m[0]), glm::vec2(m[1])};
    float det = glm::determinant(a);
    if (std::abs(det) < 1e-12f) return false;
    local = glm::inverse(a) * (screenPoint - glm::vec2(m[3]));
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    glm::vec2 local;
    return ScreenPointToLocalPoint(screenPoint, local) && Rect().Contains(local);
}

void RectTransform::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(anchorMin));
    f.Field(VEYRA_FIELD(anchorMax));
    f.Field(VEYRA_FIELD(pivot));
    f.Field(VEYRA_FIELD(anchoredPosition));
    f.Field(VEYRA_FIELD(sizeDelta));
}

}  // namespace veyra
