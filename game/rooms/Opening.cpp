/*
 * Plays the opening sequences as sets of timed routines: pictures that pan and are covered by
 * black, captions that fade in and out, and a looping fan. OpeningBase holds the shared steps,
 * while Opening and Opening2 supply their sentences, caption timing and what happens at the end.
 * Most steps go through StepAt, which drops a step once Skip has set _animation, so one flag
 * cancels whatever is still waiting. Several timers can reach End, and ended_ lets only the first
 * one through.
 */
#include "game/rooms/Opening.h"

#include "engine/log/Log.h"
#include "engine/time/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/GameController.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"
#include "game/rooms/TutorialLayer.h"

namespace veyra::game {
namespace {

using Sentence = SentenceManager::SentenceType;

// Does nothing if the ActionManager or the target is missing, so callers pass optional objects
// without testing them.
void FadeIn(const Ref<GameObject>& target, float duration) {
    if (ActionManager* actions = ActionManager::instance(); actions && target) actions->FadeIn(target.Get(), duration);
}

void FadeOut(const Ref<GameObject>& target, float duration) {
    if (ActionManager* actions = ActionManager::instance(); actions && target) actions->FadeOut(target.Get(), duration);
}

void ShowPanels() {
    GameController* controller = GameController::instance();
    if (!controller) return;
    if (GameObject* header = controller->GetHeaderPanel()) header->SetActive(true);
    if (GameObject* footer = controller->GetFooterPanel()) footer->SetActive(true);
}

/// Waits `seconds`, then runs `step` unless the opening has been skipped by then.
Routine StepAt(const OpeningBase* opening, float seconds, std::function<void()> step) {
    co_await WaitSeconds(seconds);
    // The flag is tested after the wait, so a skip made during the wait cancels the step. `step`
    // is a by-value parameter and therefore lives in the coroutine's frame until it is needed.
    if (!opening->_animation) step();
}

}  // namespace

void OpeningBase::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_image1));
    f.Field(VEYRA_FIELD(_image2), Binding::Optional);
    f.Field(VEYRA_FIELD(_image3), Binding::Optional);
    f.Field(VEYRA_FIELD(_black));
    f.Field(VEYRA_FIELD(_skip), Binding::Optional);
    f.Field(VEYRA_FIELD(text1));
    f.Field(VEYRA_FIELD(text2));
    f.Field(VEYRA_FIELD(text3));
    f.Field(VEYRA_FIELD(touchImage));
    f.Field(VEYRA_FIELD(fan2), Binding::Optional);
    f.Field(VEYRA_FIELD(fan3), Binding::Optional);
}

void OpeningBase::OnCreated() {
    gameObject()->SetActive(false);
}

void OpeningBase::OnStarted() {
    const std::array<int, 4> sentences = Sentences();
    const std::array<Ref<GameObject>, 4> texts = {text1, text2, text3, _skip};
    SentenceManager* sentenceManager = SentenceManager::instance();
    for (size_t i = 0; i < texts.size(); ++i) {
        // The two arrays are matched by index. A negative sentence leaves that text alone, as
        // Opening2 does for the skip button.
        if (sentences[i] < 0 || !texts[i]) continue;
        // The skip button's caption is its child; a caption is the object itself.
        GameObject* label = texts[i].Get();
        if (!label->GetComponent<Text>())
            for (size_t c = 0; c < label->ChildCount(); ++c)
                if (label->Child(c)->GetComponent<Text>()) label = label->Child(c);
        if (!sentenceManager) continue;
        sentenceManager->ChangeFont(label, SentenceManager::memoir_square);
        if (Text* text = label->GetComponent<Text>())
            text->text = sentenceManager->GetSentence(static_cast<Sentence>(sentences[i]));
    }
    Ref<OpeningBase> self(this);
    Common::AddEventTrigger(touchImage.Get(), [self] {
        // Only the first touch starts the opening; later ones find started_ set and are ignored.
        if (!self || self->started_) return;
        self->started_ = true;
        self->OnTouch();
    });
    // Hidden until PictureAction shows it, so there is nothing to skip before the opening has
    // started.
    if (_skip) _skip->SetActive(false);
}

