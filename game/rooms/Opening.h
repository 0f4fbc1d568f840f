#pragma once
/// The story openings: a full-screen overlay that introduces a stage the first time it is
/// entered, with up to three pictures panning behind black cross-fades and up to three
/// captions fading in and out. The scene manager keeps it in `_opening` and shows it while
/// the stage's opening flag is unset; a tap on `touchImage` starts it, and its end records
/// the flag.
///
/// Two classes share the pictures, the cover and the fan:
/// - `Opening2` ("GameScene2"): the tap starts the caption sequence, 9 s long; its end plays
///   `BGM_GAME2`, shows the scene's header and footer panels and records `Opening2` (2007).
/// - `Opening` ("GameScene3"): the tap starts the picture pan (19.5 s) with the captions over
///   it and shows the skip button; its end records the first unset flag of `Opening1`,
///   `Opening2` and `Opening3` (with `Opening1` unset it opens the tutorial overlay first).
///
/// Every step is a timed routine of the opening, so nothing of it runs once it is gone. The
/// flag is recorded by the step that ends the opening, not by its destruction: leaving the
/// scene before the end (which destroys the overlay with it) shows the opening again next
/// time.
///
/// Picture sequence (`Action1`, from its call): picture k pans to x = -355 over 5.6 s
/// (linear) and hides at the end of its move; 4.5 s after it started the black cover runs,
/// and 1.5 s later the next picture starts; 3 s after picture 3's cover the opening ends:
/// pictures at 0, 6 and 12 s, covers at 4.5, 10.5 and 16.5 s, the end at 19.5 s.
/// Black cover (`FadeInOut`): `_skip` hidden, `_black` fades in over 1 s, and 1.5 s later
/// (once skipped, with the pictures hidden first) fades out over 1 s.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace veyra::game {

class OpeningBase : public Component {
public:
    static constexpr float kPanX = -355.0f;
    static constexpr float kPanSeconds = 5.6f;
    static constexpr float kCoverAfter = 4.5f;
    static constexpr float kNextAfterCover = 1.5f;
    static constexpr float kEndAfterLastCover = 3.0f;
    static constexpr float kFanStepSeconds = 0.15f;

    /// The pictures, shown in this order (the first on top).
    Ref<GameObject> _image1, _image2, _image3;
    /// The black cover of the cross-fades.
    Ref<GameObject> _black;
    /// The skip button (only `Opening` reacts to it).
    Ref<GameObject> _skip;
    /// The captions.
    Ref<GameObject> text1, text2, text3;
    /// The full-screen tap area that starts the opening.
    Ref<GameObject> touchImage;
    /// The two frames of the fan picture.
    Ref<GameObject> fan2, fan3;
    /// Set once the player skips; every later step then stands down.
    bool _animation = false;
    /// Phase of the fan loop, 0 to 3.
    int count = 0;

    void Reflect(FieldVisitor& f) override;
    /// Hidden until the scene manager shows it.
    void OnCreated() override;
    /// Fonts and captions, the tap, `_skip` hidden.
    void OnStarted() override;

    /// The caption sequence.
    virtual void TypewriterAction() = 0;
    /// The picture sequence from picture 1.
    void Action1();
    /// The black cover; nothing once skipped.
    void FadeInOut();
    /// One step of the fan loop: `fan2` shown iff the phase was 0, `fan3` iff it was 1; the
    /// phase advances and wraps from 3 to 0.
    void FanAction();
    /// True once the opening has ended (its flag recorded, the overlay on its way out).
    bool Ended() const { return ended_; }

protected:
    /// What a tap on `touchImage` starts.
    virtual void OnTouch() = 0;
    /// The end's own work: flags, music, panels.
    virtual void OnEnd() = 0;
    /// The sentences of `text1` to `text3` and of `_skip` (-1: none).
    virtual std::array<int, 4> Sentences() const = 0;

    /// Picture `k` (1 to 3) pans; then the cover and the next picture (or the end).
    void PictureAction(int k);
    /// Ends the opening once: `OnEnd`, then the overlay is destroyed.
    void End();
    /// Stops `touchImage` catching taps.
    void ReleaseTouch();
    /// The fan loop, until the opening goes.
    void StartFan();
    GameObject* Picture(int k) const;

private:
    bool started_ = false;  ///< the tap has started it (later taps do nothing)
    bool ended_ = false;
    bool fanRunning_ = false;
};

/// The opening of "GameScene3" (and of any stage after the first ones).
class Opening : public OpeningBase {
    VEYRA_COMPONENT(Opening)
public:
    void TypewriterAction() override;
    /// Covers, stands every later step down and ends the opening 2.5 s later.
    void Skip();

protected:
    void OnTouch() override;
    void OnEnd() override;
    std::array<int, 4> Sentences() const override;
    void OnStarted() override;
};

/// The opening of "GameScene2".
class Opening2 : public OpeningBase {
    VEYRA_COMPONENT(Opening2)
public:
    void TypewriterAction() override;

protected:
    void OnTouch() override { TypewriterAction(); }
    void OnEnd() override;
    std::array<int, 4> Sentences() const override;
};

}  // namespace veyra::game
