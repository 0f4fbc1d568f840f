#pragma once
/// A message box that shows a text page by page. A tap on `touch` pops the box up with the
/// first page, each tap on the box (or on `touch` while it is open) brings the next page,
/// and the tap after the last page closes it, ready to start again. The pages are `text`
/// split at every "|" (empty pages kept and shown like any other).
///
/// The box's x scale is its state: 0.99 closed and ready, 1 open, anything else while it
/// pops up or closes (taps then do nothing). The box must start at 0.99 and switched off.
/// A page turn fades the old page out over 0.2 s (taps meanwhile do nothing) and the new one
/// in over 0.2 s (a tap then already counts for it).
///
/// A plain component that scene data attaches to an object that stays on (the routines are
/// its own); nothing in the game creates or calls it, and its operations may be bound to
/// buttons.
///
/// @warning The next-page marker `sankaku` is parked at (-999, 999) at the start and stays
/// there: it is switched on and off with the pages, but off screen.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/time/Routine.h"

namespace veyra::game {

class TypewriterText : public Component {
    VEYRA_COMPONENT(TypewriterText)
public:
    static constexpr float kClosedScale = 0.99f;
    static constexpr float kOpenScale = 1.0f;
    static constexpr float kFadeSeconds = 0.2f;

    /// The trigger that opens the box.
    Ref<GameObject> touch;
    /// The box.
    Ref<GameObject> frame;
    /// The page text (an object with a Text).
    Ref<GameObject> message;
    /// The next-page marker.
    Ref<GameObject> sankaku;
    /// All pages, separated by "|".
    std::string text;

    /// The pages of the current showing.
    std::vector<std::string> list;
    /// The next page.
    int currentIndex = 0;
    /// A page is shown and waits for a tap.
    bool isPaused = false;
    /// No page is left.
    bool isFinish = false;
    /// Set by a tap while no page waits; nothing reads it.
    bool skip = false;

    void Reflect(FieldVisitor& f) override;
    /// The font, the parked marker, the taps on `touch` and `frame`.
    void OnStarted() override;

    /// The tap: opens a ready box, turns or closes an open one with a page waiting.
    void FrameTouch();
    /// Starts showing the pages from the first.
    void Action();
    /// Pops the box up (unless open), then shows the next page a frame later.
    void SequenceAction(const std::vector<std::string>& pages);
    /// Closes an open box over 0.2 s, back to ready.
    void ClosePhone();
    /// Closes at once and resets to ready, dropping whatever was under way.
    void Stop();
    /// Shows the next page, or closes the box once none is left.
    void ShowMessage(const std::vector<std::string>& pages);

    /// `text` split at every "|".
    static std::vector<std::string> SplitPages(const std::string& text);

private:
    float FrameScaleX() const;
    void SetMessage(const std::string& page);
    Routine PopUp(std::vector<std::string> pages);
    Routine TurnPage();
};

}  // namespace veyra::game
