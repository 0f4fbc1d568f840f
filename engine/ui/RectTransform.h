#pragma once
/// The rectangle of a 2D interface element, laid out against its parent's rectangle.
///
/// Source of truth: `anchorMin`, `anchorMax`, `pivot`, `anchoredPosition` and `sizeDelta`.
/// The object's Transform local position (x, y) is derived from them and the parent rect:
///
///     local.xy = parentRect.min + parentRect.size * lerp(anchorMin, anchorMax, pivot)
///                + anchoredPosition
///
/// (z is left alone). It is written back whenever a field is set and on every read
/// through this class. A direct write to the Transform's local position (a tween of
/// `transform().SetLocalPosition`) is adopted at the next read: anchoredPosition follows it.
/// Scale and z rotation live on the Transform as usual.
///
/// Units: a canvas's root rect is the canvas size in reference units; its Transform maps
/// those to screen pixels (origin bottom-left, y up), so world positions of interface
/// elements are screen pixels.

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace veyra {

class Canvas;

/// An axis-aligned rectangle: position of its lower-left corner and size.
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    glm::vec2 Size() const { return {width, height}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const UiRect&) const = default;
};

class RectTransform : public Component {
    VEYRA_COMPONENT(RectTransform)
public:
    glm::vec2 AnchorMin() const { return anchorMin; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    glm::vec2 Pivot() const { return pivot; }
    glm::vec2 AnchoredPosition() const;
    glm::vec2 SizeDelta() const { return sizeDelta; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    /// Both anchors at once (a point when equal, a stretch otherwise).
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    /// Moves the pivot keeping anchoredPosition (the rect moves, as in the editor's raw mode).
    void SetPivot(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    /// Width and height at once, from the current anchors (sizeDelta = size - stretch).
    void SetSize(glm::vec2 size);

    /// Lower-left corner relative to the lower-left anchor, and upper-right corner relative
    /// to the upper-right anchor. Setting one keeps the other corner in place.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);

    /// The Transform's local position with x, y derived as above (z as stored).
    glm::vec3 LocalPosition() const;
    /// Sets anchoredPosition so the element sits at `p` in its parent's space; keeps z.
    void SetLocalPosition(glm::vec3 p);
    glm::vec3 LocalScale() const { return const_cast<RectTransform*>(this)->transform().LocalScale(); }
    void SetLocalScale(glm::vec3 s) { transform().SetLocalScale(s); }
    /// Rotation about the screen axis, in degrees (counter-clockwise).
    float ZRotation() const;
    void SetZRotation(float degrees);

    /// World position of the pivot (screen pixels for elements of a canvas).
    glm::vec3 WorldPosition() const;
    void SetWorldPosition(glm::vec3 p);

    /// The rect in this element's own units, relative to its pivot.
    UiRect Rect() const;
    /// The rect of its parent: the parent's RectTransform rect, or the canvas/screen size
    /// when there is none.
    UiRect ParentRect() const;
    /// Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    /// The screen-aligned box around the world corners, in pixels.
    UiRect ScreenRect() const;
    /// Converts a screen point (pixels, origin bottom-left) to this element's local units
    /// (pivot at the origin). False when the element's matrix can't be inverted (zero scale).
    bool ScreenPointToLocalPoint(glm::vec2 screenPoint, glm::vec2& local) const;
    /// True when the screen point falls inside `Rect()` (rotation and scale honoured).
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    /// Local-to-world (= local-to-screen) matrix.
    glm::mat4 LocalToWorld() const;

    /// The parent's RectTransform, or null.
    RectTransform* ParentRectTransform() const;

    void OnCreated() override;
    void Reflect(FieldVisitor& f) override;

private:
    /// Writes the derived local position into the Transform, adopting a direct write first.
    void Sync() const;
    glm::vec2 AnchorReference() const;
    /// Adopts any direct Transform write, applies `set`, and lays out again.
    template <class F>
    void Change(F&& set) {
        Sync();
        set();
        Sync();
    }

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    mutable glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
    mutable glm::vec2 lastWritten{0.0f};  ///< local x, y as last written by Sync
    mutable bool written = false;
};

/// The RectTransform of `o`, or null.
inline RectTransform* GetRect(const GameObject* o) { return o ? o->GetComponent<RectTransform>() : nullptr; }
/// Brings the transforms of every RectTransform above `o` up to date with their rects, so
/// that a plain (3D) object below them has its world matrix right.
void SyncRectsAbove(const GameObject* o);

}  // namespace veyra
