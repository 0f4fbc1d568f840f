/*
 * Turns presses and drags on nine dots into a recorded order and compares it with the stored one
 * once all nine are joined. Each dot's `raycastTarget` doubles as its joined mark, so the count of
 * joined dots is read from the pictures and also gives the next place in `patternArray`.
 * `currentBtn` is the dot the live bar starts from. A wrong stroke keeps its dots joined until
 * delayed calls free them, while a right one sets `solved_`, which shuts out further strokes. The
 * message box runs on its own chain of delayed calls, started by an error or by a tap on `str`.
 */
#include "game/locks/PhoneLock8.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/platform/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/GameController.h"
#include "game/core/SentenceManager.h"
#include "game/rooms/GameManager2.h"

namespace veyra::game {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
const Color kRingColour{0.0f, 161.0f / 255.0f, 1.0f, 1.0f};
const Color kRingWrong{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kBarFade = 0.5f;
// The hold and the fade-out add up to 1.5 s, just inside the 1.6 s of `kErrorBlock`, so the dots
// are free before touches return. Raise that block along with either value.
constexpr float kRingHold = 1.0f;
constexpr float kRingFadeOut = 0.5f;
constexpr float kPopStep = 0.1f;
constexpr float kPopFade = 0.2f;
// The box's timeline is 0.2 s to the blink, 1 s more to the closing and 0.2 s of fade: 1.4 s, the
// length of `kPopupBlock`. The blink's 0.6 s must stay below `kCloseAfterBlink` to end before the
// box closes.
constexpr float kBlinkAfter = 0.2f;
constexpr float kBlinkFor = 0.6f;
constexpr float kCloseAfterBlink = 1.0f;
constexpr float kCloseDelay = 1.0f;
constexpr float kBlackFade = 1.0f;

Image* ImageOf(const Ref<GameObject>& o) {
    return o ? o->GetComponent<Image>() : nullptr;
}

// Adds the group when the object has none, so callers can set the alpha at once. `o` must not be
// null.
CanvasGroup& GroupOf(GameObject* o) {
    CanvasGroup* g = o->GetComponent<CanvasGroup>();
    return g ? *g : *o->AddComponent<CanvasGroup>();
}

void SetScale(GameObject* o, glm::vec3 s) {
    if (o) o->transform().SetLocalScale(s);
}

/// The box's pop: up to 1.1 and back to `to` in two out-quad steps.
void Pop(GameObject* o, float to) {
    veyra::Sequence pop = veyra::Sequence::Create();
    pop.Append(tweens::Scale(o, glm::vec3(1.1f), kPopStep).SetEase(Ease::OutQuad));
    pop.Append(tweens::Scale(o, glm::vec3(to), kPopStep).SetEase(Ease::OutQuad));
    pop.SetLink(o);
}

}  // namespace

void PhoneLock8::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(buttonList));
    f.Field(VEYRA_FIELD(ringList));
    f.Field(VEYRA_FIELD(barList));
    f.Field(VEYRA_FIELD(message));
    f.Field(VEYRA_FIELD(frame));
    f.Field(VEYRA_FIELD(str));
}

// Hides the box and empties the text before the first `Load` sets them. Without an answer entry
// `password` stays empty, and no nine-place stroke can equal it.
void PhoneLock8::OnCreated() {
    if (frame) {
        SetScale(frame.Get(), glm::vec3(0.0f));
        GroupOf(frame.Get()).alpha = 0.0f;
    }
    if (message) message->text.clear();
    answer_ = LockAnswers::Load(GameController::GAME_SCENE2, "PhoneLock8");
    if (answer_) password = answer_->values;
    GameSprite::OnCreated();
}

void PhoneLock8::OnStarted() {
    const bool fits = buttonList.size() == kDots && ringList.size() == kDots && barList.size() == kDots;
    if (!fits) LogError("PhoneLock8: the grid needs nine dots, rings and bars");
    if (password.size() != kDots) LogError("PhoneLock8: no stored order; no stroke opens it");
    Ref<PhoneLock8> self(this);
    if (str)
        Common::AddEventTrigger(str.Get(), [self] {
            if (self) self->PopUp(true);
        });
    // The stroke handlers index the three lists without a range check. Leaving the dots without
    // triggers when a list has the wrong length keeps those handlers from running.
    if (fits)
        for (int i = 0; i < kDots; ++i) SetupButton(i);
    init = true;
    Load();
}

