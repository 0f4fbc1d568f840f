/*
 * Runs a keypad puzzle from the first tap to the hang-up. PressKey shifts keys into the six-key
 * window `_arr`, while Update watches that window and calls Action once it matches and the keys
 * have been idle. Action splits the message and starts SequenceAction, which waits out the rings,
 * pops up the speech box and hands over to ShowMessage. From there typing and taps alternate
 * through `isPaused`, `isFinish` and `currentIndex`: ShowMessage ends at a stop piece, and Advance
 * resumes it or calls ClosePhone. Keys and matching count while `_isSchedule` is true; the call
 * turns it off.
 */
#include "game/locks/SampleTelephone.h"

#include <charconv>

#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/GameController.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"
#include "game/locks/LockTemplates.h"
#include "game/rooms/GameManager.h"

namespace veyra::game {

namespace {

constexpr int kKeys = 12;
constexpr int kStar = 10, kHash = 11;
constexpr float kKeyVolume = 0.5f;
constexpr float kHangUpBlock = 2.0f;
constexpr float kClearDisplay = 1.0f;
constexpr float kRing1 = 0.5f, kRing2 = 2.5f;
constexpr float kAnswerWait = 4.0f;
constexpr float kBlink = 0.3f;
constexpr float kBoxFade = 0.2f, kBoxPop = 0.1f, kBoxPopScale = 1.1f;
constexpr float kTalkDelay = 1.0f, kTalkWait = 1.0f;
constexpr float kPiece = 0.1f, kPieceEnglish = 0.05f;
constexpr float kHangUpFadeDelay = 1.5f, kHangUpFade = 1.0f;

void Play(const std::string& clip, float volume, float delay = 0.0f) {
    SoundManager* sound = SoundManager::instance();
    if (!sound) return;
    if (delay > 0.0f)
        sound->PlaySe(clip, volume, delay);
    else
        sound->PlaySe(clip, volume);
}

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

// Compares the whole piece, so the mark must stand between bars on its own: "Hi|." pauses after
// its second piece, while "Hi." as one piece does not pause.
bool IsStopPiece(const std::string& piece) {
    return piece == "\u3002" || piece == "." || piece == "\uff1f";
}

// Describes the first thing wrong with a stored number. Five values give "the number has 5 keys,
// the phone takes 6"; a value of 12 is refused because the keys run from 0 to 11.
std::string CheckNumber(const LockAnswer& a) {
    if (a.values.size() != 6) return "the number has " + std::to_string(a.values.size()) + " keys, the phone takes 6";
    for (int v : a.values)
        if (v < 0 || v >= kKeys) return "key " + std::to_string(v) + " is not on the keypad";
    return "";
}

}  // namespace

SampleTelephone::SampleTelephone() {
    // Without an answer `_correctList` stays empty, which the six-entry window can't equal, so the
    // phone never rings.
    if (auto answer = LoadTemplateAnswer("SampleTelephone", &CheckNumber)) _correctList = answer->values;
    _arr = _defaultList;
}

void SampleTelephone::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(touch));
    f.Field(VEYRA_FIELD(phone));
    f.Field(VEYRA_FIELD(telLabel));
    f.Field(VEYRA_FIELD(frame));
    f.Field(VEYRA_FIELD(message));
    f.Field(VEYRA_FIELD(sankaku));
}

void SampleTelephone::OnStarted() {
    if (SentenceManager* sentences = SentenceManager::instance())
        if (message) sentences->ChangeFont(message->gameObject(), SentenceManager::memoir_square);
    Ref<SampleTelephone> self(this);
    if (touch)
        Common::AddEventTrigger(touch.Get(), [self] {
            if (self) self->OpenPhone();
        });
    // No `init`: the view stack does not reload the panel, so the window lasts between visits.
}

void SampleTelephone::Load() {
    // Restores the window alone; the display text, `_time` and `_isSchedule` keep their values.
    _arr = _defaultList;
}

