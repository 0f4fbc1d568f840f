#pragma once
/// The press and release clips of each sound kind, and the kind of a loose object from its
/// name.

#include <string>

#include "game/core/DragSoundType.h"

namespace veyra {
class GameObject;
}

namespace veyra::game {

class DragSounds {
public:
    /// The press clip ("" for `No` and, logged, for a value outside 1 to 74).
    static std::string GetDragFileName(DragSoundType type);
    /// The release clip ("" for `No` and outside 1 to 74).
    static std::string GetCancelFileName(DragSoundType type);
    /// Plays the press (or release) clip of `type` at volume 1; `No` plays nothing.
    static void PlayPress(DragSoundType type);
    static void PlayRelease(DragSoundType type);
    /// The kind of an object by fragments of its name, the first match in a fixed order;
    /// without a match `WhiskeyGlass`, logged with `object`'s grandparent.
    static DragSoundType GetSoundTypeFromObjectName(const std::string& name, const GameObject* object = nullptr);
};

}  // namespace veyra::game
