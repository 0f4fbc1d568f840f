/*
 * Runs timed opacity changes on interface objects and 3D objects. Each fade sets its starting
 * alpha, starts a tween linked to the object and leaves the rest to the completion callback, which
 * switches the object off after a fade-out. Blinks are looping sequences kept in
 * `blinkingSequences_` by instance id, and that map decides whether a new blink may start.
 */
#include "game/core/ActionManager.h"

#include <algorithm>

#include "engine/ui/UiTweens.h"
#include "engine/log/Log.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Outline3D.h"
#include "engine/time/Time.h"
#include "engine/tween/FadeValue.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace veyra::game {
namespace {

/// A tween of a CanvasGroup's alpha, linked to its object as well.
Tween GroupAlphaTo(CanvasGroup& group, float alpha, float duration) {
    return tweens::Fade(&group, alpha, duration).SetLink(group.gameObject());
}

/// A tween of the alpha of one of the renderer's own materials; the colour channels stay.
Tween MaterialAlphaTo(MeshRenderer& renderer, size_t slot, float alpha, float duration) {
    // The tween keeps a ref and looks the material up on every step, so a renderer that has gone
    // reads as alpha 0 and is not written.
    Ref<MeshRenderer> ref(&renderer);
    return Tween::To<float>(
               [ref, slot] {
                   Material* m = ref ? ref->GetMaterial(slot) : nullptr;
                   return m ? m->color.a : 0.0f;
               },
               [ref, slot](float a) {
                   if (Material* m = ref ? ref->GetMaterial(slot) : nullptr) m->color.a = a;
               },
               alpha, duration)
        .SetLink(renderer.gameObject());
}

/// The renderer's own first material, or null after logging why there is none.
Material* FirstMaterial(GameObject& target, MeshRenderer*& renderer) {
    renderer = target.GetComponent<MeshRenderer>();
    if (!renderer) {
        LogError("Renderer not found on the object");
        return nullptr;
    }
    Material* material = renderer->GetMaterial(0);
    if (!material) LogError("Material not found on the renderer");
    return material;
}

void SwitchOff(const Ref<GameObject>& target) {
    if (target) target->SetActive(false);
}

}  // namespace

CanvasGroup& ActionManager::GroupOf(GameObject& target) {
    if (auto* group = target.GetComponent<CanvasGroup>()) return *group;
    return *target.AddComponent<CanvasGroup>();
}

void ActionManager::FadeIn(GameObject* target, float duration, Action action) {
    if (!target) return;
    CanvasGroup& group = GroupOf(*target);
    // Opacity drops to 0 before the object is switched on, so it does not flash at its old
    // opacity.
    group.alpha = 0.0f;
    target->SetActive(true);
    GroupAlphaTo(group, 1.0f, duration).OnComplete([action = std::move(action)] {
        if (action) action();
    });
}

void ActionManager::FadeOut(GameObject* target, float duration, Action action) {
    if (!target) return;
    CanvasGroup& group = GroupOf(*target);
    group.alpha = 1.0f;
    // The ref is tested again after `action`, which may itself have destroyed the object.
    GroupAlphaTo(group, 0.0f, duration).OnComplete([ref = Ref<GameObject>(target), action = std::move(action)] {
        if (action) action();  // while the object is still on
        SwitchOff(ref);
    });
}

void ActionManager::FadeIn3DObject(GameObject* target, float duration, Action action) {
    if (!target) return;
    MeshRenderer* renderer = nullptr;
    Material* material = FirstMaterial(*target, renderer);
    if (!material) return;
    material->color.a = 0.0f;
    target->SetActive(true);
    MaterialAlphaTo(*renderer, 0, 1.0f, duration).OnComplete([action = std::move(action)] {
        if (action) action();
    });
}

void ActionManager::FadeOut3DObject(GameObject* target, float duration, Action action) {
    if (!target) return;
    // This starts before the renderer is checked, so an outline fades even on an object without
    // one. A 1 s fade gives the outline 0.8 s.
    if (auto* outline = target->GetComponent<Outline3D>()) StartRoutine(FadeOutOutline(outline, duration * 0.8f));

    MeshRenderer* renderer = nullptr;
    Material* material = FirstMaterial(*target, renderer);
    if (!material) return;

    const Ref<GameObject> ref(target);
    // Only a renderer with exactly two materials fades its second; with three, just the first one
    // fades.
    if (Material* second = renderer->MaterialCount() == 2 ? renderer->GetMaterial(1) : nullptr) {
        second->color.a = 1.0f;
        MaterialAlphaTo(*renderer, 1, 0.0f, duration).OnComplete([ref] { SwitchOff(ref); });
    }
    material->color.a = 1.0f;
    // `action` hangs on the first material's tween alone, so two materials still run it once.
    // Unlike in `FadeOut`, the object is already off by then.
    MaterialAlphaTo(*renderer, 0, 0.0f, duration).OnComplete([ref, action = std::move(action)] {
        SwitchOff(ref);
        if (action) action();
    });
}

Routine ActionManager::FadeOutOutline(Ref<Outline3D> outline, float duration) {
    if (!outline) co_return;
    const glm::vec4 start = outline->_outlineColor;
    const glm::vec4 end{start.r, start.g, start.b, 0.0f};
    // The first step lands at once, one frame time in; the tween takes the rest.
    const float first = std::min(Time::DeltaTime(), duration);
    // A duration of 0 goes straight to the end colour and avoids dividing by zero.
    const glm::vec4 stepped = duration > 0.0f ? start + (end - start) * (first / duration) : end;
    auto set = [outline](glm::vec4 colour) {
        if (outline) outline->_outlineColor = colour;
    };
    co_await FadeValue<glm::vec4>(stepped, end, duration - first, set, outline->gameObject());
}

void ActionManager::Blink(GameObject* target, float duration, Action action) {
    if (!target || blinkingSequences_.contains(target->InstanceId())) return;
    CanvasGroup& group = GroupOf(*target);
    const bool wasOn = target->ActiveSelf();
    // An object that is already on keeps its present opacity as the starting point.
    if (!wasOn) group.alpha = 0.0f;
    target->SetActive(true);

    const float half = duration * 0.5f;
    // With a duration of 1 s each half takes 0.5 s: an object that was on goes to 0 and back to 1,
    // one that was off goes to 1 and back to 0.
    Tween first = GroupAlphaTo(group, wasOn ? 0.0f : 1.0f, half);
    if (action) first.OnComplete(std::move(action));
    veyra::Sequence blink = veyra::Sequence::Create()
                         .Append(first)
                         .Append(GroupAlphaTo(group, wasOn ? 1.0f : 0.0f, half))
                         .SetLoops(-1)
                         .SetLink(target);
    blinkingSequences_[target->InstanceId()] = blink;
}

void ActionManager::StopBlinking(GameObject* target) {
    if (!target) return;
    auto it = blinkingSequences_.find(target->InstanceId());
    if (it == blinkingSequences_.end()) return;
    it->second.Kill();
    // Without the erase `Blink` would ignore this object from then on.
    blinkingSequences_.erase(it);
}

bool ActionManager::IsBlinking(const GameObject* target) const {
    return target && blinkingSequences_.contains(target->InstanceId());
}

// Both arguments are taken by value, so the routine owns them through the wait. An empty `action`
// makes it a plain delay.
Routine ActionManager::DelayMethod(float waitTime, Action action) {
    co_await WaitSeconds(waitTime);
    if (action) action();
}

}  // namespace veyra::game
