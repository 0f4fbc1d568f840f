/*
 * Retires its own object on creation, logging the name before destruction is requested.
 */
#include "game/core/Preload.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace veyra::game {

void Preload::OnCreated() {
    GameObject* o = gameObject();
    o->SetActive(false);
    Log("Preload " + o->name);
    veyra::Destroy(o);
}

}  // namespace veyra::game