void OpeningBase::ReleaseTouch() {
    if (Image* image = touchImage ? touchImage->GetComponent<Image>() : nullptr) image->raycastTarget = false;
}

// Counts from 1: 1 gives _image1 and 3 gives _image3, while 0, 4 or an unbound picture gives null.
GameObject* OpeningBase::Picture(int k) const {
    const Ref<GameObject>* pictures[] = {&_image1, &_image2, &_image3};
    return k >= 1 && k <= 3 ? pictures[k - 1]->Get() : nullptr;
}

void OpeningBase::Action1() {
    ReleaseTouch();
    PictureAction(1);
}

// Each call handles one picture and schedules the next: pan, cover after kCoverAfter, then picture
// k + 1, or End after the third. A missing picture loses only its pan; the timing goes on
// unchanged.
void OpeningBase::PictureAction(int k) {
    if (_animation) return;
    if (GameObject* picture = Picture(k)) {
        Ref<GameObject> hide(picture);
        tweens::LocalMove(picture, {kPanX, 0.0f, 0.0f}, kPanSeconds).SetEase(Ease::Linear).OnComplete([hide] {
            if (hide) hide->SetActive(false);
        });
    }
    // FadeInOut hides the skip button at each cover, so every picture has to show it again.
    if (_skip) _skip->SetActive(true);
    StartRoutine(StepAt(this, kCoverAfter, [this, k] {
        FadeInOut();
        if (k < 3)
            StartRoutine(StepAt(this, kNextAfterCover, [this, k] { PictureAction(k + 1); }));
        else
            StartRoutine(StepAt(this, kEndAfterLastCover, [this] { End(); }));
    }));
}

void OpeningBase::FadeInOut() {
    // Returns once the opening is skipped, which is why Skip calls this before it sets _animation.
    if (_animation) return;
    if (_skip) _skip->SetActive(false);
    FadeIn(_black, 1.0f);
    // `this` is passed as an argument and not captured: the lambda object dies at the end of this
    // statement, while the coroutine's parameters live on through the wait.
    StartRoutine([](OpeningBase* opening) -> Routine {
        // Black takes 1 s to come in, holds for 0.5 s and takes 1 s to clear, 2.5 s in all. After
        // a skip the pictures are switched off during the hold, where the change cannot be seen.
        co_await WaitSeconds(1.5f);
        if (opening->_animation)
            for (int k = 1; k <= 3; ++k)
                if (GameObject* picture = opening->Picture(k)) picture->SetActive(false);
        FadeOut(opening->_black, 1.0f);
    }(this));
}

// Four phases: fan2 shows in phase 0, fan3 in phase 1 and neither in 2 and 3; then `count` wraps
// from 3 to 0.
void OpeningBase::FanAction() {
    const int phase = count;
    if (fan2) fan2->SetActive(phase == 0);
    if (fan3) fan3->SetActive(phase == 1);
    count = (phase + 1) % 4;
}

void OpeningBase::StartFan() {
    // The loop has no exit of its own, so a second one would advance `count` twice per step. With
    // neither fan bound it is not started.
    if (fanRunning_ || (!fan2 && !fan3)) return;
    fanRunning_ = true;
    StartRoutine([](OpeningBase* opening) -> Routine {
        while (true) {
            opening->FanAction();
            co_await WaitSeconds(kFanStepSeconds);
        }
    }(this));
}

void OpeningBase::End() {
    if (ended_) return;
    // Set before OnEnd, so a second call, from another timer or from OnEnd itself, cannot record
    // progress twice.
    ended_ = true;
    OnEnd();
    Destroy(gameObject());
}

// ---------------------------------------------------------------------------------------

std::array<int, 4> Opening::Sentences() const {
    return {static_cast<int>(Sentence::OpeningText1), static_cast<int>(Sentence::OpeningText2),
            static_cast<int>(Sentence::OpeningText3), static_cast<int>(Sentence::Skip)};
}

void Opening::OnStarted() {
    OpeningBase::OnStarted();
    Ref<Opening> self(this);
    // The base only captions and hides the skip button; its action is attached here.
    Common::AddEventTrigger(_skip.Get(), [self] {
        if (self) self->Skip();
    });
}