void SampleTelephone::Close() {
    if (SoundManager* sound = SoundManager::instance()) sound->StopSe(SoundManager::RADIO);
}

void SampleTelephone::OpenPhone() {
    Show(phone, true);
    Show(touch, false);
    if (!phone) return;
    // Keys are found by their object names, "0" to "11"; one that is absent from the panel is
    // skipped.
    for (int k = 0; k < kKeys; ++k)
        if (GameObject* key = phone->FindChild(std::to_string(k))) {
            _buttons.emplace_back(key);
            SetupTelButton(key);
        }
}

void SampleTelephone::SetupTelButton(GameObject* button) {
    int value = 0;
    const std::string& name = button->name;
    // The name is the key's value: "7" gives 7 and "10" the star. A name that does not start with
    // a number gets no tap handler.
    if (std::from_chars(name.data(), name.data() + name.size(), value).ec != std::errc()) return;
    Ref<SampleTelephone> self(this);
    Common::AddEventTrigger(button, [self, value] {
        if (self) self->PressKey(value);
    });
}

bool SampleTelephone::IsCorrect() const {
    return _arr == _correctList;
}

void SampleTelephone::PressKey(int value) {
    if (!_isSchedule) return;
    // Restarts the idle time that Update waits for, so a number is judged after its last key, not
    // in passing.
    _time = 0.0f;
    // Dropping the oldest key before adding the new one keeps the window at six. From the default,
    // a 7 gives 0, 0, 0, 0, -1, 7; the last -1 leaves on the sixth key.
    _arr.erase(_arr.begin());
    _arr.push_back(value);
    Play(SoundManager::TELEPHONE_BTN, kKeyVolume);
    // Each key adds two characters, so 14 means seven keys are already shown and this is the
    // eighth. The window already includes the new key here, so an eighth key that completes the
    // number does not hang up.
    if (telLabel && telLabel->text.size() == kHangUpLength && !IsCorrect()) {
        Play(SoundManager::PHONE_CLOSE, 1.0f);
        // The 2 s block outlasts the 1 s wait before the display is cleared, so typing resumes on
        // an empty display.
        Common::TouchBlockWithTime(kHangUpBlock);
        if (GameController* controller = GameController::instance()) controller->HiddenButtons(kHangUpBlock);
        Ref<veyra::Text> label = telLabel;
        StartRoutine(ActionManager::DelayMethod(kClearDisplay, [label] {
            if (label) label->text.clear();
        }));
    }
    // Also runs after a hang-up: the eighth key shows briefly, then the delayed clear wipes it
    // with the rest.
    if (telLabel) telLabel->text += value == kStar ? " *" : value == kHash ? " #" : " " + std::to_string(value);
}

void SampleTelephone::Update() {
    _time += Time::DeltaTime();
    if (_time > kIdle && _isSchedule && IsCorrect()) {
        if (GameManager* manager = GameManager::instance()) {
            Show(manager->_header, false);
            Show(manager->_footer, false);
        }
        _isSchedule = false;
        // Together with `_isSchedule`, this keeps the next frame from matching again and starting
        // a second call.
        _arr = _defaultList;
        Action();
    }
}

void SampleTelephone::Action() {
    Show(sankaku, false);
    pieces_.clear();
    if (SentenceManager* sentences = SentenceManager::instance()) {
        const std::string text = sentences->GetSentence(SentenceManager::SentenceType::PhoneMessage);
        // `<=` lets the loop take the piece after a final bar, even an empty one. For "Hi|." the
        // starts are 0 and 3, giving "Hi" and "."; the next start, 5, is past the size of 4 and
        // ends the loop.
        for (size_t start = 0, bar; start <= text.size(); start = bar + 1) {
            bar = std::min(text.find('|', start), text.size());
            pieces_.push_back(text.substr(start, bar - start));
        }
    }
    isPaused = false;
    isFinish = false;
    currentIndex = 0;
    if (frame) {
        Ref<SampleTelephone> self(this);
        Common::AddEventTrigger(frame.Get(), [self] {
            if (self) self->Advance();
        });
    }
    // Both rings are queued now with delays of 0.5 s and 2.5 s; SequenceAction waits 4 s, so the
    // box opens after both have started.
    Play(SoundManager::PHONE_ONE_CALL, 1.0f, kRing1);
    Play(SoundManager::PHONE_ONE_CALL, 1.0f, kRing2);
    StartRoutine(SequenceAction());
}

