#pragma once
/// What the first room's views share: pushing another view by its manager field, the
/// toast of a sentence, a tap handler that is dropped during a scene fade, the tap-use
/// shape (set the drop target to a spot's name, use the selected item if the view takes
/// it, else fall back), and a view that only shows a picture.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/ConditionType.h"
#include "game/core/ItemType.h"
#include "game/core/Progress.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {

namespace room {

/// Pushes the view held by the manager field `field`.
void Push(const std::string& field);
/// The toast of sentence `sentence` on `owner`.
void Toast(GameObject* owner, int sentence);
/// Binds a tap on `spot` (dropped during a scene fade).
void OnTap(GameObject* spot, std::function<void()> action);
/// Binds a tap on `spot` to push the view of manager field `field`.
void Pushes(const Ref<GameObject>& spot, const char* field);
/// Binds a tap on `picture` to hide it and open the close-up `kind`, which shows it again
/// when it goes (the rows of CloseUpPictures.cpp).
void OpensCloseUp(const Ref<GameObject>& picture, ItemType kind);
/// Touches blocked and the navigation hidden for `seconds`.
void Block(float seconds);
/// Plays the effect `clip`.
void Play(const std::string& clip, float volume = 1.0f);
/// A tap on a spot that takes an item: with `target` as the drop target, `Mix` when the
/// view's `CanMix` accepts the selected item, else `fallBack`; the target is cleared after.
void UseOrFallBack(GameSprite& view, const std::string& target, const std::function<void()>& fallBack);
void SetShown(const Ref<GameObject>& o, bool shown);
bool IsShown(const Ref<GameObject>& o);

/// Opens the item close-up of `kind` through the close-up router (or the replacement set
/// with `CloseUpRouter()`, for tests).
void ShowCloseUp(ItemType kind);
/// A replacement for the close-up router; empty: the router itself.
std::function<void(ItemType kind)>& CloseUpRouter();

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
