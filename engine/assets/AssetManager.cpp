/*
 * Finds assets by kind and key, loads them and shares the loaded copy. LoadManifest reads the JSON
 * manifests under the roots into entries; LoadNow checks a key against them, resolves the entry's
 * file to a path and hands both to the kind's loader. Results stay in a plain cache or, for kinds
 * given a byte budget, in a retention that drops the least recently used. LoadAsync only queues,
 * and Update does those loads and runs their callbacks. The built-in lookups search the roots'
 * "builtin" folders directly, without manifest or cache.
 */
#include "engine/assets/AssetManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/NoEngine.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"

namespace veyra {
namespace fs = std::filesystem;
namespace {
// The manager made last. Each one remembers the one before it and puts it back when destroyed, so
// managers must be destroyed in the reverse order of their making.
AssetManager* g_current = nullptr;

/// Keys name assets, never places: an empty key or one with ".." anywhere is refused.
bool IsUnsafeKey(const std::string& key) { return key.empty() || key.find("..") != std::string::npos; }

// A static inside the function is built on first use, so an expander can be registered during
// static initialisation in any source file.
std::map<std::string, TreeExpander>& Expanders() {
    static std::map<std::string, TreeExpander> expanders;
    return expanders;
}

// Serves both directions of the name lookup. A kind without a row here would be named "?" and its
// manifest section would be refused as unknown.
constexpr std::pair<AssetKind, const char*> kKindNames[] = {
    {AssetKind::Picture, "picture"}, {AssetKind::Template, "template"}, {AssetKind::Scene, "scene"},
    {AssetKind::Table, "table"},     {AssetKind::Font, "font"},         {AssetKind::Audio, "audio"},
    {AssetKind::Video, "video"},     {AssetKind::Model, "model"},
};

// Loads a JSON tree as a SceneAsset or a TemplateAsset. The shared_ptr<void> still destroys the
// real type, but whoever takes it must cast to the type that belongs to the kind. On failure it
// returns null with `error` filled in.
std::shared_ptr<void> LoadTree(const ManifestEntry& entry, const fs::path& path, std::string& error, bool scene) {
    if (path.empty()) {
        error = "file not found: " + entry.file;
        return nullptr;
    }
    auto text = ReadWholeFile(path);
    if (!text) {
        error = "cannot read " + path.string();
        return nullptr;
    }
    // With exceptions turned off, bad JSON gives a discarded value instead of a throw, hence the
    // test that follows.
    auto doc = std::make_shared<nlohmann::json>(nlohmann::json::parse(*text, nullptr, false));
    if (doc->is_discarded()) {
        error = path.string() + ": not valid JSON";
        return nullptr;
    }
    // A manifest value may be a bare file name; find() on JSON that is not an object returns
    // end(), so such entries simply have no expander.
    if (auto expand = entry.data->find("expand"); expand != entry.data->end() && expand->is_string()) {
        auto it = Expanders().find(expand->get<std::string>());
        if (it == Expanders().end()) {
            error = "no expander named " + expand->get<std::string>();
            return nullptr;
        }
        std::string why;
        // The expander changes the parsed document in place before it is wrapped in an asset, so
        // users of the asset see only the expanded tree. Returning false fails the load, with
        // `why` put after the file name.
        if (!it->second(entry, *doc, why)) {
            error = entry.file + ": " + why;
            return nullptr;
        }
    }
    if (scene) {
        auto asset = std::make_shared<SceneAsset>();
        asset->doc = std::move(doc);
        asset->file = entry.file;
        return asset;
    }
    auto asset = std::make_shared<TemplateAsset>();
    asset->doc = std::move(doc);
    asset->file = entry.file;
    return asset;
}
}  // namespace

// Registering a name again replaces the earlier expander; trees already loaded keep the form they
// have.
void RegisterTreeExpander(const std::string& name, TreeExpander expander) { Expanders()[name] = std::move(expander); }

const char* AssetKindName(AssetKind kind) {
    for (auto& [k, n] : kKindNames)
        if (k == kind) return n;
    return "?";
}

std::optional<AssetKind> AssetKindFromName(std::string_view name) {
    for (auto& [k, n] : kKindNames)
        if (name == n) return k;
    return std::nullopt;
}

// Refuses an empty path, a leading slash, any backslash and any part that is exactly "..". Parts
// are compared whole: "ui/../x" is refused at its second part, while "ui/a..b" passes. Keys are
// stricter and refuse ".." anywhere.
bool IsUnsafeAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return true;
    size_t start = 0;
    // `start` may equal the size after a trailing slash: "ui/" leaves an empty last part, which is
    // allowed, and the missing next slash ends the loop.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part == "..") return true;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return false;
}

