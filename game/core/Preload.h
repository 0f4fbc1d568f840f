#pragma once
/// A marker that removes itself: when created, it switches its object off, logs
/// "Preload " + the object's name and destroys the object. Whatever the object carries is
/// loaded with the scene and never shown.

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace veyra::game {

class Preload : public Component {
    VEYRA_COMPONENT(Preload)
public:
    void OnCreated() override;
};

}  // namespace veyra::game
