#pragma once
/// The scene fader: every change of scene goes through it.
///
/// `LoadScene(scene, interval)` covers the screen with `fadeColor` over `interval` seconds,
/// shows the animated loading text while a play scene loads, loads the scene with its
/// activation held until 90 % progress, waits 0.2 s, takes the new name as
/// `currentSceneName` and uncovers over the same interval. `isFading` is set from the first
/// frame of the cover to the end of the uncover; taps wired through
/// `Common::AddEventTrigger` are dropped meanwhile. With `interval` 0 there is no fade and
/// `isFading` is never set.
///
///     FadeManager::Instance()->LoadScene("TitleScene", 2.0f);
///
/// The fader lives on an object of "TitleScene" and survives every scene change; a fader
/// brought by a reloaded title destroys itself. It builds its own overlay canvas
/// ("FadeCanvas", sorting order 2147483647, no hit testing) above everything else.
///
/// @warning One transition at a time: a `LoadScene` while one runs is ignored (logged).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/time/Routine.h"

namespace veyra {
class Image;
class Text;
}  // namespace veyra

namespace veyra::game {

class FadeManager : public Component {
    VEYRA_COMPONENT(FadeManager)
public:
    /// The font of the loading text once it has loaded; "Arial.ttf" until then.
    static constexpr const char* kLoadingFont = "mitimasu";
    static constexpr const char* kBuiltinFont = "Arial.ttf";
    /// How long the opaque cover stays after the new scene is active.
    static constexpr float kSettleSeconds = 0.2f;
    /// The text steps from "loading" to "loading..." at this pace.
    static constexpr float kDotSeconds = 0.5f;

    /// Set from the start of a cover until the next scene is fully uncovered. Handlers
    /// wired through `Common::AddEventTrigger` drop their events while it is set.
    static inline bool isFading = false;

    /// The live fader, or null when none has been created (or it is gone).
    static FadeManager* Instance();
    static void SetInstance(FadeManager* fader);

    /// Colour of the cover; only its colour channels count, the fades drive the alpha.
    Color fadeColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// "FadeCanvas", "FadeImage" and "LoadingText", built at creation.
    Ref<GameObject> canvasObject;
    Ref<Image> fadeImage;
    Ref<Text> loadingText;
    /// The scene the fader last loaded; it switches just before the uncover.
    std::string currentSceneName = "TitleScene";

    /// Starts the change to `scene` and returns at once; `interval` is the length of the
    /// cover and, again, of the uncover (seconds). Ignored, with a warning, while another
    /// change runs.
    void LoadScene(const std::string& scene, float interval);
    /// A change started by `LoadScene` has not finished yet.
    bool IsTransitioning() const { return transitioning_; }

    /// Whether the loading text shows while `scene` loads: the tutorial, the two rooms'
    /// scenes and the mini-game scene ("TitleScene", "ClearScene", "GameScene9" get none).
    static bool ShowsLoadingText(const std::string& scene);

    void Reflect(FieldVisitor& f) override { f.Field(VEYRA_FIELD(fadeColor)); }
    void OnCreated() override;
    void OnDestroy() override;

private:
    void BuildOverlay();
    void SetCoverAlpha(float alpha);
    Routine TransScene(std::string scene, float interval);
    Routine FadeIn(float interval);
    Routine FadeOut(float interval);
    Routine AnimateLoadingText();

    bool transitioning_ = false;
    RoutineId loadingTextRoutine_;
};

}  // namespace veyra::game
