#pragma once
/// Assets by key.
///
/// Keys reach files only through the manifest: every `assets/manifest*.json` and
/// `assets/manifest/*.json` file, merged. Each maps, per kind, a key to a file (relative to
/// an asset root) or to an object with a "file" and other data (a placeholder's colour,
/// shape and label). The roots are searched in order: the source `assets/` folder first, so
/// real art dropped in wins over what the build generated.
///
/// A key holding "..", or one the manifest does not list, fails to load. Completion of an
/// asynchronous load comes on the main thread in a later frame (phase 5), in request order.

#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetKind.h"

namespace veyra {

/// One manifest entry.
struct ManifestEntry {
    AssetKind kind;
    std::string key;
    std::string file;  ///< relative to an asset root; may be empty
    /// The whole entry (for placeholder data and loader options); never null in entries
    /// the manager hands out.
    std::shared_ptr<const nlohmann::json> data;
    std::string manifest;  ///< which manifest file declared it
};

/// A text asset (tables).
struct TextAsset {
    static constexpr AssetKind kKind = AssetKind::Table;
    std::string text;
};

/// A parsed JSON object tree (templates and scenes).
struct TreeAsset {
    std::shared_ptr<const nlohmann::json> doc;  ///< never null in a loaded asset
    std::string file;                           ///< for error texts
};
struct TemplateAsset : TreeAsset {
    static constexpr AssetKind kKind = AssetKind::Template;
};
struct SceneAsset : TreeAsset {
    static constexpr AssetKind kKind = AssetKind::Scene;
};

/// Turns a manifest entry into an asset. `path` is the resolved file, or empty when the
/// entry's file does not exist in any root. Returns null with `error` set on failure.
using AssetLoader = std::function<std::shared_ptr<void>(const ManifestEntry& entry,
                                                         const std::filesystem::path& path, std::string& error)>;

/// Turns a compact data file into the object tree of a template or scene. A manifest entry
/// names it with `"expand": NAME`; the file is parsed as JSON first and then handed over.
/// False with `error` set when the data is wrong (the load then fails).
using TreeExpander = std::function<bool(const ManifestEntry& entry, nlohmann::json& doc, std::string& error)>;
/// Makes `expander` the one called NAME, for every asset manager (idempotent).
void RegisterTreeExpander(const std::string& name, TreeExpander expander);

class AssetManager {
public:
    AssetManager();
    ~AssetManager();

    /// The latest asset manager made (the running engine's). @warning Throws `NoEngineError`
    /// when there is none.
    static AssetManager& Current();

    /// Replaces the roots (default: the source assets folder, then the generated folder).
    void SetRoots(std::vector<std::filesystem::path> roots);
    const std::vector<std::filesystem::path>& Roots() const { return roots_; }
    /// Reads the manifests of every root. Errors (bad JSON, duplicate keys) are logged.
    void LoadManifest();
    const ManifestEntry* Find(AssetKind kind, std::string_view key) const;
    std::vector<const ManifestEntry*> Entries(AssetKind kind) const;
    /// The first root holding `relative`, or empty.
    std::filesystem::path Resolve(const std::string& relative) const;

    void RegisterLoader(AssetKind kind, AssetLoader loader);

    using Callback = std::function<void(LoadStatus, std::shared_ptr<void>, const std::string& error)>;
    /// Starts a load; `callback` runs in a later frame. A cached asset still answers later.
    void LoadAsync(AssetKind kind, const std::string& key, Callback callback);
    template <class T>
    void LoadAsync(const std::string& key,
                   std::function<void(LoadStatus, std::shared_ptr<T>, const std::string&)> callback) {
        LoadAsync(T::kKind, key, [cb = std::move(callback)](LoadStatus s, std::shared_ptr<void> a, const std::string& e) {
            if (cb) cb(s, std::static_pointer_cast<T>(a), e);
        });
    }
    /// What stops `key` of `kind` from loading before any file is read: a key that is empty
    /// or climbs out with "..", or one no manifest lists. "" when the key is fine.
    std::string KeyError(AssetKind kind, const std::string& key) const;
    /// Loads now (cached). Null with `error` set on failure.
    std::shared_ptr<void> LoadNow(AssetKind kind, const std::string& key, std::string* error = nullptr);
    template <class T>
    std::shared_ptr<T> LoadNow(const std::string& key, std::string* error = nullptr) {
        return std::static_pointer_cast<T>(LoadNow(T::kKind, key, error));
    }

    /// Built-in resources by path ("CsvData/Sentence", "Audio/SE/bell"), under `builtin/` of a
    /// root; the extension is found. Rejects paths with "..".
    std::optional<std::filesystem::path> FindBuiltin(const std::string& path) const;
    /// Every file directly in the built-in folder `folder` ("Audio/SE"), across roots; a file
    /// in an earlier root hides one with the same stem in a later root.
    std::vector<std::filesystem::path> ListBuiltin(const std::string& folder) const;
    std::optional<std::string> ReadBuiltinText(const std::string& path) const;

    /// The asset `key` of `kind` when it is in memory now, else null; never loads.
    std::shared_ptr<void> Cached(AssetKind kind, const std::string& key) const;

    /// Assets of `kind` are then shared by key only while something holds them, and the
    /// most recently asked-for ones are kept besides, newest first, as long as their `bytes`
    /// add up to at most `budgetBytes` (the newest always stays). Other kinds stay cached
    /// until the cache is cleared.
    void SetRetention(AssetKind kind, size_t budgetBytes, std::function<size_t(const void*)> bytes);
    /// Bytes of the assets of `kind` that the retention keeps (0 for kinds without one).
    size_t RetainedBytes(AssetKind kind) const;

    /// Completes the loads requested before this frame (engine phase 5).
    void Update();
    size_t PendingCount() const { return pending_.size(); }
    void ClearCache();

private:
    struct Request {
        AssetKind kind;
        std::string key;
        Callback callback;
    };
    std::vector<std::filesystem::path> roots_;
    std::map<std::pair<AssetKind, std::string>, ManifestEntry, std::less<>> entries_;
    std::map<AssetKind, AssetLoader> loaders_;
    std::map<std::pair<AssetKind, std::string>, std::shared_ptr<void>, std::less<>> cache_;
    std::vector<Request> pending_;
    /// Kinds held weakly, with their most recently asked-for assets kept up to a budget.
    struct Retention {
        size_t budget = 0;
        std::function<size_t(const void*)> bytes;
        struct Recent {
            std::string key;
            std::shared_ptr<void> asset;
            size_t bytes = 0;
        };
        std::list<Recent> recent;                                               ///< newest first
        std::map<std::string, std::list<Recent>::iterator, std::less<>> place;  ///< by key, into `recent`
        size_t total = 0;
        std::map<std::string, std::weak_ptr<void>, std::less<>> shared;
    };
    std::map<AssetKind, Retention> retention_;
    void Keep(Retention& r, const std::string& key, const std::shared_ptr<void>& asset);
    AssetManager* previous_;
};

/// True for keys and paths that may not be used (empty, "..", absolute, backslashes).
bool IsUnsafeAssetPath(std::string_view path);

}  // namespace veyra
