/*
 * Runs the clear scene as a chain of timed steps that branches on _isClear, fixed once in
 * OnStarted. After a first-room clear, Setup calls TapSequence by itself after 3 s, and the way
 * out is the notice's button or, without a notice, a background tap. After the full clear,
 * TapSequence is driven by background taps alone, counted in _count. Both ways end in LeaveScene.
 * Most delayed steps hold a Ref and test it, because the component or dialog may be gone when they
 * fire.
 */
#include "game/core/ClearManager.h"

#include <memory>

#include "engine/tween/TransformTweens.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ActionManager.h"
#include "game/core/AlartSprite.h"
#include "game/core/BonusManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/DataManager.h"
#include "game/core/FadeManager.h"
#include "game/core/Links.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TitleManager.h"

namespace veyra::game {
namespace {

using Sentence = SentenceManager::SentenceType;

std::string SentenceText(Sentence sentence) {
    SentenceManager* sentences = SentenceManager::instance();
    return sentences ? sentences->GetSentence(sentence) : std::string();
}

/// Tweens the local scale (x and y) or position of `o` linearly.
void ScaleLinear(GameObject* o, float scale, float duration) {
    tweens::Scale(o, glm::vec3(scale, scale, 1.0f), duration).SetEase(Ease::Linear);
}

void MoveLinear(GameObject* o, glm::vec3 to, float duration) { tweens::LocalMove(o, to, duration).SetEase(Ease::Linear); }

}  // namespace

// The system language picks the branch, but the interface language picks the suffix. Any system
// language not listed, Japanese included, gets "clearEnglish".
std::string ClearManager::ClearPictureKey() {
    switch (Device::SystemLanguage()) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
        case SystemLanguage::Korean: return "clear" + SentenceManager::KeyOf(SentenceManager::Get());
        default: return "clearEnglish";
    }
}

void ClearManager::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_icon));
    f.Field(VEYRA_FIELD(_sentence));
    f.Field(VEYRA_FIELD(_touchBlock));
    f.Field(VEYRA_FIELD(_fadeImage));
    f.Field(VEYRA_FIELD(_imageBack));
}

void ClearManager::OnStarted() {
    BonusManager* bonus = BonusManager::instance();
    // Read before ResetAll at the end of this method; everything later in the scene relies on
    // _isClear, not on the bonus count. Without a BonusManager the clear counts as a first-room
    // one.
    _isClear = bonus && bonus->GetCount() == bonus->_itemNum;
    TitleManager::flg = _isClear;
    Setup();
    DataManager::SetInt("Kettle", 0);
    DataManager::Save();
    if (ConditionManager* conditions = ConditionManager::instance())
        conditions->ComplateCondition(ConditionType::Escape);
    // The bonus stage starts afresh next time.
    if (bonus) bonus->ResetAll();
}

void ClearManager::Setup() {
    Common::LoadTexture(ClearPictureKey(), _sentence.Get(), [](GameObject* sentence) {
        // LoadTexture has already assigned the sprite when this runs, so the native size is that
        // of the loaded picture.
        if (Image* image = sentence->GetComponent<Image>()) image->SetNativeSize();
    });
    Ref<ClearManager> self(this);
    if (_isClear) {
        // The picture comes in with the animation.
        if (_sentence) _sentence->SetActive(false);
        Common::AddEventTrigger(_imageBack.Get(), [self] {
            if (self) self->TapSequence();
        });
        Tween::DelayedCall(2.0f, [self] {
            if (self) self->ClearAnimation();
        });
    } else {
        if (_icon) _icon->SetActive(false);
        Tween::DelayedCall(3.0f, [self] {
            if (self) self->TapSequence();
        });
    }
}

// Timeline from this call, which comes 2 s after Setup: the icon scales to 0.5 over 8 s, then
// moves and grows to 1.8 within 0.2 s, the picture fades in from 10 s to 12 s, and the touch block
// is switched off at 13 s.
void ClearManager::ClearAnimation() {
    if (SoundManager* sound = SoundManager::instance()) sound->PlayBgm(SoundManager::BGM_CLEAR);
    if (GameObject* icon = _icon.Get()) {
        ScaleLinear(icon, 0.5f, 8.0f);
        Tween::DelayedCall(8.0f, [icon = Ref<GameObject>(icon)] {
            if (!icon) return;
            MoveLinear(icon.Get(), {-85.0f, -807.0f, 0.0f}, 0.2f);
            ScaleLinear(icon.Get(), 1.8f, 0.2f);
        });
    }
    Ref<ClearManager> self(this);
    Tween::DelayedCall(10.0f, [self] {
        if (ActionManager* actions = ActionManager::instance(); self && actions && self->_sentence)
            actions->FadeIn(self->_sentence.Get(), 2.0f);
    });
    Tween::DelayedCall(13.0f, [self] {
        if (self && self->_touchBlock) self->_touchBlock->SetActive(false);
    });
}

// After a first-room clear the automatic call finds 0 and opens both dialogs, leaving _count at 1.
// After the full clear the first tap finds 0, sets 3 and asks for the review; the second finds 3,
// sets -100 and leaves. Further calls stop at the negative check, so the scene is not left twice
// from here.
void ClearManager::TapSequence() {
    if (_count < 0) return;
    const int was = _count++;
    if (was == 0 && !_isClear) {
        if (_touchBlock) _touchBlock->SetActive(true);
        // The review is requested 0.2 s after the notice, which is requested in this same call, so
        // that the review comes out on top.
        StartRoutine(ActionManager::DelayMethod(0.2f, [this] { ShowReviewAlert(); }));
        ShowBonusStageNotice();
    } else if (was <= 1) {
        _count = 3;
        ShowReviewAlert();
    } else {
        _count = -100;
        LeaveScene();
    }
}

