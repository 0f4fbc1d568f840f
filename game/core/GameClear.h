#pragma once
/// The two small pop-ups of the title screen that follow a clear: `GameClear` (after the
/// full clear) and `LineAt` (the invitation to follow the maker's account, in LineAt.h).
/// Both pop in and out the same way; only their buttons differ.
///
/// Each lives on the root of its template, which carries a CanvasGroup. `Create` loads the
/// template and places a copy under the scene's "Canvas"; the copy starts transparent and
/// pops in before its first frame (`Show`); `TouchClose` pops it out and destroys it.
/// Times follow `_speed` (s): in over s with a grow to 1.2 and a settle to 1 in the last
/// 0.1 s; out over s, touches blocked meanwhile.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/tween/Ease.h"

namespace veyra::game {

class ClearPopup : public Component {
public:
    /// The pop-up's animation time (seconds).
    float _speed = 0.35f;
    Ref<GameObject> _backButton;

    void Show();
    void TouchClose();

    void OnCreated() override;

protected:
    /// Loads `templateKey` and puts a copy under "Canvas" at the origin with unit scale.
    /// A failed load is logged and shows nothing.
    static void CreateFrom(const std::string& templateKey);
    void ReflectPopup(FieldVisitor& f);
    void ScaleTo(float scale, float duration, float delay, Ease ease = Ease::InOutQuad);
};

class GameClear : public ClearPopup {
    VEYRA_COMPONENT(GameClear)
public:
    static constexpr const char* kTemplate = "GameClearPrefab";

    /// Opens the maker's developer page in the store.
    Ref<GameObject> Install;

    static void Create();

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;
};

}  // namespace veyra::game