// Resets only the message box; the dots, the recorded stroke and `solved_` are left as they are.
void PhoneLock8::Load() {
    if (frame) {
        SetScale(frame.Get(), glm::vec3(0.0f));
        GroupOf(frame.Get()).alpha = 0.0f;
    }
    SetMessage(static_cast<int>(SentenceManager::SentenceType::PetternTry));
}

void PhoneLock8::SetMessage(int sentence) {
    if (!message) return;
    SentenceManager* sentences = SentenceManager::instance();
    message->text = sentences ? sentences->GetSentence(static_cast<SentenceManager::SentenceType>(sentence)) : "";
}

void PhoneLock8::SetupButton(int index) {
    GameObject* dot = buttonList[index].Get();
    if (!dot) return;
    Ref<PhoneLock8> self(this);
    // Only the press needs its index. Drag and release work from `currentBtn` and the joined
    // marks, so it makes no difference which dot's trigger reports them.
    Common::AddEventTrigger(
        dot,
        [self, index] {
            if (self) self->OnPress(index);
        },
        PointerEventType::PointerDown);
    Common::AddEventTrigger(
        dot,
        [self] {
            if (self) self->OnDrag();
        },
        PointerEventType::Drag);
    Common::AddEventTrigger(
        dot,
        [self] {
            if (self) self->OnRelease();
        },
        PointerEventType::PointerUp);
}

bool PhoneLock8::Joined(int index) const {
    Image* image = ImageOf(buttonList[index]);
    return image && !image->raycastTarget;
}

// Turning the picture's raycast off both marks the dot and lets touches pass it. A dot without an
// `Image` cannot be marked and reads as free.
void PhoneLock8::SetJoined(int index, bool joined) {
    if (Image* image = ImageOf(buttonList[index])) image->raycastTarget = !joined;
}

int PhoneLock8::GetPatternCount() const {
    int n = 0;
    for (int i = 0; i < static_cast<int>(buttonList.size()); ++i) n += Joined(i);
    return n;
}

int PhoneLock8::IndexOf(const GameObject* dot) const {
    for (int i = 0; i < static_cast<int>(buttonList.size()); ++i)
        if (buttonList[i].Get() == dot) return i;
    return -1;
}

// The local position is in the parent's units, the same as `Finger`, so the two can be subtracted
// directly.
glm::vec2 PhoneLock8::Centre(int index) const {
    const GameObject* dot = buttonList[index].Get();
    const RectTransform* rt = dot ? dot->GetComponent<RectTransform>() : nullptr;
    return rt ? glm::vec2(rt->LocalPosition()) : glm::vec2(0.0f);
}

std::optional<glm::vec2> PhoneLock8::Finger() const {
    // The dots share one parent: the finger is taken in its units.
    const GameObject* dot = buttonList.empty() ? nullptr : buttonList[0].Get();
    const GameObject* grid = dot ? dot->Parent() : nullptr;
    const RectTransform* rt = grid ? grid->GetComponent<RectTransform>() : nullptr;
    glm::vec2 local;
    if (!rt || !rt->ScreenPointToLocalPoint(Input::MousePosition(), local)) return std::nullopt;
    return local;
}

GameObject* PhoneLock8::GetNextButton(glm::vec2 finger) const {
    // The distance must be below 50, so a finger exactly 50 units away joins nothing. Where two
    // free dots are in reach, the lower index wins, not the nearer one.
    for (int i = 0; i < static_cast<int>(buttonList.size()); ++i)
        if (buttonList[i] && !Joined(i) && glm::length(Centre(i) - finger) < kReach) return buttonList[i].Get();
    return nullptr;
}

void PhoneLock8::SetAngleDistance(GameObject* bar, glm::vec2 to) {
    const int from = IndexOf(currentBtn.Get());
    if (!bar || from < 0) return;
    const glm::vec2 d = to - Centre(from);
    // The bar lies along its local y, which points at 90 degrees, hence the subtraction. For a
    // target 100 units to the right `atan2` gives 0, the bar turns to -90 and its y axis points
    // right; for one straight up it gives 90 and the bar stays unturned. The y scale is the
    // distance itself, so the bar has to be one unit long at scale 1.
    bar->transform().SetLocalEulerAngles({0.0f, 0.0f, std::atan2(d.y, d.x) * kDegreesPerRadian - 90.0f});
    bar->transform().SetLocalScale({1.0f, glm::length(d), 1.0f});
}

