#pragma once
/// Tween shortcut for a source's volume (targets and is linked to the source).

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

namespace veyra::tweens {

inline Tween Volume(AudioSource* source, float to, float duration) {
    return Tween::To<float>([source] { return source->volume; }, [source](float v) { source->volume = v; }, to,
                            duration)
        .SetTarget(source)
        .SetLink(source);
}

}  // namespace veyra::tweens
