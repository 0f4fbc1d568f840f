#pragma once
/// The scene-independent game controller. For now it holds the interface-layer flags that
/// views, windows and the font choice consult; the forwarding to the scene managers joins
/// it later.

#include "game/core/PersistentSingleton.h"

namespace veyra::game {

class GameController : public PersistentSingleton<GameController> {
    VEYRA_COMPONENT(GameController)
public:
    /// A tutorial overlay is open.
    bool IsTutorialLayer = false;
    /// The menu, or a window opened from it, is open. Japanese and English texts get the
    /// semi-bold face while it is set (`SentenceManager::ChangeFont`).
    bool IsMenuLayer = false;
    /// The room navigation buttons answer only while it is set.
    bool CanSwipe = true;

    /// The memo pad is open.
    bool IsTouch() const { return _isTouch; }
    void SetIsTouch(bool touch) { _isTouch = touch; }

private:
    bool _isTouch = false;
};

}  // namespace veyra::game
