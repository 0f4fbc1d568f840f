#pragma once
/// What the first room's views share: pushing another view by its manager field, the
/// toast of a sentence, a tap handler that is dropped during a scene fade, the tap-use
/// shape (set the drop target to a spot's name, use the selected item if the view takes
/// it, else fall back), and a view that only shows a picture.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/ItemType.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {

namespace room {

/// Pushes the view held by the manager field `field`.
void Push(const std::string& field);
/// The toast of sentence `sentence` on `owner`.
void Toast(GameObject* owner, int sentence);
/// Binds a tap on `spot` (dropped during a scene fade).
void OnTap(GameObject* spot, std::function<void()> action);
/// A tap on a spot that takes an item: with `target` as the drop target, `Mix` when the
/// view's `CanMix` accepts the selected item, else `fallBack`; the target is cleared after.
void UseOrFallBack(GameSprite& view, const std::string& target, const std::function<void()>& fallBack);
/// The item selected in the bar.
ItemType CurrentItem();
bool IsUsed(ItemType type);
void SetShown(const Ref<GameObject>& o, bool shown);
bool IsShown(const Ref<GameObject>& o);

/// Opens the item close-up of `kind` through the close-up router (or the replacement set
/// with `CloseUpRouter()`, for tests).
void ShowCloseUp(ItemType kind);
/// A replacement for the close-up router; empty: the router itself.
std::function<void(ItemType kind)>& CloseUpRouter();

/// The chair's moves at a view's spot, filled in by the chair's own code.
struct ChairSeams {
    std::function<void(GameSprite& view, int spot)> place;
    std::function<void(GameSprite& view, int spot)> takeBack;
};
ChairSeams& Chair();

}  // namespace room

/// A closer view that only shows a picture (`Fish1`, `NoteDesk1`, `Love1`): no spot, no
/// pick-up, no item use; the back button leaves it.
class PictureView : public GameSprite {
    VEYRA_COMPONENT(PictureView)
protected:
    void OnStarted() override {
        init = true;
        Load();
    }
};

}  // namespace veyra::game
