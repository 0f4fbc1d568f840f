/*
 * Shows a text in pages inside a pop-up box, with the box's x scale deciding what a tap means.
 * FrameTouch is the single entry for taps: on a closed box it calls Action, which splits the text
 * and pops the box up through PopUp; on an open one it starts TurnPage. Both routines end in
 * ShowMessage, which shows the page at `currentIndex` or, past the last one, calls ClosePhone.
 * `isPaused` is true just while a page waits for a tap, and `list` keeps the pages between taps.
 */
#include "game/locks/TypewriterText.h"

#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"

namespace veyra::game {
namespace {

void StopEffects() {
    if (SoundManager* sound = SoundManager::instance()) sound->StopSe();
}

/// The box's scale tweens: x and y to each of `steps` in turn, 0.1 s each (out-quad).
void ScaleSteps(GameObject* box, std::initializer_list<float> steps) {
    // Ends a scale sequence still running on the box, so that two of them don't pull the scale to
    // different ends.
    Tween::Kill(box);
    const float z = box->transform().LocalScale().z;
    Sequence sequence = Sequence::Create();
    for (float s : steps) sequence.Append(tweens::Scale(box, {s, s, z}, 0.1f).SetEase(Ease::OutQuad));
    sequence.SetLink(box);
}

}  // namespace

void TypewriterText::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(touch));
    f.Field(VEYRA_FIELD(frame));
    f.Field(VEYRA_FIELD(message));
    f.Field(VEYRA_FIELD(sankaku));
    f.Field(VEYRA_FIELD(text));
}

std::vector<std::string> TypewriterText::SplitPages(const std::string& text) {
    std::vector<std::string> pages;
    size_t from = 0;
    while (true) {
        const size_t bar = text.find('|', from);
        // Every bar ends a page, so "A||B" gives "A", an empty page and "B", and an empty text
        // gives one empty page. The result always holds at least one page.
        pages.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) return pages;
        from = bar + 1;
    }
}

void TypewriterText::OnStarted() {
    if (SentenceManager* sentences = SentenceManager::instance(); sentences && message)
        sentences->ChangeFont(message.Get(), SentenceManager::memoir_square);
    if (sankaku) sankaku->transform().SetLocalPosition({-999.0f, 999.0f, 0.0f});
    Ref<TypewriterText> self(this);
    for (const Ref<GameObject>& target : {touch, frame})
        Common::AddEventTrigger(target.Get(), [self] {
            if (self) self->FrameTouch();
        });
}

float TypewriterText::FrameScaleX() const {
    // Without a box the result is 0, neither closed nor open, so FrameTouch ignores the tap.
    return frame ? frame->transform().LocalScale().x : 0.0f;
}

void TypewriterText::SetMessage(const std::string& page) {
    if (Text* label = message ? message->GetComponent<Text>() : nullptr) label->text = page;
}

void TypewriterText::FrameTouch() {
    const float scale = FrameScaleX();
    // The scale is compared exactly. This works because ScaleSteps and Stop write the same
    // constants; a scale set by other means must use them too.
    if (scale == kClosedScale) {
        Action();
        return;
    }
    if (scale != kOpenScale) return;
    if (!isPaused) {
        skip = true;
        return;
    }
    Log("touch A");
    if (isFinish) {
        ClosePhone();
        return;
    }
    Log("touch B");
    if (sankaku) sankaku->SetActive(false);
    // Blocks further taps during the fade; ShowMessage sets the flag again with the next page.
    isPaused = false;
    if (ActionManager* actions = ActionManager::instance(); actions && message)
        actions->FadeOut(message.Get(), kFadeSeconds);
    StartRoutine(TurnPage());
}

Routine TypewriterText::TurnPage() {
    co_await WaitSeconds(kFadeSeconds);
    // The old text is removed once its fade is over, before the next page is set or the box
    // closes.
    SetMessage("");
    ShowMessage(list);
}

void TypewriterText::Action() {
    if (sankaku) sankaku->SetActive(false);
    isFinish = false;
    skip = false;
    // Kept as a member because later page turns read it long after this call has returned.
    list = SplitPages(text);
    isPaused = false;
    currentIndex = 0;
    SequenceAction(list);
}

void TypewriterText::SequenceAction(const std::vector<std::string>& pages) {
    StartRoutine(PopUp(pages));
}

// Takes the pages by value: the routine runs on after its caller returns, when a reference might
// no longer be valid.
Routine TypewriterText::PopUp(std::vector<std::string> pages) {
    if (frame && FrameScaleX() != kOpenScale) {
        if (ActionManager* actions = ActionManager::instance()) {
            if (sankaku) {
                actions->Blink(sankaku.Get(), 0.5f);
                sankaku->SetActive(false);
            }
            actions->FadeIn(frame.Get(), kFadeSeconds);
        }
        // Two steps of 0.1 s fill the 0.2 s wait below: the first reaches full scale, the second
        // holds it.
        ScaleSteps(frame.Get(), {kOpenScale, kOpenScale});
        co_await WaitSeconds(kFadeSeconds);
    }
    co_await NextFrame();
    ShowMessage(pages);
}

void TypewriterText::ShowMessage(const std::vector<std::string>& pages) {
    // With two pages, the opening tap shows index 0 and the second tap index 1. The third finds
    // the index at 2, equal to the page count, so it closes the box instead.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(pages.size())) {
        isFinish = true;
        if (FrameScaleX() == kOpenScale) ClosePhone();
        return;
    }
    // The index moves on here, so it names the next page while this one is shown.
    const std::string page = pages[static_cast<size_t>(currentIndex++)];
    SetMessage(page);
    if (ActionManager* actions = ActionManager::instance(); actions && message)
        actions->FadeIn(message.Get(), kFadeSeconds);
    if (sankaku) sankaku->SetActive(true);
    StopEffects();
    isPaused = true;
    skip = false;
}

void TypewriterText::ClosePhone() {
    if (!frame || FrameScaleX() != kOpenScale) return;
    skip = false;
    ActionManager* actions = ActionManager::instance();
    if (actions && sankaku) actions->StopBlinking(sankaku.Get());
    StopEffects();
    SetMessage("");
    if (actions) actions->FadeOut(frame.Get(), kFadeSeconds);
    // Ending at the closed scale is what makes the next tap start again from the first page.
    ScaleSteps(frame.Get(), {kOpenScale, kClosedScale});
}

void TypewriterText::Stop() {
    // Whatever was under way (a pop-up's page, a page turn, the scale steps) would undo the
    // reset when it lands.
    StopAllRoutines();
    ActionManager* actions = ActionManager::instance();
    if (frame) {
        Tween::Kill(frame.Get());
        if (actions) actions->FadeOut(frame.Get(), 0.0f);
        // Switches the box off even when no ActionManager is there to fade it.
        frame->SetActive(false);
    }
    skip = false;
    if (actions && sankaku) actions->StopBlinking(sankaku.Get());
    SetMessage("");
    if (frame) {
        const float z = frame->transform().LocalScale().z;
        // Set after the tweens are killed, so nothing moves it again. The page flags and index are
        // left alone because Action resets them.
        frame->transform().SetLocalScale({kClosedScale, kClosedScale, z});
    }
}

}  // namespace veyra::game
