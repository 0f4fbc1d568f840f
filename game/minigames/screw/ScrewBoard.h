#pragma once
/// The screw board on the first room's wall 1, seen close: a plain picture view whose
/// `touch` spot opens the screw game (`GameManager::ScrewRemoverGame`).

#include "engine/core/Registry.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {

class ScrewBoard : public GameSprite {
    VEYRA_COMPONENT(ScrewBoard)
public:
    Ref<GameObject> touch;

    void OnStarted() override;
    void Reflect(FieldVisitor& f) override { f.Field(VEYRA_FIELD(touch)); }
};

}  // namespace veyra::game
