#pragma once
/// Pictures from files and generated placeholders, and PNG output.
///
/// A picture entry of the manifest ("picture": {"Key": "pictures/x.png"} or
/// {"Key": {"file": ..., "size": [w, h], "color": "#rrggbb", "shape": "roundrect",
/// "label": "..."}}) loads its PNG/JPG file from the first asset root that has it. While
/// the art is missing (or the entry names no file) the loader draws a placeholder from the
/// entry: `size` (default 256 x 256), `color` (default grey), `shape` ("rect", "roundrect",
/// "circle" or "frame"; default "rect") and `label` (default: the key) written in the
/// middle, so that the picture says what it stands for. Either kind may carry an outline
/// for hit tests: "physicsShape" (polygons of [x, y] points in units from the picture's
/// centre) and "pixelsPerUnit" (default 100); see `Texture::physicsShapes`.

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/AssetManager.h"
#include "engine/render/Texture.h"

namespace veyra {

/// Pixel bytes of pictures no one holds that stay decoded, the most recently asked-for
/// first, so that a view opened again soon needs no second decode.
inline constexpr size_t kPictureBudgetBytes = size_t{32} << 20;

/// Registers the picture loader on the current asset manager. Pictures are shared by key
/// while something holds them; beyond that only the budget above keeps them.
void RegisterPictureLoader();

/// Loads a PNG/JPG file into a texture; null with `error` set on failure.
std::shared_ptr<Texture> LoadPictureFile(const std::filesystem::path& path, std::string& error);
/// Draws the placeholder that an entry's data describes (see above).
std::shared_ptr<Texture> MakePlaceholder(const std::string& key, const nlohmann::json& data);
/// Writes a texture as PNG; false (logged) when it can't.
bool SavePng(const Texture& texture, const std::string& path);

}  // namespace veyra
