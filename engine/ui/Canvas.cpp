/*
 * Works out canvas scale and root, and walks the object tree for the rest of the interface code.
 * Root canvases are collected in hierarchy order and then sorted front to back, while the graphics
 * inside one canvas are visited back to front. The walks skip inactive subtrees and treat a model
 * object as a single item.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render3d/Model.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace veyra {

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
    // Sizes of zero or below have no usable ratio or logarithm, so they fall back to scale 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    // Blending logarithms makes opposite ratios cancel: twice the reference width and half its
    // height at match 0.5 give 2^0 = 1, where a plain average would give 1.25.
    return std::exp2(logW + (logH - logW) * matchWidthOrHeight);
}

float Canvas::ScaleFactor() const {
    auto* scaler = gameObject()->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->Enabled()) return 1.0f;
    return scaler->ScaleFor({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
}

glm::vec2 Canvas::Size() const {
    // A screen 1280 pixels wide at scale 2 is 640 units wide.
    return glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) / ScaleFactor();
}

bool Canvas::IsRootCanvas() const {
    for (GameObject* p = gameObject()->Parent(); p; p = p->Parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (GameObject* p = gameObject()->Parent(); p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

Canvas* Canvas::RootCanvasOn(const GameObject* o) {
    auto* c = o ? o->GetComponent<Canvas>() : nullptr;
    return c && c->IsRootCanvas() ? c : nullptr;
}

void Canvas::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(renderMode));
    f.Field(VEYRA_FIELD(sortingOrder));
    f.Field(VEYRA_FIELD(worldCamera), Binding::Optional);
    f.Field(VEYRA_FIELD(planeDistance));
}

// Starts with the groups on `o` itself; a null `o` is allowed through.
bool GroupsAllowInteraction(const GameObject* o) {
    for (; o; o = o->Parent())
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->interactable) return false;
    return true;
}

namespace {
void CollectRootCanvases(GameObject* o, std::vector<Canvas*>& out) {
    if (!o->ActiveInHierarchy()) return;
    if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) {
        out.push_back(c);
        return;  // canvases below belong to this one
    }
    // Reached also below a disabled canvas, so an enabled canvas further down can still be listed.
    for (size_t i = 0; i < o->ChildCount(); ++i) CollectRootCanvases(o->Child(i), out);
}

// `alpha` and `blocked` are passed by value, so a group affects its own object and what lies below
// it but not its siblings. Nested groups of 0.5 and 0.5 give 0.25, and once `blocked` is true no
// deeper group can clear it.
void VisitGraphics(GameObject* o, float alpha, bool blocked, const std::function<void(Graphic&, float, bool)>& fn,
                   const std::function<void(GameObject*, float, bool)>* models) {
    if (!o->ActiveInHierarchy() || o->IsDestroying()) return;
    for (auto* g : o->GetComponents<CanvasGroup>()) {
        if (!g->Enabled()) continue;
        alpha *= g->alpha;
        blocked = blocked || !g->blocksRaycasts;
    }
    // Handled after the groups, so the model gets their alpha and blocking too. The return applies
    // even without a `models` callback, which keeps graphics below a model out of both kinds of
    // visit.
    if (IsModelObject(o)) {  // the whole model is one piece at this place
        SyncRectsAbove(o);
        if (models && *models) (*models)(o, alpha, blocked);
        return;
    }
    // An object's own graphics come before its children, and children go in sibling order, so
    // later visits draw on top.
    for (auto* graphic : o->GetComponents<Graphic>())
        if (graphic->Enabled()) fn(*graphic, alpha, blocked);
    for (size_t i = 0; i < o->ChildCount(); ++i) VisitGraphics(o->Child(i), alpha, blocked, fn, models);
}

void CollectWorldModels(GameObject* o, std::vector<GameObject*>& out) {
    if (!o->ActiveInHierarchy() || o->IsDestroying()) return;
    // Only an enabled canvas claims the models below it; under a disabled one they still count as
    // outside.
    if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) return;
    if (IsModelObject(o)) {
        out.push_back(o);
        return;
    }
    for (size_t i = 0; i < o->ChildCount(); ++i) CollectWorldModels(o->Child(i), out);
}
}  // namespace

std::vector<Canvas*> RootCanvasesFrontToBack() {
    std::vector<Canvas*> canvases;
    World::Current().ForEachRoot([&](GameObject* root) { CollectRootCanvases(root, canvases); });
    // Later in the hierarchy is in front on equal keys: reverse, then a stable sort.
    std::reverse(canvases.begin(), canvases.end());
    // With equal keys, canvases found as A, B are reversed to B, A and the stable sort keeps that,
    // so B is in front. The keys are compared one at a time, and `sortingOrder` decides only
    // between two overlay canvases.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->renderMode != b->renderMode) return a->renderMode == RenderMode::ScreenSpaceOverlay;
        if (a->renderMode == RenderMode::ScreenSpaceOverlay) return a->sortingOrder > b->sortingOrder;
        const float depthA = a->worldCamera ? a->worldCamera->depth : 0.0f;
        const float depthB = b->worldCamera ? b->worldCamera->depth : 0.0f;
        if (depthA != depthB) return depthA > depthB;
        return a->planeDistance < b->planeDistance;
    });
    return canvases;
}

void VisitCanvasGraphics(Canvas& canvas, const std::function<void(Graphic&, float, bool)>& fn) {
    // Starts at full alpha and unblocked, so groups on objects above the canvas are not counted.
    VisitGraphics(canvas.gameObject(), 1.0f, false, fn, nullptr);
}

void VisitCanvasContent(Canvas& canvas, const std::function<void(Graphic&, float, bool)>& graphics,
                        const std::function<void(GameObject*, float, bool)>& models) {
    VisitGraphics(canvas.gameObject(), 1.0f, false, graphics, &models);
}

std::vector<GameObject*> ModelsOutsideCanvases() {
    std::vector<GameObject*> models;
    World::Current().ForEachRoot([&](GameObject* root) { CollectWorldModels(root, models); });
    return models;
}

}  // namespace veyra
