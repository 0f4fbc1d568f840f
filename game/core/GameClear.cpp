/*
 * Drives the pop-ups' life: a copy is made transparent on creation, faded and scaled in on start,
 * and scaled out and destroyed when its back button is touched. The steps are not chained to each
 * other but run on delays that all derive from `_speed`, so a change to one time must be matched
 * in the others.
 */
#include "game/core/GameClear.h"

#include "engine/assets/AssetManager.h"
#include "engine/core/BindWeak.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/Links.h"
#include "game/core/SpawnTemplate.h"

namespace veyra::game {

void ClearPopup::CreateFrom(const std::string& templateKey) {
    SpawnTemplate(templateKey, [] { return World::Current().Find("Canvas"); });
}

void ClearPopup::ReflectPopup(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_speed));
    f.Field(VEYRA_FIELD(_backButton));
}

void ClearPopup::OnCreated() {
    CanvasGroup* group = gameObject()->GetComponent<CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.0f;
}

void ClearPopup::ScaleTo(float scale, float duration, float delay, Ease ease) {
    tweens::Scale(gameObject(), glm::vec3(scale), duration).SetDelay(delay).SetEase(ease);
}

// With `_speed` 0.35 the pop-up waits 0.1 s, grows to 1.2 in 0.25 s and settles to 1 in 0.1 s;
// touches are blocked for the full 0.45 s. `_speed` must exceed 0.1, or the growth has no time
// left.
void ClearPopup::Show() {
    const float s = _speed;
    Common::TouchBlockWithTime(s + 0.1f);
    // The popup may be destroyed during the wait, so the call holds a Ref and checks it.
    Tween::DelayedCall(0.1f, [self = Ref<ClearPopup>(this), s] {
        if (!self) return;
        if (ActionManager* actions = ActionManager::instance()) actions->FadeIn(self->gameObject(), s);
        self->ScaleTo(1.2f, s - 0.1f, 0.0f);
        self->ScaleTo(1.0f, 0.1f, s - 0.1f);
    });
}

void ClearPopup::TouchClose() {
    const float s = _speed;
    Common::TouchBlockWithTime(s);
    ScaleTo(1.2f, 0.1f, 0.0f, kDefaultEase);
    ScaleTo(0.0f, s - 0.1f, 0.1f);
    // The destruction falls when the shrink ends: 0.1 s of growth plus `s - 0.1` s of shrinking.
    Tween::DelayedCall(s, [popup = Ref<GameObject>(gameObject())] {
        if (popup) Destroy(popup.Get());
    });
}

void GameClear::Create() { CreateFrom(kTemplate); }

void GameClear::Reflect(FieldVisitor& f) {
    ReflectPopup(f);
    f.Field(VEYRA_FIELD(Install));
}

void GameClear::OnStarted() {
    Show();
    Common::AddEventTrigger(Install.Get(), [] { Device::OpenUrl(Links::developerPage); });
    Common::AddEventTrigger(_backButton.Get(), BindWeak(this, &GameClear::TouchClose));
}

}  // namespace veyra::game
