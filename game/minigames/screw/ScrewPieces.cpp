/*
 * Contact events keep each hole's canAddBolt current: plates arriving and leaving move a count up
 * and down, while a key's contact opens its target at once and then restyles it. The screw game
 * reads the flag when a hole is tapped, and its win test looks for plates that were switched off
 * here.
 */
#include "game/minigames/screw/ScrewPieces.h"

#include "engine/ui/Image.h"
#include "game/core/Common.h"
#include "game/core/SoundManager.h"

namespace veyra::game {

void HoleStatus::OnStarted() {
    const Image* image = gameObject()->GetComponent<Image>();
    // Less opaque black, only that colour gives a zero vector; a hole without an Image counts as
    // white and starts closed.
    glm::vec4 d = (image ? image->color : glm::vec4(1.0f)) - glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    canAddBolt = glm::dot(d, d) < 1e-10f;
}

void HoleStatus::OnContact(const Contact2D& other) {
    if (other.tag != "Plate") return;
    canAddBolt = false;
    ++collidingObjectsCount;
}

void HoleStatus::OnContactEnd(const Contact2D& other) {
    if (other.tag != "Plate") return;
    if (--collidingObjectsCount <= 0) {
        collidingObjectsCount = 0;
        canAddBolt = true;
    }
}

void KeyPlateCollision::OnContact(const Contact2D&) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::ITEM_GET2, 1.0f);
    gameObject()->SetActive(false);
    HoleStatus* target = keyTarget.Get();
    if (!target) return;
    target->canAddBolt = true;
    Common::LoadTexture("ScrewRemoverGame_screw", target->gameObject(), [](GameObject* hole) {
        if (auto* image = hole->GetComponent<Image>()) {
            image->SetNativeSize();
            image->color = {0.0f, 0.0f, 0.0f, 1.0f};
        }
    });
}

void PlateRemover::Update() {
    if (transform().LocalPosition().y < kBottom) gameObject()->SetActive(false);
}

}  // namespace veyra::game
