#pragma once
/// Small steps the close-up classes' sequences are made of: blocks, timed calls, sounds, the
/// saved flags, and the room views a close-up reaches by name.
///
/// @warning `After` runs a delayed call of the tween library: it fires whether or not the
/// close-up still exists, so its step must not touch the close-up. Steps that belong to the
/// close-up go through `AfterOn`, which dies with its owner.

#include <functional>
#include <string>

#include "game/core/ConditionType.h"
#include "game/core/ItemType.h"
#include "game/core/Progress.h"

namespace veyra {
class Component;
class GameObject;
}  // namespace veyra

namespace veyra::game {

class ItemSprite;

/// Touches blocked and the navigation buttons hidden for `seconds`.
void BlockAndHide(float seconds);
/// Runs `step` after `seconds` as a delayed call of the tween library (outlives everything).
void After(float seconds, std::function<void()> step);
/// Runs `step` after `seconds` as a routine of `owner` (never once it is off or destroyed).
void AfterOn(Component& owner, float seconds, std::function<void()> step);
/// The close-up's vignette fades out (when it is shown).
void FadeOutVignette(ItemSprite& closeUp, float seconds = 1.0f);
void PlayCloseUpSe(const std::string& clip, float volume = 1.0f);

/// The room view object named `view` (a field name of the scene manager), or null.
GameObject* RoomView(const std::string& view);
/// Its part `part`, or null (logged) when the view or the part is not in this scene.
GameObject* RoomPart(const std::string& view, const std::string& part);

}  // namespace veyra::game

namespace veyra::game {

/// The padlock's hand-over: the shelf view switched on, its `OpenAction`, its `key` hidden.
void OpenBookShelf3();
/// The TV: `Display3` pushed by the first room's manager, switched on, `StartAction`.
void StartDisplay3();

}  // namespace veyra::game

namespace veyra::game {
/// The game's black fade: `action` at full black (1.5 x `duration`), touches blocked 3 x.
void BlackFadeInOut(std::function<void()> action, float duration);
/// The message toast with sentence `sentence` on `owner`.
void ShowMessage(GameObject* owner, int sentence);
}  // namespace veyra::game
