// The asset lint: every scene and template in the manifests builds without an error (every
// component type known, every field right, every reference resolved), leaves no required
// reference unbound, every asset key a component names is in the manifest, and every
// listed file is there.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <utility>

#include "engine/app/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneLoader.h"
#include "game/GameMain.h"

namespace veyra {
namespace {

/// Reads nothing but the asset keys a component declares.
class KeyCollector final : public FieldVisitor {
public:
    std::vector<std::pair<std::string, std::pair<AssetKind, std::string>>> keys;  // field, (kind, key)

    // An empty key means the field names no asset, so it is left out and not reported as missing.
    void AssetKey(const char* name, std::string& key, AssetKind kind) override {
        if (!key.empty()) keys.push_back({name, {kind, key}});
    }
};

// Walks the tree depth first, an object's own components before its children. It uses EXPECT, so
// one run reports every bad key; the file name serves only the message.
void CheckKeys(const AssetManager& assets, GameObject* o, const std::string& file) {
    for (auto& component : o->Components()) {
        KeyCollector collector;
        component->Reflect(collector);
        for (auto& [field, id] : collector.keys)
            EXPECT_TRUE(assets.Find(id.first, id.second))
                << file << ": " << o->Path() << ": " << component->TypeName() << ": field \"" << field << "\" names "
                << AssetKindName(id.first) << " \"" << id.second << "\", which no manifest lists";
    }
    for (size_t i = 0; i < o->ChildCount(); ++i) CheckKeys(assets, o->Child(i), file);
}

TEST(AssetLint, EverySceneAndTemplateBuildsAndNamesOnlyListedAssets) {
    Engine engine;
    AddComponentRegistration(&game::RegisterGameComponents);
    RegisterEngineComponents();
    AssetManager& assets = engine.assets();
    size_t checked = 0;
    for (AssetKind kind : {AssetKind::Scene, AssetKind::Template}) {
        for (const ManifestEntry* entry : assets.Entries(kind)) {
            SCOPED_TRACE(entry->key);
            std::string error;
            // The cast is unchecked and relies on the loop visiting only scenes and templates.
            auto tree = std::static_pointer_cast<TreeAsset>(assets.LoadNow(kind, entry->key, &error));
            // ASSERT ends the whole test here, because the tree is dereferenced just below.
            ASSERT_TRUE(tree) << AssetKindName(kind) << " \"" << entry->key << "\": " << error;
            // Each entry is built in a staged scene of its own and discarded after the checks, so
            // no objects pile up from one entry to the next.
            auto staged = engine.world().NewStagedScene(entry->key);
            std::vector<std::string> errors, unbound;
            // Only an EXPECT, so the keys of whatever was built are still checked after a build
            // error.
            EXPECT_TRUE(SceneLoader::Build(*tree->doc, tree->file, *staged, errors, &unbound))
                << ::testing::PrintToString(errors);
            // Unbound references are gathered apart from the build errors, so each is turned into
            // a failure of its own.
            for (const std::string& u : unbound) ADD_FAILURE() << u << " (give a path, or mark the field optional)";
            for (size_t i = 0; i < staged->RootCount(); ++i) CheckKeys(assets, staged->Root(i), tree->file);
            engine.world().DiscardScene(std::move(staged));
            ++checked;
        }
    }
    // With empty or unread manifests the loops would check nothing and pass; at least 11 entries
    // must have been built.
    EXPECT_GT(checked, 10u);
}

TEST(AssetLint, EveryListedFileIsThere) {
    Engine engine;
    AssetManager& assets = engine.assets();
    for (AssetKind kind : {AssetKind::Scene, AssetKind::Template, AssetKind::Table, AssetKind::Font, AssetKind::Audio,
                           AssetKind::Video}) {
        for (const ManifestEntry* entry : assets.Entries(kind)) {
            // An entry with a string "system" gives a path outside the asset roots, tested as it
            // stands. If the value is not a string, the entry is checked by its file like the
            // others.
            if (auto system = entry->data->find("system"); system != entry->data->end() && system->is_string()) {
                EXPECT_TRUE(std::filesystem::exists(system->get<std::string>()))
                    << AssetKindName(kind) << " \"" << entry->key << "\": " << system->get<std::string>();
                continue;
            }
            // Resolve gives an empty path when the file is not found, which is what fails here.
            EXPECT_FALSE(assets.Resolve(entry->file).empty())
                << AssetKindName(kind) << " \"" << entry->key << "\": no file \"" << entry->file << "\" in "
                << entry->manifest;
        }
    }
}

}  // namespace
}  // namespace veyra
