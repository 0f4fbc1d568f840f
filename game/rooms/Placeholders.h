#pragma once
/// Stand-in content of the first room until its real walls and views exist: views that
/// show their names, and hotspots whose fields say what a tap does. They exercise the
/// navigation, the bar and the toast the way the room's objects will.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {

class PlaceholderHotspot;

/// A view that shows its name. `_wall` views stay shown when created (the scene manager
/// decides which wall shows).
class PlaceholderView : public GameSprite {
    VEYRA_COMPONENT(PlaceholderView)
public:
    bool _wall = false;
    /// How many times the view was loaded (tests read it).
    int loads = 0;
    /// How many times it was closed.
    int closes = 0;

    void Load() override { ++loads; }
    void Close() override { ++closes; }
    /// True when the hotspot named by the drop's target takes the selected item, or, while
    /// an object is carried, when one of the view's hotspots takes that object.
    bool CanMix() override;
    /// The hotspot takes the item (used up) or the carried object; its "done" child shows.
    void Mix() override;
    void Reflect(FieldVisitor& f) override { f.Field(VEYRA_FIELD(_wall)); }
    void OnStarted() override;

protected:
    void OnCreated() override;

private:
    /// The spot the last `CanMix` judged.
    Ref<PlaceholderHotspot> judged_;
};

/// A tap spot of a placeholder view. Each field that is set adds its action to the tap:
/// `_opens` pushes the view of that name (behind a black fade of `_blackFade` seconds when set),
/// `_pickup` makes the spot the pick-up of that item, `_message` raises a toast of that
/// sentence, `_hiddenButtons` blocks touches and hides the buttons for that long, and
/// `_closeCount` pops that many views.
class PlaceholderHotspot : public Component {
    VEYRA_COMPONENT(PlaceholderHotspot)
public:
    std::string _opens;
    int _pickup = 0;
    int _message = 0;
    float _hiddenButtons = 0.0f;
    float _blackFade = 0.0f;
    int _closeCount = 0;
    int _accepts = 0;
    /// The name of a loose object of the view (a `DragObject`) that this spot takes.
    std::string _takes;

    void Reflect(FieldVisitor& f) override;
    void OnCreated() override;
    void Tap();
    /// The view named `_opens`, or null.
    GameObject* OpenedView() const;
};

}  // namespace veyra::game
