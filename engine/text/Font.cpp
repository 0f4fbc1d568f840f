/*
 * Opens fonts through SDL_ttf and decides which file and face serve a manifest entry. LoadEntry
 * settles the file, the default face and the face per language, trying the given path, then a
 * "system" font, then installed fallbacks. Open later creates handles on demand for a face and
 * size, caches them and keeps ownership until the Font is destroyed, so callers must not close
 * them.
 */
#include "engine/text/Font.h"

#include <array>
#include <climits>

#include <SDL2/SDL_ttf.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetManager.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"

namespace veyra {
namespace fs = std::filesystem;
namespace {

/// Where installed fonts may be named from a manifest's "system" field.
constexpr std::array<const char*, 5> kSystemFontFolders = {
    "/usr/share/fonts/", "/usr/local/share/fonts/", "/system/fonts/", "/System/Library/Fonts/", "/Library/Fonts/"};

/// Installed collections tried when an entry's font is missing. Their faces are in the
/// order JP, KR, SC, TC, HK, so an entry's face indices keep their language.
constexpr std::array<const char*, 4> kFallbackFonts = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
};
constexpr int kFallbackFaces = 5;

// The error_code overload turns an unreadable path into false instead of an exception.
bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

bool IsAllowedSystemFont(const std::string& path) {
    // The folder test compares only the beginning of the text, and a path with ".." could begin
    // there and still lead elsewhere.
    if (path.find("..") != std::string::npos) return false;
    for (const char* folder : kSystemFontFolders)
        if (path.starts_with(folder)) return true;
    return false;
}

}  // namespace

bool EnsureTtf() {
    static bool ready = false;
    if (ready) return true;
    // Initialises SDL_ttf only if that has not happened yet. A failure is not remembered, so the
    // next call tries again.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        LogError(std::string("Text: TTF_Init failed: ") + TTF_GetError());
        return false;
    }
    ready = true;
    return true;
}

Font::Font(fs::path file, int defaultFace, std::map<std::string, int> faces)
    : file_(std::move(file)), defaultFace_(defaultFace), faces_(std::move(faces)) {}

// Open handles may still read from the mapped file; this body runs before the members are
// destroyed, so they close first.
Font::~Font() {
    for (auto& [id, font] : open_)
        if (font) TTF_CloseFont(font);
}

int Font::FaceFor(const std::string& language) const {
    auto it = faces_.find(language);
    return it == faces_.end() ? defaultFace_ : it->second;
}

TTF_Font* Font::Open(int size, const std::string& language) {
    if (size <= 0 || !EnsureTtf()) return nullptr;
    const int face = FaceFor(language);
    // Keyed by face, not language, so two languages that share a face share one handle per size.
    auto id = std::make_pair(face, size);
    if (auto it = open_.find(id); it != open_.end()) return it->second;
    // Each open parses the file's tables through a stream; from memory that stream makes
    // no system calls (from the file it seeks and reads a few kilobytes at a time).
    if (!mapTried_) {
        mapTried_ = true;
        mapped_ = MappedFile::Open(file_);
    }
    // SDL takes the length as an int, so a larger or unmapped file is opened by path instead.
    SDL_RWops* stream = mapped_ && mapped_->Size() <= static_cast<size_t>(INT_MAX)
                            ? SDL_RWFromConstMem(mapped_->Data(), static_cast<int>(mapped_->Size()))
                            : nullptr;
    // The 1 hands the stream to SDL_ttf, which closes it with the font, or at once if opening
    // fails.
    TTF_Font* font = stream ? TTF_OpenFontIndexRW(stream, 1, size, face) : TTF_OpenFontIndex(file_.c_str(), size, face);
    if (!font)
        LogError("Text: cannot open font " + file_.string() + " face " + std::to_string(face) + ": " + TTF_GetError());
    open_[id] = font;  // a failure is remembered too, so it is logged once
    return font;
}

std::shared_ptr<void> Font::LoadEntry(const ManifestEntry& entry, const fs::path& path, std::string& error) {
    const nlohmann::json& data = *entry.data;
    int face = 0;
    std::map<std::string, int> faces;
    fs::path file = path;
    if (data.is_object()) {
        if (auto f = data.find("face"); f != data.end() && f->is_number_integer()) face = f->get<int>();
        if (auto f = data.find("faces"); f != data.end() && f->is_object())
            for (auto& [language, index] : f->items())
                if (index.is_number_integer()) faces[language] = index.get<int>();
        // "default" overrides "face", but only if "faces" lists that language: face 2 with faces
        // ja 0, ko 1 and default ko gives 1.
        if (auto d = data.find("default"); d != data.end() && d->is_string() && faces.contains(d->get<std::string>()))
            face = faces[d->get<std::string>()];
        if (file.empty() && data.contains("system") && data["system"].is_string()) {
            std::string system = data["system"].get<std::string>();
            if (!IsAllowedSystemFont(system))
                LogError("Text: font \"" + entry.key + "\" names " + system + ", outside the system font folders");
            else if (IsFile(system))
                file = system;
        }
    }
    if (file.empty()) {
        for (const char* candidate : kFallbackFonts)
            if (IsFile(candidate)) {
                file = candidate;
                break;
            }
        if (file.empty()) {
            error = "font \"" + entry.key + "\" not found, and no fallback font is installed";
            return nullptr;
        }
        LogWarning("Text: font \"" + entry.key + "\" not found; using " + file.string());
        // Indices beyond the fallback's five faces become 0: 7 turns into 0, while 2 stays 2.
        if (face >= kFallbackFaces) face = 0;
        for (auto& [language, index] : faces)
            if (index >= kFallbackFaces) index = 0;
    }
    return std::make_shared<Font>(file, face, std::move(faces));
}

std::shared_ptr<Font> Font::LoadBuiltin(const std::string& path, std::string* error) {
    AssetManager& assets = AssetManager::Current();
    // A built-in file becomes a new Font on each call, with face 0 and no language map; `error` is
    // left untouched.
    if (auto file = assets.FindBuiltin(path)) return std::make_shared<Font>(*file, 0);
    return assets.LoadNow<Font>(path, error);
}

}  // namespace veyra
