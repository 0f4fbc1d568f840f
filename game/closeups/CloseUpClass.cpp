/*
 * Carries a close-up from creation to its end and keeps the table of template keys by class name.
 * Start-up picks the parts first, because the outline and the tap handler go on whatever _image is
 * by then. Destruction gives the room its picture back, through a bonus-stage hook or directly,
 * and then hands over to the base class. The zoom helpers serve the viewer's rows in between.
 */
#include "game/closeups/CloseUpClass.h"

#include <map>

#include "engine/core/World.h"
#include "engine/render3d/BoxCollider.h"
#include "engine/render3d/Outline3D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/closeups/RotateObject.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"

namespace veyra::game {
namespace {

std::map<std::string, const char*>& Keys() {
    static std::map<std::string, const char*> keys;
    return keys;
}

}  // namespace

const char* CloseUpClassKey(const std::string& className) {
    auto it = Keys().find(className);
    return it != Keys().end() ? it->second : nullptr;
}

// Stores the pointer, not a copy of the text, so the key must outlive the table, as a class's
// constexpr kKey does. A second registration under the same name replaces the first.
void RegisterCloseUpClassKey(const std::string& className, const char* key) { Keys()[className] = key; }

void CloseUpClass::Create(const char* key, ItemType type, Created onCreated, Failed onFailed) {
    CreateFromTemplate(key, type, std::move(onCreated), std::move(onFailed));
}

// An outline already on the target is reused and restyled, so a second call adds no second
// component.
void CloseUpClass::AddOutline(GameObject* target) {
    if (!target) return;
    if (target->GetComponent<Image>()) {
        Outline* outline = target->GetComponent<Outline>();
        if (!outline) outline = target->AddComponent<Outline>();
        outline->effectColor = {0.0f, 0.0f, 0.0f, 1.0f};
        outline->effectDistance = {3.0f, 3.0f};
        return;
    }
    Outline3D* outline = target->GetComponent<Outline3D>();
    if (!outline) outline = target->AddComponent<Outline3D>();
    outline->_outlineColor = {0.0f, 0.0f, 0.0f, 1.0f};
    outline->_outlineOffset = {3.0f, 3.0f};
}

void CloseUpClass::OnStarted() {
    ShowParts();
    AddOutline(_image.Get());
    SetupButton();
    if (_image && TapsImage()) {
        // The handler tests this reference on each tap, so a tap that arrives after the close-up
        // is gone does nothing.
        Ref<CloseUpClass> self(this);
        Common::AddEventTrigger(_image.Get(), [self] {
            if (self) self->OnImageTapped();
        });
    }
}

void CloseUpClass::OnImageTapped() {
    if (CanMix()) Mix();
}

void CloseUpClass::OnDestroy() {
    // A hook takes the place of RoomObject even when its entry is empty; then only the log line
    // results.
    if (std::optional<BonusStageHook> hook = BonusRoomObject()) {
        BonusStage::Call(*hook);
    } else {
        // The room may be going too (a scene change): a picture already gone is skipped.
        GameObject* picture = RoomObject();
        if (picture && !picture->IsDestroying()) picture->SetActive(true);
    }
    ItemSprite::OnDestroy();  // the room's table of close-up pictures
}

GameObject* CloseUpClass::RoomPicture(const char* view, const char* picture) {
    // Several objects can share the view's name. One being destroyed is passed over, as is one
    // without the picture, and the search goes on.
    for (GameObject* v : World::Current().FindAllNamed(view))
        if (!v->IsDestroying())
            if (GameObject* p = v->FindDescendant(picture)) return p;
    return nullptr;
}

void CloseUpClass::OnViewerRow(const std::string&, RotateObject&, int) {}

void CloseUpClass::Zoom(GameObject* object, const ZoomTarget& to) {
    if (!object) return;
    tweens::Scale(object, glm::vec3(to.scale), to.seconds);
    tweens::LocalRotate(object, to.euler, to.seconds);
    if (to.position) tweens::LocalMove(object, *to.position, to.seconds);
}

void CloseUpClass::FadeInVignette() {
    if (!Vignette) return;
    if (ActionManager* actions = ActionManager::instance()) actions->FadeIn(Vignette.Get(), 1.0f);
    else Vignette->SetActive(true);
}

void CloseUpClass::ZoomFromPart(GameObject* object, RotateObject& part, const ZoomTarget& to) {
    // The block lasts as long as the vignette's fade and a zoom with the default seconds.
    RotateObject::Block(1.0f);
    Zoom(object, to);
    if (RotateObject* viewer = object ? object->GetComponent<RotateObject>() : nullptr) viewer->rotateSpeed = 0.0f;
    if (BoxCollider* collider = part.gameObject()->GetComponent<BoxCollider>()) collider->SetEnabled(false);
    FadeInVignette();
    // With its name gone, the part can no longer match a viewer row by name, so the zoom is not
    // started from it twice.
    part.gameObject()->name.clear();
}

}  // namespace veyra::game
