#pragma once
/// The message toast: a short framed text over the lower middle of a view, one at a time.
///
/// A toast raised while another shows is dropped. It fades in over 0.2 s, stays 2.5 s for
/// one line or 3 s for more (2 s longer for the story messages and the clear message, which
/// comes and goes without fading), fades out and is destroyed.
///
/// Its timing runs on delayed calls that belong to no object, and the one-toast slot
/// (`GameController::MessageFrame`) is a weak handle: a toast whose parent view is hidden
/// still closes on time, and one destroyed with its scene or by the back button frees the
/// slot at once.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace veyra::game {

class MessageFrame : public Component {
    VEYRA_COMPONENT(MessageFrame)
public:
    static constexpr const char* kTemplate = "MessageFrame";
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kLayoutSeconds = 0.1f;

    /// The message text.
    Ref<GameObject> label;
    /// The message is the clear message: no fades.
    bool ClearFlg = false;

    /// Loads the toast under `parent` and shows `message`; `callback` (may be empty) gets
    /// the new toast first. A failed load is logged and shows nothing.
    static void Create(GameObject* parent, const std::string& message,
                       std::function<void(MessageFrame*)> callback = {});
    /// How long a toast of `lines` lines stays before fading out.
    static float DisplaySeconds(int lines, bool longer);

    /// Shows `message` unless another toast is showing (then this one is destroyed).
    void Show(const std::string& message);

    void Reflect(FieldVisitor& f) override { f.Field(VEYRA_FIELD(label)); }

private:
    static void Close(Ref<MessageFrame> self, float duration);
    bool IsLongerMessage(const std::string& message) const;
};

}  // namespace veyra::game
