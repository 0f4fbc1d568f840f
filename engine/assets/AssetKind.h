#pragma once
/// The kinds of asset that keys name, apart from the manager that loads them, so that an
/// asset type can say its kind without pulling in the manager and its JSON.

#include <optional>
#include <string_view>

namespace veyra {

enum class AssetKind { Picture, Template, Scene, Table, Font, Audio, Video, Model };
/// The manifest's name of a kind ("picture", "template", ...).
const char* AssetKindName(AssetKind kind);
std::optional<AssetKind> AssetKindFromName(std::string_view name);

enum class LoadStatus { Succeeded, Failed };

struct ManifestEntry;

}  // namespace veyra
