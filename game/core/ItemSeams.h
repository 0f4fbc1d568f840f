#pragma once
/// What the item manager asks of the rest of the game: the item bar, the close-up router,
/// sounds, vibration, the message toast, touch blocking, and the pick-up's picture and tap.
///
/// Each service fills its own entries when it registers; tests fill them with recorders.
/// An empty entry does nothing, and an empty query answers zero (an empty bar, the origin).

#include <functional>
#include <glm/vec3.hpp>
#include <string>

#include "game/core/ItemType.h"

namespace veyra {
class GameObject;
}

namespace veyra::game {

struct ItemSeams {
    // --- the item bar ("ItemList"); called only while the bar is known ---
    /// Puts the item into the first free slot; with `show`, then opens its close-up.
    std::function<void(ItemType, bool show)> barAddItem;
    /// Empties the item's slot and rebuilds the bar from the flags.
    std::function<void(ItemType)> barRemoveItem;
    /// Occupied slots (0 to 14).
    std::function<int()> barItemCount;
    std::function<void(ItemType, bool visible)> barSetVisible;
    std::function<glm::vec3(ItemType)> barGetItemPosition;
    std::function<void()> barLoadTextures;
    std::function<void()> barSetDefaultPosition;

    // --- other services ---
    /// Opens the close-up of an item.
    std::function<void(ItemType)> showItemSprite;
    /// Closes the open close-up.
    std::function<void()> closeItemSprite;
    /// The item the open close-up shows (`Not` when none).
    std::function<ItemType()> currentItemSpriteType;
    /// Plays a sound-effect clip by name.
    std::function<void(const std::string& clip, float volume)> playSe;
    std::function<void()> shortVibration;
    /// Shows the message toast on `owner` with a sentence number.
    std::function<void(GameObject* owner, int sentence)> showMessage;
    /// Blocks every touch for `seconds`.
    std::function<void(float seconds)> touchBlock;
    /// Fades the picture of `object` to transparent over `seconds`.
    std::function<void(GameObject* object, float seconds)> fadeOutPicture;
    /// Calls `onTap` whenever `object` is tapped (also during a scene fade).
    std::function<void(GameObject* object, std::function<void()> onTap)> addTapHandler;
    /// Warms the cache with a slot picture by key.
    std::function<void(const std::string& pictureKey)> preloadPicture;
};

/// The process-wide seams.
ItemSeams& GetItemSeams();

}  // namespace veyra::game