// Becomes the current manager and sets up loaders for templates, scenes and tables; the other
// kinds need RegisterLoader. No manifest is read here, so every key is unknown until LoadManifest
// runs.
AssetManager::AssetManager() : previous_(g_current) {
    g_current = this;
    roots_ = {fs::path(VEYRA_ASSET_DIR), fs::path(VEYRA_GENERATED_DIR)};
    loaders_[AssetKind::Template] = [](const ManifestEntry& e, const fs::path& p, std::string& err) {
        return LoadTree(e, p, err, false);
    };
    loaders_[AssetKind::Scene] = [](const ManifestEntry& e, const fs::path& p, std::string& err) {
        return LoadTree(e, p, err, true);
    };
    // A table is kept as raw text; parsing is left to its user. An empty path means that Resolve
    // found no file under any root.
    loaders_[AssetKind::Table] = [](const ManifestEntry& e, const fs::path& p, std::string& err) -> std::shared_ptr<void> {
        if (p.empty()) {
            err = "file not found: " + e.file;
            return nullptr;
        }
        auto text = ReadWholeFile(p);
        if (!text) {
            err = "cannot read " + p.string();
            return nullptr;
        }
        auto asset = std::make_shared<TextAsset>();
        asset->text = std::move(*text);
        return asset;
    };
}

AssetManager::~AssetManager() { g_current = previous_; }

AssetManager& AssetManager::Current() {
    if (!g_current) throw NoEngineError("AssetManager::Current");
    return *g_current;
}

// What is cached came from the old roots, so it is dropped. The entries stay as they were: call
// LoadManifest afterwards to read the manifests of the new roots.
void AssetManager::SetRoots(std::vector<fs::path> roots) {
    roots_ = std::move(roots);
    ClearCache();
}

// Drops the weak references too, so the next load makes a new copy even if someone still holds the
// old one. Budgets and size functions stay set.
void AssetManager::ClearCache() {
    cache_.clear();
    for (auto& [kind, r] : retention_) {
        r.recent.clear();
        r.place.clear();
        r.total = 0;
        r.shared.clear();
    }
}