void PhoneLock8::OnPress(int index) {
    if (solved_) return;
    canDragging = true;
    if (ActionManager* actions = ActionManager::instance()) actions->FadeIn(ringList[index].Get(), kRingFade);
    // Activates all the bars at once; each gets its length only when its dot becomes the current
    // one.
    for (const Ref<GameObject>& bar : barList)
        if (bar) bar->SetActive(true);
    // A new stroke is recorded from an empty entry: what an earlier stroke left in the
    // later places must not complete this one.
    patternArray.assign(kDots, 0);
    currentBtn = buttonList[index];
    SetJoined(index, true);
    // Places hold dot numbers, not indices: a press on index 4 records 5.
    patternArray[0] = index + 1;
    if (std::optional<glm::vec2> finger = Finger()) SetAngleDistance(barList[index].Get(), *finger);
}

void PhoneLock8::OnDrag() {
    if (!canDragging || solved_) return;
    const std::optional<glm::vec2> finger = Finger();
    const int from = IndexOf(currentBtn.Get());
    if (!finger || from < 0) return;
    // The bar follows the finger first; if a dot is in reach, the second call below pulls its end
    // onto that dot's centre. That call has to come before `currentBtn` moves on, since the bar is
    // measured from the current dot.
    SetAngleDistance(barList[from].Get(), *finger);
    if (GameObject* next = GetNextButton(*finger)) {
        const int to = IndexOf(next);
        SetJoined(to, true);
        if (ActionManager* actions = ActionManager::instance()) actions->FadeIn(ringList[to].Get(), kRingFade);
        SetAngleDistance(barList[from].Get(), Centre(to));
        currentBtn = buttonList[to];
        // The new dot is already marked, so the count includes it: with the third dot the count is
        // 3 and the place is 2. Marking it after this line would overwrite the previous place.
        patternArray[GetPatternCount() - 1] = to + 1;
    }
    // Judged before the box test, and the return keeps a finished stroke from also counting as one
    // that left the box.
    if (GetPatternCount() == kDots) {
        if (patternArray == password)
            Unlock();
        else
            ShowErrorMessage();
        return;
    }
    const glm::vec3& p = GameController::touchPoint;
    if (p.x < kBoxLeft || p.x > kBoxRight || p.y < kBoxBottom || p.y > kBoxTop) ShowErrorMessage();
}

void PhoneLock8::OnRelease() {
    // After a wrong stroke the dots stay joined for a while, but `ShowErrorMessage` has cleared
    // `canDragging`, so lifting the finger does not report the same error twice.
    if (solved_ || patternArray == password || GetPatternCount() == 0) return;
    if (canDragging) ShowErrorMessage();
}

void PhoneLock8::Unlock() {
    Common::TouchBlockWithTime(kUnlockBlock);
    if (GameController* controller = GameController::instance()) controller->HiddenButtons(kUnlockBlock);
    canDragging = false;
    solved_ = true;
    // Touches come back when the block runs out, so the triggers are switched off as well and the
    // joined pattern stays as drawn.
    for (const Ref<GameObject>& dot : buttonList)
        if (dot)
            for (EventTrigger* trigger : dot->GetComponents<EventTrigger>()) trigger->SetEnabled(false);
    StartRoutine(ActionManager::DelayMethod(kCloseDelay, [] {
        PlaySceneManager* manager = GameManager2::instance();
        if (!manager) manager = PlaySceneManager::Current();
        if (!manager) return;
        Ref<PlaySceneManager> m(manager);
        // The panel is closed from the fade's callback rather than directly, and `m` guards
        // against a manager that is gone by then.
        manager->BlackFadeInOut(
            [m] {
                if (m) m->CloseObject(1);
            },
            kBlackFade);
    }));
}

