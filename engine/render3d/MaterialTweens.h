#pragma once
/// Tween shortcut for a renderer's material colour (its own copy of the slot; targets and
/// is linked to the renderer). Does nothing visible when the slot has no material.

#include "engine/render3d/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace veyra::tweens {

inline Tween MaterialColor(MeshRenderer* renderer, size_t slot, glm::vec4 to, float duration) {
    return Tween::To<glm::vec4>(
               [renderer, slot] {
                   Material* m = renderer->GetMaterial(slot);
                   return m ? m->color : glm::vec4(0.0f);
               },
               [renderer, slot](glm::vec4 c) {
                   if (Material* m = renderer->GetMaterial(slot)) m->color = c;
               },
               to, duration)
        .SetTarget(renderer)
        .SetLink(renderer);
}

}  // namespace veyra::tweens
