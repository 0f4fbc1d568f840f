/*
 * Turns pointer events on the dots into one continuous stroke over the edges. At their start the
 * edge bars register their images with the stage, and an edge's colour is the record of whether it
 * has been traced. A press picks the starting dot or resumes at the stroke's end, dragging traces
 * edges and moves `currentBtn` along, and a release pauses the stroke without losing it. When the
 * last edge takes the traced colour, the stage hands over to the owning game's `ClearAnimation`.
 */
#include "game/minigames/onestroke/OneStrokeStage.h"

#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/minigames/onestroke/OneStroke.h"

namespace veyra::game {
namespace {

// Squared distance over all four channels, alpha included. Callers treat less than 1e-10 as equal,
// about 0.00001 in a single channel; the template's grey edge is about 0.72 from the traced
// colour.
float ColourDistance(const Color& a, const Color& b) {
    glm::vec4 d = a - b;
    return glm::dot(d, d);
}

// Dots and bars are children of the level root, so their local positions can be subtracted
// directly. Null gives the origin.
glm::vec2 LocalOf(const GameObject* o) {
    return o ? glm::vec2(o->transform().LocalPosition()) : glm::vec2(0.0f);
}

/// Degrees about the view axis that turn a bar pointing up towards `d`.
float BarAngle(glm::vec2 d) {
    // The bar's picture points up at angle 0, hence the 90 taken off: d = (0, 100) gives 0 and d =
    // (100, 0) gives -90, a clockwise turn to the right.
    return glm::degrees(std::atan2(d.y, d.x)) - 90.0f;
}

}  // namespace

void OneStrokeStage::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(bar));
    f.Field(VEYRA_FIELD(buttonList));
}

void OneStrokeStage::OnStarted() {
    oneStroke = gameObject()->Parent() ? gameObject()->Parent()->GetComponentInParent<OneStroke>() : nullptr;
    // Falls back to the game controller's current object when no parent carries the game.
    if (!oneStroke)
        if (GameController* controller = GameController::instance())
            if (GameObject* current = controller->GetCurrentObject()) oneStroke = current->GetComponent<OneStroke>();
    Ref<OneStrokeStage> self(this);
    for (const Ref<GameObject>& dot : buttonList) {
        if (!dot) continue;
        auto* trigger = dot->AddComponent<EventTrigger>();
        Ref<GameObject> d = dot;
        trigger->AddListener(PointerEventType::PointerDown, [self, d](PointerEventData& e) {
            if (self && d) self->OnPress(d.Get(), e.position);
        });
        // Uses just the pointer position, so it makes no difference which dot the drag began on.
        // Handling the drag's beginning as well lets the first movement count.
        auto drag = [self](PointerEventData& e) {
            if (self) self->OnDrag(e.position);
        };
        trigger->AddListener(PointerEventType::BeginDrag, drag);
        trigger->AddListener(PointerEventType::Drag, drag);
        trigger->AddListener(PointerEventType::PointerUp, [self](PointerEventData&) {
            if (self) self->OnRelease();
        });
    }
    if (bar) bar->SetActive(false);
    // The edges register at their own start; a level whose edges never did is loaded again.
    Tween::DelayedCall(0.5f, [self] {
        if (self && self->cachedImages.empty()) self->Reload();
    }).SetUpdate(true);
}

void OneStrokeStage::Reload() {
    OneStroke* game = oneStroke.Get();
    // Once another stage has taken this one's place, a late call must do nothing, or it would
    // destroy that newer level.
    if (!game || game->_stage.Get() != gameObject()) return;
    if (GameController* controller = GameController::instance()) controller->HiddenButtons(0.2f);
    Common::TouchBlockWithTime(0.2f);
    // Destroys this stage's own object, so nothing may use the members after it.
    game->ReloadLevel();
}

bool OneStrokeStage::TutorialShown() const {
    const OneStroke* game = oneStroke.Get();
    return game && game->_tutorial && game->_tutorial->ActiveSelf();
}

void OneStrokeStage::Update() {
    OneStroke* game = oneStroke.Get();
    if (!game) return;
    const bool shown = TutorialShown();
    // Acts only when the tutorial opens or closes; `Pause` holds the last state seen.
    if (shown == game->Pause) return;
    game->Pause = shown;
    for (const Ref<GameObject>& dot : buttonList)
        if (dot)
            if (auto* image = dot->GetComponent<Image>()) image->raycastTarget = !shown;
}

glm::vec2 OneStrokeStage::LocalPoint(glm::vec2 screen) const {
    glm::vec2 local(0.0f);
    if (const auto* rect = gameObject()->GetComponent<RectTransform>()) rect->ScreenPointToLocalPoint(screen, local);
    return local;
}

GameObject* OneStrokeStage::RingOf(GameObject* dot) {
    return dot ? dot->FindChild("circle") : nullptr;
}

void OneStrokeStage::OnPress(GameObject* dot, glm::vec2 screen) {
    if (TutorialShown() || !dot) return;
    // Lifting the finger keeps `count` and `currentBtn`, so the stroke can be resumed, but from
    // its end dot alone. Before the first edge any dot may still be chosen.
    if (count > 0 && dot != currentBtn.Get()) return;  // a begun stroke goes on from its end
    ActionManager* actions = ActionManager::instance();
    if (count == 0 && currentBtn)
        if (GameObject* old = RingOf(currentBtn.Get())) {
            if (actions) actions->StopBlinking(old);
            old->SetActive(false);
        }
    canDragging = true;
    if (GameObject* ring = RingOf(dot)) {
        if (actions) {
            // The ring may still blink from the last release; that is stopped before the fade
            // takes over its look.
            actions->StopBlinking(ring);
            ring->SetActive(false);
            actions->FadeIn(ring, kRingFade);
        } else {
            ring->SetActive(true);
        }
    }
    // `SetAngleDistance` measures from `currentBtn`, so this has to be set before the band is
    // aimed.
    currentBtn = dot;
    if (GameObject* b = bar.Get()) {
        b->transform().SetLocalPosition(glm::vec3(LocalOf(dot), 0.0f));
        b->SetActive(true);
        SetAngleDistance(b, LocalPoint(screen));
    }
}