void Opening::OnTouch() {
    // The pictures pan with the captions over them; the pan ends the opening first.
    Action1();
    TypewriterAction();
    StartFan();
}

void Opening::TypewriterAction() {
    ReleaseTouch();
    struct Step {
        float at;
        Ref<GameObject> text;
        bool in;
    };
    // All six steps start counting at the same moment, so the times are absolute and not gaps:
    // text1 comes in at 2 s and starts to leave at 6 s, then text2 at 8 and 12, and text3 at 14
    // and 18. The text handle is copied because the list is gone after the loop.
    for (const Step& s : {Step{2.0f, text1, true}, Step{6.0f, text1, false}, Step{8.0f, text2, true},
                          Step{12.0f, text2, false}, Step{14.0f, text3, true}, Step{18.0f, text3, false}})
        StartRoutine(StepAt(this, s.at, [text = s.text, in = s.in] { in ? FadeIn(text, 0.5f) : FadeOut(text, 0.5f); }));
    StartRoutine(StepAt(this, 20.0f, [this] {
        FadeInOut();
        // Copies the picture's handle and not `this`, since a delayed call can outlast the
        // opening.
        Tween::DelayedCall(1.0f, [image = _image1] { FadeOut(image, 3.0f); });
    }));
    StartRoutine(StepAt(this, 23.0f, [this] { End(); }));
}

void Opening::Skip() {
    // A second press, or one after the end, is ignored, so the cover and the delayed End are
    // started once.
    if (_animation || Ended()) return;
    FadeInOut();
    _animation = true;
    // 2.5 s is the full length of FadeInOut, so the opening is destroyed as the black finishes
    // clearing. StepAt would not do here: it drops its step once _animation is set.
    StartRoutine(ActionManager::DelayMethod(2.5f, [this] { End(); }));
}

void Opening::OnEnd() {
    ConditionManager* conditions = ConditionManager::instance();
    if (!conditions) return;
    // `first` is true when Opening1 was already complete. Each ending therefore records one stage:
    // the first completes Opening1 and creates the tutorial, the next Opening2, then Opening3, and
    // later ones change nothing.
    const bool first = conditions->IsComplate(ConditionType::Opening1);
    Log(std::string("opening1 ") + (first ? "True" : "False"));
    if (!first) {
        Common::TouchBlockWithTime(2.0f);
        TutorialLayer::Create();
        conditions->ComplateCondition(ConditionType::Opening1);
    } else if (!conditions->IsComplate(ConditionType::Opening2)) {
        conditions->ComplateCondition(ConditionType::Opening2);
    } else if (!conditions->IsComplate(ConditionType::Opening3)) {
        conditions->ComplateCondition(ConditionType::Opening3);
    }
}

// ---------------------------------------------------------------------------------------

std::array<int, 4> Opening2::Sentences() const {
    return {static_cast<int>(Sentence::OpeningText2_1), static_cast<int>(Sentence::OpeningText2),
            static_cast<int>(Sentence::OpeningText3), -1};
}

void Opening2::TypewriterAction() {
    // Outlasts the step at 9 s that ends the opening by half a second, so touches stay blocked
    // until after End.
    Common::TouchBlockWithTime(9.5f);
    FadeIn(text1, 0.5f);
    StartRoutine(StepAt(this, 4.0f, [this] { FadeOut(text1, 0.5f); }));
    StartRoutine(StepAt(this, 6.0f, [this] {
        Common::TouchBlockWithTime(3.0f);
        Tween::DelayedCall(1.0f, [image = _image1] { FadeOut(image, 3.0f); });
    }));
    StartRoutine(StepAt(this, 9.0f, [this] {
        if (SoundManager* sound = SoundManager::instance()) sound->PlayBgm(SoundManager::BGM_GAME2);
        End();
    }));
}

// Completes Opening2 directly, whatever is already recorded, and brings the header and footer back
// into view.
void Opening2::OnEnd() {
    ShowPanels();
    if (ConditionManager* conditions = ConditionManager::instance())
        conditions->ComplateCondition(ConditionType::Opening2);
}

}  // namespace veyra::game
