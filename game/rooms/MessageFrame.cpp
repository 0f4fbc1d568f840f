/*
 * Loads a toast template, places it under a view and takes it through its timed life. Create
 * finishes in a load callback that hands over to Show, which claims GameController::MessageFrame,
 * fills in the text and starts the fade. A short delayed call then measures the laid-out text and
 * passes the display time to Close, which fades the toast out, frees the slot and destroys it.
 * Each delayed step holds a Ref and checks it again, since the toast may have been destroyed
 * during the wait.
 */
#include "game/rooms/MessageFrame.h"

#include <algorithm>

#include "engine/assets/AssetManager.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ActionManager.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/SentenceManager.h"

namespace veyra::game {
namespace {

using Sentence = SentenceManager::SentenceType;

// Callers use the result as a yes or no as well as an object: null means there is no item sprite
// to allow for.
GameObject* OpenCloseUp() {
    ItemManager* items = World::Current().FindFirst<ItemManager>(true);
    return items ? items->_itemSprite.Get() : nullptr;
}

/// Shows or hides the open close-up's caption and blur while a toast is over it.
void SetCloseUpCaptionShown(bool shown) {
    if (GameObject* closeUp = OpenCloseUp())
        for (const char* part : {"CloseText", "frame_blur"})
            if (GameObject* child = closeUp->FindDescendant(part)) child->SetActive(shown);
}

std::string SentenceText(Sentence type) {
    SentenceManager* sentences = World::Current().FindFirst<SentenceManager>(true);
    return sentences ? sentences->GetSentence(type) : std::string();
}

}  // namespace

void MessageFrame::Create(GameObject* parent, const std::string& message, std::function<void(MessageFrame*)> callback) {
    // The load finishes later, so the parent is held as a Ref that can be tested then, not as a
    // raw pointer.
    Ref<GameObject> owner = parent;
    AssetManager::Current().LoadAsync<TemplateAsset>(
        kTemplate, [owner, message, callback = std::move(callback)](
                       LoadStatus status, std::shared_ptr<TemplateAsset> asset, const std::string& error) {
            if (status != LoadStatus::Succeeded || !asset) {
                LogError("Failed to load asset from address: SettingPrefab. Error: " + error);
                return;
            }
            // The view may have gone meanwhile (its scene was left): nothing to show on.
            if (!owner) return;
            GameObject* toast = SceneLoader::Instantiate(*asset, owner.Get());
            if (!toast) return;
            toast->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            // With an item sprite present the toast sits 23 units lower, at -348 instead of -325.
            const glm::vec3 at = OpenCloseUp() ? glm::vec3(0.0f, -348.0f, -888.0f) : glm::vec3(0.0f, -325.0f, -888.0f);
            if (RectTransform* rect = GetRect(toast))
                rect->SetLocalPosition(at);
            else
                toast->transform().SetLocalPosition(at);
            MessageFrame* frame = toast->GetComponent<MessageFrame>();
            if (!frame) {
                LogError("MessageFrame: the template has no MessageFrame component");
                Destroy(toast);
                return;
            }
            // The callback runs before Show, so what it sets is in place when the toast appears.
            // It also runs for a toast that Show then drops, so a caller must not take it as proof
            // that the message was seen.
            if (callback) callback(frame);
            frame->Show(message);
        });
}

// Two seconds a line, held between 2.5 and 3. One line gives 2, raised to 2.5; two lines give 4,
// cut to 3. With `longer` these become 4.5 and 5.
float MessageFrame::DisplaySeconds(int lines, bool longer) {
    const float base = std::clamp(2.0f * static_cast<float>(lines), 2.5f, 3.0f);
    return longer ? base + 2.0f : base;
}

// Matches the message against the sentences as they read in the current language, so the caller
// must pass the exact sentence text. Show has to set ClearFlg first. The loop relies on Message1
// to Message10 being consecutive enum values.
bool MessageFrame::IsLongerMessage(const std::string& message) const {
    if (ClearFlg) return true;
    for (int n = static_cast<int>(Sentence::Message1); n <= static_cast<int>(Sentence::Message10); ++n)
        if (message == SentenceText(static_cast<Sentence>(n))) return true;
    return false;
}

void MessageFrame::Show(const std::string& message) {
    GameController* controller = GameController::instance();
    // Only a different toast in the slot blocks this one; finding itself there does not. Without a
    // controller there is no slot, and the toast shows anyway.
    if (controller && controller->MessageFrame && controller->MessageFrame.Get() != this) {
        Destroy(gameObject());
        return;
    }
    if (controller) controller->MessageFrame = this;
    // Close turns the caption and blur back on just before it destroys the toast.
    SetCloseUpCaptionShown(false);
    if (SentenceManager* sentences = World::Current().FindFirst<SentenceManager>(true); sentences && label)
        sentences->ChangeFont(label.Get(), SentenceManager::memoir_square);
    // The quotation marks are added only to what is displayed; the comparisons below use the bare
    // message.
    if (Text* text = label ? label->GetComponent<Text>() : nullptr) text->text = "\"" + message + "\"";
    if (RectTransform* rect = GetRect(gameObject())) rect->SetSize({620.0f, 150.0f});
    // Must come before FadeIn and IsLongerMessage, which both depend on the flag.
    ClearFlg = message == SentenceText(Sentence::ClearMessage);
    if (ActionManager* actions = ActionManager::instance())
        actions->FadeIn(gameObject(), ClearFlg ? 0.0f : kFadeSeconds);

    // Delayed calls belong to no view, so a hidden parent cannot stop the close.
    Ref<MessageFrame> self(this);
    const bool longer = IsLongerMessage(message);
    // LineCount is read only after kLayoutSeconds, to give the new text and size time to be laid
    // out. An ordinary one-line toast is destroyed about 0.1 + 2.5 + 0.2 = 2.8 s after Show.
    Tween::DelayedCall(kLayoutSeconds, [self, longer] {
        MessageFrame* frame = self.Get();
        if (!frame) return;
        const Text* text = frame->label ? frame->label->GetComponent<Text>() : nullptr;
        Close(self, DisplaySeconds(text ? text->LineCount() : 1, longer));
    });
}

void MessageFrame::Close(Ref<MessageFrame> self, float duration) {
    Tween::DelayedCall(duration, [self] {
        MessageFrame* frame = self.Get();
        if (!frame) return;
        if (ActionManager* actions = ActionManager::instance())
            actions->FadeOut(frame->gameObject(), frame->ClearFlg ? 0.0f : kFadeSeconds);
        // Waits out the fade before destroying. The clear message waits the same 0.2 s although
        // its own fade takes no time.
        Tween::DelayedCall(kFadeSeconds, [self] {
            MessageFrame* frame = self.Get();
            if (!frame) return;
            SetCloseUpCaptionShown(true);
            // The slot is emptied only if it still holds this toast, so another toast's claim is
            // never wiped.
            if (GameController* controller = GameController::instance();
                controller && controller->MessageFrame.Get() == frame)
                controller->MessageFrame.Reset();
            Destroy(frame->gameObject());
        });
    });
}

}  // namespace veyra::game