void OneStrokeStage::SetAngleDistance(GameObject* b, glm::vec2 finger) {
    if (!b || !currentBtn) return;
    // With the dot at (-150, 200) and the finger at (-150, 300), d is (0, 100): angle 0 and a y
    // scale of 100, which is the length in units because the band is one unit long.
    glm::vec2 d = finger - LocalOf(currentBtn.Get());
    b->transform().SetLocalEulerAngles({0.0f, 0.0f, BarAngle(d)});
    b->transform().SetLocalScale({1.0f, glm::length(d), 1.0f});
}

GameObject* OneStrokeStage::GetNextButton(glm::vec2 finger) const {
    for (const Ref<GameObject>& dot : buttonList)
        if (dot && dot != currentBtn && glm::distance(LocalOf(dot.Get()), finger) < kReach) return dot.Get();
    return nullptr;
}

// A pure lookup: an unregistered name gives null and adds no entry.
GameObject* OneStrokeStage::GetOrCreateTransform(const std::string& name) const {
    auto it = cachedTransforms.find(name);
    return it == cachedTransforms.end() ? nullptr : it->second.Get();
}

Image* OneStrokeStage::GetOrCreateImage(const std::string& name) const {
    auto it = cachedImages.find(name);
    return it == cachedImages.end() ? nullptr : it->second.Get();
}

void OneStrokeStage::OnDrag(glm::vec2 screen) {
    if (!canDragging || TutorialShown() || !currentBtn) return;
    const glm::vec2 finger = LocalPoint(screen);
    SetAngleDistance(bar.Get(), finger);
    GameObject* next = GetNextButton(finger);
    if (!next) return;
    const std::string from = currentBtn->name;
    Image* edge = GetOrCreateImage(from + "," + next->name);
    // An edge is registered in the order its level lists it. One stored as "2,1" is missed as
    // "1,2" when traced from 1 to 2 and found on this second try.
    if (!edge) edge = GetOrCreateImage(next->name + "," + from);
    if (!edge) return;                                               // not joined
    // Going back over a traced edge changes nothing, and the stroke's end stays where it is.
    if (ColourDistance(edge->color, kTracedColor) < 1e-10f) return;  // traced once already
    edge->color = kTracedColor;
    ++count;
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::SWITCH1, 1.0f);
    if (GameObject* ring = RingOf(next)) {
        if (ActionManager* actions = ActionManager::instance()) {
            ring->SetActive(false);
            actions->FadeIn(ring, kRingFade);
        } else {
            ring->SetActive(true);
        }
    }
    // Tested after the recolouring above, so the edge just traced is included.
    if (IsCorrect()) {
        canDragging = false;
        if (bar) bar->SetActive(false);
        if (oneStroke) oneStroke->ClearAnimation();
        return;
    }
    if (GameObject* b = bar.Get()) {
        // Shrinks the band to one unit at the new end; the next drag event stretches it to the
        // finger again.
        b->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        b->transform().SetLocalPosition(glm::vec3(LocalOf(next), 0.0f));
    }
    currentBtn = next;
}

void OneStrokeStage::OnRelease() {
    if (TutorialShown()) return;
    canDragging = false;
    if (GameObject* b = bar.Get()) {
        b->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        b->SetActive(false);
    }
    GameObject* ring = RingOf(currentBtn.Get());
    ActionManager* actions = ActionManager::instance();
    // A cleared level gets no blinking ring. Otherwise the ring blinks to mark where to resume, or
    // fades out if no edge was traced.
    if (!ring || !actions || IsCorrect()) return;
    if (count > 0)
        actions->Blink(ring, 1.0f);
    else
        actions->FadeOut(ring, kRingFade);
}

bool OneStrokeStage::IsCorrect() const {
    // Without this, a level whose edges have not registered yet would count as cleared.
    if (cachedImages.empty()) return false;
    for (const auto& [name, image] : cachedImages)
        if (!image || ColourDistance(image->color, kTracedColor) >= 1e-10f) return false;
    return true;
}

void BarSetting::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(currentBtn));
    f.Field(VEYRA_FIELD(nextButton));
}

void BarSetting::OnStarted() {
    GameObject* parent = gameObject()->Parent();
    oneStrokeStage = parent ? parent->GetComponent<OneStrokeStage>() : nullptr;
    // A bar lacking its stage or either dot stays unregistered, so the stroke cannot use it.
    if (!oneStrokeStage || !currentBtn || !nextButton) return;
    // Dots at (-150, 200) and (150, 200) give d = (300, 0): the bar sits on the first, turned by
    // -90 and scaled to 300.
    const glm::vec2 from = LocalOf(currentBtn.Get()), d = LocalOf(nextButton.Get()) - from;
    gameObject()->transform().SetLocalPosition(glm::vec3(from, 0.0f));
    gameObject()->transform().SetLocalEulerAngles({0.0f, 0.0f, BarAngle(d)});
    gameObject()->transform().SetLocalScale({1.0f, glm::length(d), 1.0f});
    const std::string name = currentBtn->name + "," + nextButton->name;
    gameObject()->name = name;
    // The key must match the "A,B" text that `OnDrag` builds from the dots' names.
    oneStrokeStage->cachedTransforms[name] = gameObject();
    oneStrokeStage->cachedImages[name] = gameObject()->GetComponent<Image>();
}

}  // namespace veyra::game
