/*
 * Lets the player turn two clock hands and checks them against two stored readings. A press
 * records where hand and finger stand, a drag turns the hand by the finger's change of angle, and
 * a release snaps it, clicks and judges both hands. The hands' own rotation is the only record of
 * the entry, so nothing has to be kept in step with it. A match starts the shake with its bells
 * and, separately, the delayed closing.
 */
#include "game/locks/Clock6Sample.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/locks/LockTemplates.h"
#include "game/rooms/GameManager2.h"

namespace veyra::game {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

float ZOf(const GameObject* hand) {
    return hand->transform().LocalEulerAngles().z;
}

void SetZ(GameObject* hand, float z) {
    hand->transform().SetLocalEulerAngles({0.0f, 0.0f, z});
}

void Play(const std::string& clip) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(clip, 1.0f);
}

// Accepts only values a snapped hand can show, 30 to 360 in steps of 30; any other reading could
// never be matched. Twelve o'clock must be stored as 360, not 0.
std::string CheckReadings(const LockAnswer& a) {
    if (a.values.size() != 2) return "the clock takes two readings, the short hand's and the long hand's";
    for (int v : a.values)
        if (v < 30 || v > 360 || v % 30 != 0) return "reading " + std::to_string(v) + " is not a 30-degree step";
    return "";
}

}  // namespace

Clock6Sample::Clock6Sample() {
    // If the answer does not load, the list stays empty and IsCorrect() refuses every release; the
    // hands can still be turned.
    if (auto answer = LoadTemplateAnswer("Clock6Sample", &CheckReadings)) _correctList = answer->values;
}

void Clock6Sample::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_long));
    f.Field(VEYRA_FIELD(_short));
}

void Clock6Sample::OnStarted() {
    SetupNeedle(_long.Get(), long_);
    SetupNeedle(_short.Get(), short_);
    init = true;
    Load();
}

float Clock6Sample::FingerAngle(const GameObject* hand, const PointerEventData& data) {
    // A UI hand is measured from its RectTransform's world position, any other object from its
    // plain transform.
    const glm::vec2 pivot = hand->GetComponent<RectTransform>()
                                ? glm::vec2(hand->GetComponent<RectTransform>()->WorldPosition())
                                : glm::vec2(hand->transform().Position());
    const glm::vec2 d = data.position - pivot;
    // atan2 gives 0 to the right and -90 straight down; adding 90 moves the zero to straight down.
    // The result runs from -90 to 270.
    return std::atan2(d.y, d.x) * kDegreesPerRadian + 90.0f;
}

void Clock6Sample::SetupNeedle(GameObject* needle, Grip& grip) {
    if (!needle) return;
    // Both hands start at twelve o'clock, whatever rotation the scene gave them.
    SetZ(needle, 0.0f);
    EventTrigger* trigger = needle->GetComponent<EventTrigger>();
    if (!trigger) trigger = needle->AddComponent<EventTrigger>();
    Ref<Clock6Sample> self(this);
    Ref<GameObject> hand(needle);
    Grip* g = &grip;  // a member of this view; every listener checks the view is alive first
    trigger->AddListener(PointerEventType::PointerDown, [self, hand, g](PointerEventData& data) {
        if (!self || !hand) return;
        // Keeping both start values lets the hand follow the finger from wherever it is gripped,
        // without jumping to it.
        g->firstRotation = ZOf(hand.Get());
        g->firstTouchAngle = FingerAngle(hand.Get(), data);
    });
    trigger->AddListener(PointerEventType::Drag, [self, hand, g](PointerEventData& data) {
        if (!self || !hand) return;
        float a = FingerAngle(hand.Get(), data);
        // Below and left of the pivot the angle is negative, for example -45, which becomes 315
        // here. The angle stored at the press is not shifted, so the difference can be one full
        // turn too large, which leaves the hand in the same place.
        if (a < 0.0f) a += 360.0f;
        SetZ(hand.Get(), g->firstRotation + (a - g->firstTouchAngle));
    });
    trigger->AddListener(PointerEventType::PointerUp, [self, hand](PointerEventData&) {
        if (self && hand) self->Release(hand.Get());
    });
}

float Clock6Sample::Snap(float z) {
    // For 44, r is 14 and the hand goes back to 30; for 45, r is 15 and it goes on to 45 + 30 - 15
    // = 60.
    const float r = std::fmod(z, kStep);
    return r < kStep / 2.0f ? z - r : z + kStep - r;
}

void Clock6Sample::Release(GameObject* hand) {
    SetZ(hand, Snap(ZOf(hand)));
    Play(SoundManager::CLOCK);
    if (IsCorrect()) Action();
}

float Clock6Sample::Reading(const GameObject* hand) {
    float z = ZOf(hand);
    // A hand snapped to 360 comes back as 0, or a hair under 360.
    if (std::abs(z) < 1.0f || std::abs(z - 360.0f) < 1.0f) z = 0.0f;
    // Rotation grows counter-clockwise while readings grow clockwise: a hand at three o'clock has
    // z 270 and reads 90, and z 0 reads 360.
    return std::abs(360.0f - z);
}

bool Clock6Sample::IsCorrect() const {
    if (_correctList.size() != 2 || !_short || !_long) return false;
    const std::pair<const GameObject*, const char*> hands[] = {{_short.Get(), " short"}, {_long.Get(), " long"}};
    for (int i = 0; i < 2; ++i) {
        // Rounding takes up the small float error left by the rotation, so the comparison with
        // whole degrees holds.
        const long reading = std::lround(Reading(hands[i].first));
        if (reading != _correctList[i]) {
            Log(std::to_string(reading) + hands[i].second);
            return false;
        }
    }
    return true;
}

void Clock6Sample::Action() {
    // The block of 4 s outlasts the closing at 3 s, so no touch can move a hand or start a second
    // success in between.
    Common::TouchBlockWithTime(kBlock);
    if (GameController* controller = GameController::instance()) controller->HiddenButtons(kBlock);
    GameObject* panel = gameObject();
    veyra::Sequence shake = veyra::Sequence::Create();
    // Ten swings of 0.1 s each way last 2 s, with one bell at the end of each swing.
    for (int i = 0; i < kSwings; ++i)
        shake.Append(tweens::LocalMoveAxis(panel, 0, kSwingX, kSwingHalf))
            .Append(tweens::LocalMoveAxis(panel, 0, -kSwingX, kSwingHalf))
            .AppendCallback([] { Play(SoundManager::BELL); });
    shake.SetLink(panel);
    StartRoutine(ActionManager::DelayMethod(kCloseAt, [] {
        Play(SoundManager::CHICKEN);
        if (GameManager2* manager = GameManager2::instance()) manager->CloseObject(1);
    }));
}

}  // namespace veyra::game
