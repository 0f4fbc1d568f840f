#pragma once
/// A font asset: one font file (often a collection of faces) and which face each language
/// uses. `TTF_Font` handles are opened per point size and face on first use and closed
/// with the asset.
///
/// Manifest entries (kind "font"):
///   "Key": "fonts/Some.ttf"                                  a file under an asset root
///   "Key": {"file": "fonts/Some.ttc", "face": 2}
///   "Key": {"system": "/usr/share/fonts/.../X.ttc", "face": 0}
///   "Key": {"system": "...", "faces": {"zh-Hans": 2, "zh-Hant": 3}, "default": "zh-Hans"}
/// "file" wins when it exists (real fonts dropped into assets/); "system" names an
/// installed font and must lie in a system font folder. When neither exists the loader
/// warns and falls back to an installed Noto CJK face for the entry's language.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetKind.h"

// SDL_ttf's font handle; only the text folder opens the library itself.
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace veyra {

class MappedFile;

class Font {
public:
    static constexpr AssetKind kKind = AssetKind::Font;

    /// `faces` maps a language code to a face index; others use `defaultFace`.
    Font(std::filesystem::path file, int defaultFace, std::map<std::string, int> faces = {});
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::filesystem::path& File() const { return file_; }
    /// The face index used for `language`.
    int FaceFor(const std::string& language) const;
    /// The font at `size` points for `language`; opened on first use. Null (logged) when
    /// the file can't be opened.
    TTF_Font* Open(int size, const std::string& language);

    /// Loads a font the way the game asks for a built-in one by path ("Arial.ttf"): a file
    /// under `builtin/` of an asset root when there is one, else the manifest key.
    static std::shared_ptr<Font> LoadBuiltin(const std::string& path, std::string* error = nullptr);

    /// The asset loader for kind "font".
    static std::shared_ptr<void> LoadEntry(const ManifestEntry& entry, const std::filesystem::path& path,
                                           std::string& error);

private:
    std::filesystem::path file_;
    int defaultFace_;
    std::map<std::string, int> faces_;
    std::map<std::pair<int, int>, TTF_Font*> open_;  ///< (face, size) -> handle
    /// The file in memory, shared by every face and size opened from it.
    std::shared_ptr<const MappedFile> mapped_;
    bool mapTried_ = false;
};

/// Starts SDL_ttf once per process; false (logged) when it can't.
bool EnsureTtf();

}  // namespace veyra