void ClearManager::ShowBonusStageNotice() {
    Ref<ClearManager> self(this);
    // The first callback fills in the created dialog; the second runs when there is none, so that
    // the player still has a way out.
    AlartSprite::Create(
        [self](AlartSprite* dialog) {
            if (self && dialog) self->SetupNotice(*dialog);
        },
        [self] {
            // No notice: a tap anywhere leaves, once, as the notice's one answer would.
            if (self)
                Common::AddEventTrigger(self->_imageBack.Get(), [self, left = std::make_shared<bool>(false)] {
                    if (!self || *left) return;
                    *left = true;
                    self->LeaveScene();
                });
        });
    // Lifts the block that TapSequence switched on, whether or not a notice was made.
    StartRoutine(ActionManager::DelayMethod(1.5f, [this] {
        if (_touchBlock) _touchBlock->SetActive(false);
    }));
}

void ClearManager::SetupNotice(AlartSprite& dialog) {
    if (dialog.fade) dialog.fade->SetActive(true);
    if (GameObject* yes = dialog._yes.Get()) {
        // The yes button becomes one invisible tap area over the whole dialog, live after 1.5 s.
        Image* yesImage = yes->GetComponent<Image>();
        if (yesImage) {
            // Keeps a tap made while the dialog is appearing from leaving the scene at once.
            yesImage->raycastTarget = false;
            yesImage->color.a = 0.0f;  // taps only: the enlarged button would hide the message
        }
        if (Text* label = AlartSprite::LabelOf(yes)) label->gameObject()->SetActive(false);
        yes->transform().SetLocalScale({5.0f, 10.0f, 1.0f});
        Tween::DelayedCall(1.5f, [image = Ref<Image>(yesImage)] {
            if (image) image->raycastTarget = true;
        });
    }
    dialog.CustomButton();
    if (Image* panel = dialog.gameObject()->GetComponent<Image>()) panel->color = {0.0f, 0.0f, 0.0f, 0.85f};
    dialog.SetText(SentenceText(Sentence::BonusStage));
    Ref<ClearManager> self(this);
    // The dialog fades out over the same 2 s in which LeaveScene fades the cover in.
    dialog.AddButtonEvent(dialog._yes.Get(), [self, box = Ref<GameObject>(dialog.gameObject())] {
        if (ActionManager* actions = ActionManager::instance(); actions && box) actions->FadeOut(box.Get(), 2.0f);
        if (self) self->LeaveScene();
    });
}

void ClearManager::ShowReviewAlert() {
    Log(" ############# レビュー表示 ########");
    ShowAndroidReview();
}

void ClearManager::ShowAndroidReview() {
    Log("ShowAndroidReview ");
    Ref<ClearManager> self(this);
    AlartSprite::Create([self](AlartSprite* dialog) {
        if (self && dialog) self->SetupReview(*dialog);
    });
}

// Neither answer leaves the scene: both only close this dialog, and leaving stays with the notice
// or the next background tap. The closures hold the dialog by Ref, since it may be closed before a
// delayed call fires.
void ClearManager::SetupReview(AlartSprite& dialog) {
    Ref<AlartSprite> box(&dialog);
    dialog.SetText(SentenceText(Sentence::ReviewDescription));
    dialog.AddButtonEvent(dialog._yes.Get(), [box] {
        Device::RequestStoreReview(Links::storePage);
        Tween::DelayedCall(0.5f, [box] {
            if (box) box->Close();
        });
    });
    dialog.AddButtonEvent(dialog._no.Get(), [box] {
        if (box) box->Close();
    });
    SentenceManager* sentences = SentenceManager::instance();
    for (GameObject* button : {dialog._yes.Get(), dialog._no.Get()}) {
        if (!button) continue;
        button->SetActive(true);
        if (Text* label = AlartSprite::LabelOf(button); label && sentences)
            sentences->ChangeFont(label->gameObject(), SentenceManager::memoir_square);
    }
    if (Image* panel = dialog.gameObject()->GetComponent<Image>()) panel->color = {0.0f, 0.0f, 0.0f, 1.0f};

    // After the dialog's own start-up, which puts the plain yes and no labels on.
    Tween::DelayedCall(0.2f, [box] {
        if (!box) return;
        Text* yes = AlartSprite::LabelOf(box->_yes.Get());
        Text* no = AlartSprite::LabelOf(box->_no.Get());
        if (yes) {
            // Depends on the system language, unlike the other labels here, which come from
            // SentenceText.
            yes->text = Device::SystemLanguage() == SystemLanguage::Japanese ? "レビューする" : SentenceText(Sentence::Yes);
            yes->gameObject()->SetActive(true);
        }
        if (no) {
            no->text = SentenceText(Sentence::Boring);
            no->gameObject()->SetActive(true);
        }
    });
}

// The load is requested after 2 s, when the cover's 2 s fade-in is due to end. Without an
// ActionManager or a cover the fade is skipped but the scene still changes. The delayed call
// captures nothing, so it does not depend on this component being alive.
void ClearManager::LeaveScene() {
    if (ActionManager* actions = ActionManager::instance(); actions && _fadeImage)
        actions->FadeIn(_fadeImage.Get(), 2.0f);
    Tween::DelayedCall(2.0f, [] {
        if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("TitleScene", 2.0f);
        else LogError("ClearManager: no fader to return to the title");
    });
}

}  // namespace veyra::game