// From here on the kind's assets live in its retention and not in `cache_`; LoadNow and Cached
// choose between them by whether the kind has a retention. Calling it again sets the budget for
// later Keep calls, while sizes already measured are not measured again.
void AssetManager::SetRetention(AssetKind kind, size_t budgetBytes, std::function<size_t(const void*)> bytes) {
    Retention& r = retention_[kind];
    r.budget = budgetBytes;
    r.bytes = std::move(bytes);
    // What the cache holds now moves over to the retention.
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->first.first == kind) {
            Keep(r, it->first.second, it->second);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

// Counts only what the retention itself holds. An asset it has dropped but someone else still uses
// is not included.
size_t AssetManager::RetainedBytes(AssetKind kind) const {
    auto it = retention_.find(kind);
    return it == retention_.end() ? 0 : it->second.total;
}

// Makes `asset` the most recently used one of its kind. `recent` runs from newest to oldest,
// `place` maps a key to its node there, and `total` is the sum of the nodes' bytes; the three must
// change together. `shared` holds weak references and may know more keys than `recent`.
void AssetManager::Keep(Retention& r, const std::string& key, const std::shared_ptr<void>& asset) {
    r.shared[key] = asset;
    // The same asset again only moves to the front. splice() moves the node without copying it, so
    // the iterator in `place` stays valid.
    if (auto at = r.place.find(key); at != r.place.end() && at->second->asset == asset) {
        r.recent.splice(r.recent.begin(), r.recent, at->second);
        return;
    } else if (at != r.place.end()) {
        // The key now names a different asset, so the old one's bytes leave the total before the
        // new one is added.
        r.total -= at->second->bytes;
        r.recent.erase(at->second);
        r.place.erase(at);
    }
    // Without a size function each asset counts as 0 bytes, so the total never passes the budget
    // and nothing is dropped.
    const size_t bytes = r.bytes ? r.bytes(asset.get()) : 0;
    r.recent.push_front({key, asset, bytes});
    r.place[key] = r.recent.begin();
    r.total += bytes;
    // With a budget of 100 and 60 bytes held, adding 50 makes 110; the oldest goes and 50 remain.
    // The newest asset always stays, even when it alone is over the budget.
    while (r.total > r.budget && r.recent.size() > 1) {
        r.total -= r.recent.back().bytes;
        r.place.erase(r.recent.back().key);
        r.recent.pop_back();
    }
    // Forget the keys whose assets are gone, now and then.
    if (r.shared.size() > 2 * r.recent.size() + 64)
        std::erase_if(r.shared, [](const auto& entry) { return entry.second.expired(); });
}

// For a kind with a retention the weak reference is asked, so an asset dropped from the budget but
// still in use elsewhere is found again and not loaded twice. The lookup does not count as a use;
// LoadNow does that through Keep.
std::shared_ptr<void> AssetManager::Cached(AssetKind kind, const std::string& key) const {
    if (auto r = retention_.find(kind); r != retention_.end()) {
        auto it = r->second.shared.find(key);
        return it == r->second.shared.end() ? nullptr : it->second.lock();
    }
    auto it = cache_.find(std::make_pair(kind, key));
    return it == cache_.end() ? nullptr : it->second;
}

// Replaces all entries, so pointers from Find and Entries are invalid after this. A bad file,
// section or entry is logged and skipped, and the rest still loads.
void AssetManager::LoadManifest() {
    entries_.clear();
    ClearCache();
    std::set<fs::path> seen;
    for (const fs::path& root : roots_) {
        std::vector<fs::path> files;
        // With an error code, a folder that is missing or cannot be opened gives no files instead
        // of an exception.
        std::error_code ec;
        for (auto& e : fs::directory_iterator(root, ec))
            if (e.is_regular_file() && e.path().filename().string().starts_with("manifest") &&
                e.path().extension() == ".json")
                files.push_back(e.path());
        // Directory order is unspecified. Sorting fixes which file is read first, and so which of
        // two equal keys wins.
        std::sort(files.begin(), files.end());
        // Then the manifest folder, so the root manifest always comes first.
        std::vector<fs::path> folder;
        for (auto& e : fs::directory_iterator(root / "manifest", ec))
            if (e.is_regular_file() && e.path().extension() == ".json") folder.push_back(e.path());
        std::sort(folder.begin(), folder.end());
        files.insert(files.end(), folder.begin(), folder.end());
        for (const fs::path& file : files) {
            const std::string manifestName = file.string();
            auto text = ReadWholeFile(file);
            // An unreadable file becomes a null value and bad JSON a discarded one; neither is an
            // object, so one test catches both.
            nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
            if (!doc.is_object()) {
                LogError("Asset manifest " + file.string() + " is not a JSON object");
                continue;
            }
            for (auto& [kindName, table] : doc.items()) {
                auto kind = AssetKindFromName(kindName);
                if (!kind || !table.is_object()) {
                    LogError("Asset manifest " + file.string() + ": unknown kind \"" + kindName + "\"");
                    continue;
                }
                for (auto& [key, value] : table.items()) {
                    // The entry takes the value itself: the parsed file is dropped afterwards.
                    std::string listed;
                    // The file name must be read before `value` is moved into the entry. A value
                    // of any other shape leaves it empty; the entry is still declared, and its
                    // loader gets an empty path.
                    if (value.is_string())
                        listed = value.get<std::string>();
                    else if (value.is_object() && value.contains("file") && value["file"].is_string())
                        listed = value["file"].get<std::string>();
                    ManifestEntry entry{*kind, key, std::move(listed),
                                        std::make_shared<const nlohmann::json>(std::move(value)), manifestName};
                    if (IsUnsafeKey(key)) {
                        LogError("Asset manifest " + file.string() + ": unsafe key \"" + key + "\"");
                        continue;
                    }
                    if (!entry.file.empty() && IsUnsafeAssetPath(entry.file)) {
                        LogError("Asset manifest " + file.string() + ": unsafe file \"" + entry.file + "\"");
                        continue;
                    }
                    auto id = std::make_pair(*kind, key);
                    // The first declaration wins, so a root earlier in the list takes precedence.
                    // The same key under another kind is a separate entry.
                    if (auto it = entries_.find(id); it != entries_.end()) {
                        LogError("Asset manifest " + file.string() + ": " + kindName + " \"" + key +
                                 "\" already declared in " + it->second.manifest);
                        continue;
                    }
                    entries_.emplace(id, std::move(entry));
                }
            }
        }
    }
}

const ManifestEntry* AssetManager::Find(AssetKind kind, std::string_view key) const {
    auto it = entries_.find(std::make_pair(kind, std::string(key)));
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<const ManifestEntry*> AssetManager::Entries(AssetKind kind) const {
    std::vector<const ManifestEntry*> out;
    for (auto& [id, entry] : entries_)
        if (id.first == kind) out.push_back(&entry);
    return out;
}

// The first root that has the file wins. An empty result means not found or refused, and the
// loaders above test for it.
fs::path AssetManager::Resolve(const std::string& relative) const {
    if (relative.empty() || IsUnsafeAssetPath(relative)) return {};
    for (const fs::path& root : roots_) {
        fs::path candidate = root / relative;
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

// Replaces any loader the kind had, including those set up by the constructor. Assets already
// cached are not loaded again.
void AssetManager::RegisterLoader(AssetKind kind, AssetLoader loader) { loaders_[kind] = std::move(loader); }

// Nothing is checked or loaded yet: even a bad key or a cached asset is answered through the
// callback in a later Update.
void AssetManager::LoadAsync(AssetKind kind, const std::string& key, Callback callback) {
    pending_.push_back({kind, key, std::move(callback)});
}

std::string AssetManager::KeyError(AssetKind kind, const std::string& key) const {
    if (IsUnsafeKey(key)) return "invalid asset key \"" + key + "\"";
    if (!Find(kind, key)) return std::string("unknown ") + AssetKindName(kind) + " key \"" + key + "\"";
    return {};
}

// Returns null on failure. On a cache hit `error` is not written, so judge by the result and not
// by the text. Failures are not remembered, so the next call tries again.
std::shared_ptr<void> AssetManager::LoadNow(AssetKind kind, const std::string& key, std::string* error) {
    if (auto cached = IsUnsafeKey(key) ? nullptr : Cached(kind, key)) {
        // Counts as a use: moves the asset to the front, or takes it back if the budget had
        // dropped it while someone still held it.
        if (auto r = retention_.find(kind); r != retention_.end()) Keep(r->second, key, cached);
        return cached;
    }
    std::string err = KeyError(kind, key);
    std::shared_ptr<void> asset;
    if (err.empty()) {
        if (auto loader = loaders_.find(kind); loader == loaders_.end()) {
            err = std::string("no loader for ") + AssetKindName(kind) + " assets";
        } else {
            // Find cannot return null here, because KeyError has just found the same entry.
            // Resolve may still give an empty path, which is left to the loader to judge.
            const ManifestEntry& entry = *Find(kind, key);
            asset = loader->second(entry, Resolve(entry.file), err);
            if (asset && retention_.contains(kind)) Keep(retention_[kind], key, asset);
            else if (asset) cache_[std::make_pair(kind, key)] = asset;
            else if (err.empty()) err = "load failed";
        }
    }
    if (error) *error = err;
    return asset;
}

void AssetManager::Update() {
    // The queue is taken away first, so a callback may call LoadAsync: its request goes into
    // `pending_` and waits for the next Update, and the loop's vector does not change beneath it.
    auto requests = std::move(pending_);
    pending_.clear();
    for (auto& r : requests) {
        std::string error;
        auto asset = LoadNow(r.kind, r.key, &error);
        if (r.callback) r.callback(asset ? LoadStatus::Succeeded : LoadStatus::Failed, asset, error);
    }
}

// Takes a path with or without its extension: "icons/close" finds "icons/close.png". Within a root
// the exact name wins, but root order comes first, so a match by stem in an earlier root beats an
// exact file in a later one.
std::optional<fs::path> AssetManager::FindBuiltin(const std::string& path) const {
    if (IsUnsafeAssetPath(path)) return std::nullopt;
    for (const fs::path& root : roots_) {
        fs::path exact = root / "builtin" / path;
        std::error_code ec;
        if (fs::is_regular_file(exact, ec)) return exact;
        fs::path dir = exact.parent_path();
        std::string stem = exact.filename().string();
        std::vector<fs::path> matches;
        for (auto& e : fs::directory_iterator(dir, ec))
            if (e.is_regular_file() && e.path().stem().string() == stem) matches.push_back(e.path());
        if (!matches.empty()) {
            // When several extensions match, the first in path order is taken, so close.jpg comes
            // before close.png whatever order the folder lists them in.
            std::sort(matches.begin(), matches.end());
            return matches.front();
        }
    }
    return std::nullopt;
}

// Lists one file per stem: a.jpg hides a.png, and a file in an earlier root hides those of the
// same stem in later roots. Files are sorted within a root, not across roots. Subfolders are not
// entered, and an empty folder name gives an empty list.
std::vector<fs::path> AssetManager::ListBuiltin(const std::string& folder) const {
    std::vector<fs::path> out;
    if (IsUnsafeAssetPath(folder)) return out;
    std::set<std::string> stems;
    for (const fs::path& root : roots_) {
        std::vector<fs::path> files;
        std::error_code ec;
        for (auto& e : fs::directory_iterator(root / "builtin" / folder, ec))
            if (e.is_regular_file()) files.push_back(e.path());
        // One folder: the paths' order is their text's order, far quicker to compare.
        std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
        for (auto& f : files)
            if (stems.insert(f.stem().string()).second) out.push_back(f);
    }
    return out;
}

// Reads the file anew at each call. The path follows FindBuiltin's rules, so the extension may be
// left out.
std::optional<std::string> AssetManager::ReadBuiltinText(const std::string& path) const {
    auto file = FindBuiltin(path);
    if (!file) return std::nullopt;
    return ReadWholeFile(*file);
}

}  // namespace veyra