void PhoneLock8::ShowErrorMessage() {
    Common::TouchBlockWithTime(kErrorBlock);
    if (GameController* controller = GameController::instance()) controller->HiddenButtons(kErrorBlock);
    // Cleared at once, so further drag events of the same touch are ignored while the rings are
    // red.
    canDragging = false;
    ActionManager* actions = ActionManager::instance();
    Ref<PhoneLock8> self(this);
    for (int i = 0; i < kDots; ++i) {
        Ref<GameObject> ring = ringList[i];
        Ref<GameObject> bar = barList[i];
        if (Image* image = ImageOf(ring)) image->color = kRingWrong;
        if (actions && bar) actions->FadeOut(bar.Get(), kBarFade);
        // Not tied to the view: leaving it mid-way still frees the grid.
        Tween::DelayedCall(kRingHold, [self, ring, bar, i] {
            ActionManager* actions = ActionManager::instance();
            // Run as the fade's completion, or directly when there is no ring or no
            // `ActionManager`, so the dot is freed either way.
            auto free = [self, ring, bar, i] {
                if (!self) return;
                self->SetJoined(i, false);
                if (Image* image = ImageOf(ring)) image->color = kRingColour;
                if (bar) {
                    // Zero width hides the bar, which lets its alpha go back to 1 right away. The
                    // next `SetAngleDistance` restores the width, and the bar shows without a
                    // fade-in.
                    bar->transform().SetLocalScale({0.0f, 1.0f, 0.0f});
                    bar->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
                    GroupOf(bar.Get()).alpha = 1.0f;
                }
            };
            if (actions && ring)
                actions->FadeOut(ring.Get(), kRingFadeOut, free);
            else
                free();
        });
    }
    SetMessage(static_cast<int>(SentenceManager::SentenceType::PetternNot));
    // When the box already stands open, only its text changes; a second pop-up would start a
    // second closing chain.
    if (!FrameOpen()) PopUp(false);
}

bool PhoneLock8::FrameOpen() const {
    // Compared with a tolerance because the scale comes out of a tween. While the box grows,
    // overshoots to 1.1 or shrinks, it does not count as open.
    return frame && std::abs(frame->transform().LocalScale().x - 1.0f) < 1e-4f;
}

void PhoneLock8::PopUp(bool fromSpot) {
    if (!frame) return;
    if (fromSpot) {
        if (FrameOpen()) return;
        Common::TouchBlockWithTime(kPopupBlock);
        if (GameController* controller = GameController::instance()) controller->HiddenButtons(kPopupBlock);
        // The spot takes no taps until `closed` turns it on again, so taps cannot stack pop-ups.
        if (Image* spot = ImageOf(str)) spot->raycastTarget = false;
    }
    ActionManager* actions = ActionManager::instance();
    if (actions) actions->FadeIn(frame.Get(), kPopFade);
    Pop(frame.Get(), 1.0f);
    Ref<PhoneLock8> self(this);
    Tween::DelayedCall(kBlinkAfter, [self, fromSpot] {
        ActionManager* actions = ActionManager::instance();
        if (!self || !actions || !self->message) return;
        Ref<GameObject> text(self->message->gameObject());
        actions->Blink(text.Get(), kPopFade);
        Tween::DelayedCall(kBlinkFor, [text] {
            if (!text) return;
            if (ActionManager* actions = ActionManager::instance()) actions->StopBlinking(text.Get());
            // The blink can stop at any alpha, so full opacity is set explicitly.
            GroupOf(text.Get()).alpha = 1.0f;
        });
        Tween::DelayedCall(kCloseAfterBlink, [self, fromSpot] {
            ActionManager* actions = ActionManager::instance();
            if (!self || !self->frame) return;
            Pop(self->frame.Get(), 0.0f);
            auto closed = [self, fromSpot] {
                if (!self) return;
                if (fromSpot) {
                    if (Image* spot = ImageOf(self->str)) spot->raycastTarget = true;
                } else {
                    // After an error the prompt returns only once the box has faded out, so the
                    // player does not see the text change.
                    self->SetMessage(static_cast<int>(SentenceManager::SentenceType::PetternTry));
                }
            };
            if (actions)
                actions->FadeOut(self->frame.Get(), kPopFade, closed);
            else
                closed();
        });
    });
}

}  // namespace veyra::game
