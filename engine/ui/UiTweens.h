#pragma once
/// Tween shortcuts for the interface: a group's alpha, a graphic's colour or alpha.
/// Each targets and is linked to its component (see TransformTweens.h for the rules).

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace veyra::tweens {

Tween Fade(CanvasGroup* group, float alpha, float duration);
/// The alpha of a graphic's colour; the colour channels stay.
Tween Fade(Graphic* graphic, float alpha, float duration);
Tween ColorTo(Graphic* graphic, Color to, float duration);

}  // namespace veyra::tweens
