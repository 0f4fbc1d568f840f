#include "game/rooms/Draggable.h"

#include "engine/ui/RectTransform.h"

namespace veyra::game {

void Draggable::SetDefaultPosition() {
    if (RectTransform* rect = GetRect(gameObject()))
        defaultPosition = rect->LocalPosition();
    else
        defaultPosition = transform().LocalPosition();
}

}  // namespace veyra::game
