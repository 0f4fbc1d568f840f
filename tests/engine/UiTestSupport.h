#pragma once
// Small builders for interface tests: canvases at scale 1 on the headless screen, and
// boxes placed by their lower-left corner in screen pixels.

#include <string>

#include "engine/app/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace veyra::test {

inline GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0, bool raycaster = true,
                              RenderMode mode = RenderMode::ScreenSpaceOverlay, float planeDistance = 100.0f) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<RectTransform>();
    auto* canvas = o->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->renderMode = mode;
    canvas->planeDistance = planeDistance;
    if (raycaster) o->AddComponent<GraphicRaycaster>();
    return o;
}

/// A rect with its lower-left corner at (x, y) of its parent's lower-left corner.
inline GameObject* MakeBox(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return o;
}

/// A box with a flat-colour Image (a raycast target).
inline GameObject* MakeImage(const std::string& name, GameObject* parent, float x, float y, float w, float h,
                             Color colour = Color(1.0f)) {
    GameObject* o = MakeBox(name, parent, x, y, w, h);
    o->AddComponent<Image>()->color = colour;
    return o;
}

/// An engine with the interface installed (the test main resets the screen and input).
struct UiEngine {
    UiEngine() { InstallUi(engine); }
    /// One frame with the pointer at `p`, pressed or not.
    void Pointer(glm::vec2 p, bool down) {
        Input::InjectPointer(p, down);
        engine.Frames(1);
    }
    Engine engine;
};

}  // namespace veyra::test
