#pragma once
/// Puts a copy of a template into the scene once it has loaded.

#include <functional>
#include <optional>
#include <string>

namespace veyra {
class GameObject;
}

namespace veyra::game {

/// Where a spawned copy goes, asked when the template has arrived: the parent (null for
/// the scene root), or `std::nullopt` to drop the spawn without a word (its caller no
/// longer wants it).
using SpawnParent = std::function<std::optional<GameObject*>()>;

/// Loads the template `key` in a later frame. When it arrives, asks `parent` where it
/// goes, puts a copy there at local position 0 with scale 1 and hands it to `onReady`.
/// A failed load logs "Failed to load asset from address: SettingPrefab. Error: " with the
/// error; when the load or the copy fails, `onReady` gets null.
void SpawnTemplate(const std::string& key, SpawnParent parent, std::function<void(GameObject*)> onReady = {});

}  // namespace veyra::game
