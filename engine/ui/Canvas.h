#pragma once
/// The root of a tree of interface elements, and how it is placed on the screen.
///
/// A root canvas (one with no canvas above it) covers the screen. Its rect is the canvas
/// size in reference units (`Size()`), its Transform sits at the screen centre scaled by
/// `ScaleFactor()`, so every element below it has world coordinates in screen pixels
/// (origin bottom-left, y up). A canvas nested in another draws and hit-tests as part of
/// its root.
///
/// Front-to-back order across canvases (drawing goes the other way):
///  1. ScreenSpaceOverlay canvases, higher `sortingOrder` first;
///  2. then ScreenSpaceCamera canvases: by their camera, larger `Camera::depth` first (no
///     camera counts as depth 0), then on one depth smaller `planeDistance` first;
///  3. equal keys: the canvas later in the hierarchy first.
/// Within a canvas a later sibling, and a child over its parent, is in front.

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/core/EnumNames.h"

namespace veyra {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };
VEYRA_ENUM_NAMES(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera)

class Canvas : public Component {
    VEYRA_COMPONENT(Canvas)
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// Overlay order; the scene fader uses the largest value (2147483647).
    int sortingOrder = 0;
    /// Camera-space canvases: the camera they face and their distance in front of it.
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;

    /// Screen pixels per reference unit (from a CanvasScaler on the same object, else 1).
    float ScaleFactor() const;
    /// The canvas size in reference units: screen size / scale factor.
    glm::vec2 Size() const;
    /// True when no canvas lies above this one.
    bool IsRootCanvas() const;
    /// The canvas that decides this one's place in the order (itself when root).
    Canvas* RootCanvas();

    /// The root canvas on `o` itself, or null.
    static Canvas* RootCanvasOn(const GameObject* o);

    void Reflect(FieldVisitor& f) override;
};

/// Scales a canvas with the screen: reference resolution 640 x 1385 and a match factor m
/// between width (0) and height (1): scale = 2^lerp(log2(W / 640), log2(H / 1385), m).
class CanvasScaler : public Component {
    VEYRA_COMPONENT(CanvasScaler)
public:
    glm::vec2 referenceResolution{640.0f, 1385.0f};
    float matchWidthOrHeight = 0.0f;

    float ScaleFor(glm::vec2 screen) const;
    void Reflect(FieldVisitor& f) override {
        f.Field(VEYRA_FIELD(referenceResolution));
        f.Field(VEYRA_FIELD(matchWidthOrHeight));
    }
};

/// Lets the canvas on the same object take part in hit tests. A canvas without one (the
/// scene fader's) never catches touches.
class GraphicRaycaster : public Component {
    VEYRA_COMPONENT(GraphicRaycaster)
};

/// Fades and locks a subtree: `alpha` multiplies into every graphic below it (groups
/// multiply down the tree); `blocksRaycasts` off hides the subtree from hit tests;
/// `interactable` off makes buttons, sliders and fields below it ignore input.
class CanvasGroup : public Component {
    VEYRA_COMPONENT(CanvasGroup)
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Reflect(FieldVisitor& f) override {
        f.Field(VEYRA_FIELD(alpha));
        f.Field(VEYRA_FIELD(interactable));
        f.Field(VEYRA_FIELD(blocksRaycasts));
    }
};

/// Whether every enabled CanvasGroup from `o` up lets input through.
bool GroupsAllowInteraction(const GameObject* o);

class Graphic;

/// The active root canvases of the loaded scenes, front-most first.
std::vector<Canvas*> RootCanvasesFrontToBack();

/// Visits the active, enabled graphics of a root canvas in drawing order (back to front),
/// with the product of the CanvasGroup alphas above each and whether a group above it
/// blocks hit tests.
void VisitCanvasGraphics(Canvas& canvas, const std::function<void(Graphic&, float alpha, bool raycastBlocked)>& fn);
/// The same, and each 3D model below the canvas (see engine/render3d/Model.h) at its place
/// in the order, as its root object; nothing below a model root is visited.
void VisitCanvasContent(Canvas& canvas, const std::function<void(Graphic&, float alpha, bool raycastBlocked)>& graphics,
                        const std::function<void(GameObject* model, float alpha, bool raycastBlocked)>& models);
/// The roots of the active models outside every canvas, in hierarchy order.
std::vector<GameObject*> ModelsOutsideCanvases();

}  // namespace veyra
