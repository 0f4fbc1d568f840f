#pragma once
/// The base of every room view: walls, closer views, code locks, mini games.
///
/// A view is placed active in its scene and hides itself when it is created; from then on
/// the scene manager shows it when it is pushed or turned to. Each derived view sets `init`
/// at the end of its own start-up (`OnStarted`, before its first frame) and then loads
/// itself once; the manager calls `Load` only on views whose `init` is set.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace veyra::game {

class GameSprite : public Component {
    VEYRA_COMPONENT(GameSprite)
public:
    /// Set by the derived view at the end of its start-up.
    bool init = false;

    /// The view the game controller shows now (`GetCurrentObject`), or null.
    static GameSprite* Current();

    /// Refreshes the view's look and tap spots from the saved flags.
    virtual void Load() {}
    /// May the item selected in the bar be used on this view now.
    virtual bool CanMix() { return false; }
    /// Uses the selected item on this view.
    virtual void Mix() {}
    /// The view is being popped from the stack.
    virtual void Close() {}

protected:
    /// Hides the view's own object. Derived views call it first; the start walls override
    /// it with nothing, so that they stay shown.
    void OnCreated() override;
};

}  // namespace veyra::game