Routine SampleTelephone::SequenceAction() {
    co_await WaitSeconds(kAnswerWait);
    // An x scale of exactly 1 counts as already open and skips the pop-up and the talk sound.
    if (frame && frame->transform().LocalScale().x != 1.0f) {
        if (ActionManager* actions = ActionManager::instance()) {
            if (sankaku) actions->Blink(sankaku.Get(), kBlink);
            Show(sankaku, false);
            actions->FadeIn(frame.Get(), kBoxFade);
        } else {
            Show(frame, true);
        }
        Sequence::Create()
            .Append(tweens::Scale(frame.Get(), glm::vec3(kBoxPopScale), kBoxPop).SetEase(Ease::OutQuad))
            .Append(tweens::Scale(frame.Get(), glm::vec3(1.0f), kBoxPop).SetEase(Ease::OutQuad))
            .SetLink(frame.Get());
        Play(SoundManager::PHONE_TALK, 1.0f, kTalkDelay);
    }
    co_await WaitSeconds(kTalkWait);
    typing_ = StartRoutine(ShowMessage());
}

Routine SampleTelephone::ShowMessage() {
    SentenceManager* sentences = SentenceManager::instance();
    const float perPiece = sentences && sentences->GetKey() == "English" ? kPieceEnglish : kPiece;
    // One typing routine at a time: a pause ends it, and the next tap starts a new one, so
    // a tap right after a pause cannot type a piece twice.
    while (currentIndex < static_cast<int>(pieces_.size())) {
        // The wait comes before the piece, so the first piece also takes its turn: 0.05 s for
        // English, 0.1 s otherwise.
        co_await WaitSeconds(perPiece);
        const std::string& piece = pieces_[currentIndex];
        if (message) message->text += piece;
        const bool stop = IsStopPiece(piece);
        if (stop) {
            Show(sankaku, true);
            if (SoundManager* sound = SoundManager::instance()) sound->StopSe();
            isPaused = true;
        }
        // Moved on before the pause returns, so the next routine starts with the piece after the
        // stop.
        ++currentIndex;
        if (currentIndex >= static_cast<int>(pieces_.size())) isFinish = true;
        if (stop) co_return;
    }
}

void SampleTelephone::Advance() {
    // Taps while pieces are still being typed are ignored. Hanging up needs both flags: a stop
    // piece sets `isPaused` and the last piece sets `isFinish`.
    if (!isPaused) return;
    if (isFinish) return ClosePhone();
    Play(SoundManager::PHONE_TALK, 1.0f);
    Show(sankaku, false);
    isPaused = false;
    StopRoutine(typing_);
    typing_ = StartRoutine(ShowMessage());
}

void SampleTelephone::ClosePhone() {
    if (ActionManager* actions = ActionManager::instance())
        if (sankaku) actions->StopBlinking(sankaku.Get());
    if (SoundManager* sound = SoundManager::instance()) sound->StopSe();
    Show(frame, false);
    Show(phone, false);
    Play(SoundManager::PHONE_CLOSE, 1.0f);
    // The box and keypad are already off when this fade runs; its callback is empty because
    // nothing has to change behind the black.
    StartRoutine(ActionManager::DelayMethod(kHangUpFadeDelay, [] {
        if (GameManager* manager = GameManager::instance()) manager->BlackFadeInOut([] {}, kHangUpFade);
    }));
}

}  // namespace veyra::game
