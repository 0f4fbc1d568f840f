/*
 * Builds tweens from a getter and a setter that capture a bare component pointer and touch its
 * field directly. The component must therefore be non-null and alive whenever the tween calls
 * them; the same pointer is given as target and link.
 */
#include "engine/ui/UiTweens.h"

namespace veyra::tweens {

Tween Fade(CanvasGroup* group, float alpha, float duration) {
    return Tween::To<float>([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, duration)
        .SetTarget(group)
        .SetLink(group);
}

Tween Fade(Graphic* graphic, float alpha, float duration) {
    return Tween::To<float>([graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; },
                            alpha, duration)
        .SetTarget(graphic)
        .SetLink(graphic);
}

Tween ColorTo(Graphic* graphic, Color to, float duration) {
    return Tween::To<Color>([graphic] { return graphic->color; }, [graphic](Color c) { graphic->color = c; }, to,
                            duration)
        .SetTarget(graphic)
        .SetLink(graphic);
}

}  // namespace veyra::tweens
