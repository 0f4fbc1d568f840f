#pragma once
/// Pictures from files and generated placeholders, and PNG output.
///
/// A picture entry of the manifest ("picture": {"Key": "pictures/x.png"} or
/// {"Key": {"file": ..., "size": [w, h], "color": "#rrggbb", "shape": "roundrect",
/// "label": "..."}}) loads its PNG/JPG file from the first asset root that has it. While
/// the art is missing (or the entry names no file) the loader draws a placeholder from the
/// entry: `size` (default 256 x 256), `color` (default grey), `shape` ("rect", "roundrect",
/// "circle" or "frame"; default "rect") and `label` (default: the key) written in the
/// middle, so that the picture says what it stands for.

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/AssetManager.h"
#include "engine/render/Texture.h"

namespace veyra {

/// Registers the picture loader on the current asset manager.
void RegisterPictureLoader();

/// Loads a PNG/JPG file into a texture; null with `error` set on failure.
std::shared_ptr<Texture> LoadPictureFile(const std::filesystem::path& path, std::string& error);
/// Draws the placeholder that an entry's data describes (see above).
std::shared_ptr<Texture> MakePlaceholder(const std::string& key, const nlohmann::json& data);
/// Writes a texture as PNG; false (logged) when it can't.
bool SavePng(const Texture& texture, const std::string& path);

}  // namespace veyra
