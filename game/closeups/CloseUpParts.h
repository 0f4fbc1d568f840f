#pragma once
/// What the model viewer (`RotateObject`) asks of an open close-up and of the rest of the
/// game.
///
/// A close-up class that the viewer's table names is found by its component type name on
/// the open close-up object (`ItemManager::_itemSprite`), and reached through these small
/// interfaces: a lock's input state and buttons, and the panel's model, dimming frame and
/// close. A class that implements none of them leaves its rows inert.

#include <functional>
#include <string>

namespace veyra {
class GameObject;
}

namespace veyra::game {

class RotateObject;

/// A close-up class whose own parts answer the viewer's rows that name it and carry no
/// action of their own in the table (the close-up classes' base implements it).
class CloseUpRows {
public:
    virtual ~CloseUpRows() = default;
    /// `row` is the row's first name (or its prefix); `index` the matched name's place.
    virtual void OnViewerRow(const std::string& row, RotateObject& part, int index) = 0;
};

/// A close-up that holds a lock the viewer's dial and key rows feed (the shared close-up
/// lock, CloseupLockBase.h, implements it).
class CloseUpLock {
public:
    virtual ~CloseUpLock() = default;
    /// True while the lock waits for input.
    virtual bool IsSchedule() const = 0;
    /// One input: a dial turned or a key pressed.
    virtual void PushButton(int index) = 0;
};

/// The open close-up's panel.
class CloseUpPanel {
public:
    virtual ~CloseUpPanel() = default;
    /// The model object the player looks at (the zoom rows move it).
    virtual GameObject* ImageObject() const = 0;
    /// The dimming frame behind a zoomed model, or null.
    virtual GameObject* VignetteObject() const = 0;
    /// Closes the close-up (it flies back to the bar).
    virtual void TouchClose() = 0;
};

/// The viewer's outside state and services. Each is a stand-in until its owner lands; the
/// defaults are what the game does without that owner.
struct ViewerSeams {
    /// The memo pad is open (its static open flag). Default: never.
    std::function<bool()> memoOpen;
    /// An item-bar slot is pressed or dragged. Default: never.
    std::function<bool()> slotMoving;
    /// The object name of the current room view of the first room's manager. Default: "".
    std::function<std::string()> currentViewName;
    /// Hides the navigation buttons for a time. Default: nothing.
    std::function<void(float seconds)> hiddenButtons;
    /// Closes the open close-up. Default: its CloseUpPanel's TouchClose, else the object is
    /// destroyed and the item manager's close-up cleared.
    std::function<void()> closeItemSprite;
};

ViewerSeams& GetViewerSeams();

/// Plays a sound effect at full volume through the game's sound seam.
void PlayViewerSe(const std::string& clip);

}  // namespace veyra::game
