// Scene and template files past every sane size: deep nesting, templates that use
// themselves, trees too large. Each is one clear error naming the file, and the running
// scene stays as it was.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "support/TempDir.h"

namespace veyra {
namespace {

// Feeds the scene loader documents that are too deep, refer to themselves or grow too large, and
// checks that each is refused with one error and changes nothing. Files writes the manifest,
// templates and scenes to a temporary directory and loads Base; a test then clears the log, tries
// S or a template, and reads back the error lines and the running scene. The clearing has to come
// after Files, so that messages from the set-up are not counted.
struct LoaderBounds : ::testing::Test {
    void SetUp() override { RegisterEngineComponents(); }

    /// Declares scene "S" and templates "T", "U", ... with the given files; starts on "Base".
    void Files(const std::string& scene, const std::vector<std::pair<std::string, std::string>>& templates = {}) {
        nlohmann::json manifest = {{"scene", {{"S", "scenes/S.json"}, {"Base", "scenes/Base.json"}}}};
        for (auto& [key, doc] : templates) {
            // Indexing a missing key creates it, so the manifest gets a template section only when
            // templates are passed.
            manifest["template"][key] = "templates/" + key + ".json";
            dir.Write("templates/" + key + ".json", doc);
        }
        dir.Write("manifest.json", manifest.dump());
        dir.Write("scenes/Base.json", R"({"objects": [{"name": "keep"}]})");
        dir.Write("scenes/S.json", scene);
        engine.assets().SetRoots({dir.Path()});
        engine.assets().LoadManifest();
        // Loaded last so that a refused S has a running scene to leave alone.
        ASSERT_TRUE(engine.scenes().LoadSceneNow("Base"));
    }
    /// The running scene is still "Base" with its one object, and nothing else exists.
    void ExpectBaseUntouched() {
        World& world = World::Current();
        EXPECT_EQ(world.ActiveScene().Name(), "Base");
        // Fatal, since Root(0) below needs a root to exist. The count also shows that a failed
        // Instantiate left no stray root behind.
        ASSERT_EQ(world.ActiveScene().RootCount(), 1u);
        EXPECT_EQ(world.ActiveScene().Root(0)->name, "keep");
        EXPECT_EQ(world.ActiveScene().Root(0)->ChildCount(), 0u);
    }
    /// The error lines logged.
    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        for (const LogMessage& m : log.Messages())
            if (m.kind == LogKind::Error) lines.push_back(m.text);
        return lines;
    }
    /// A template whose root holds `uses` children made from the template itself.
    static std::string SelfUsing(const std::string& key, int uses) {
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < uses; ++i) children.push_back({{"name", "c" + std::to_string(i)}, {"template", key}});
        // A list made up of key-value pairs becomes an object, and the extra braces round it an
        // array of one. For T and one use this gives {"objects": [{"children": [{"name": "c0",
        // "template": "T"}], "name": "t"}]}.
        return nlohmann::json{{"objects", {{{"name", "t"}, {"children", children}}}}}.dump();
    }

    // Members are destroyed in reverse order: the log first, then the engine, and the files only
    // once the engine is gone.
    test::TempDir dir;
    Engine engine;
    LogCapture log;
};

TEST_F(LoaderBounds, ChildrenTenThousandDeepAreRefusedAtTheDepthLimit) {
    std::string deep = R"({"name": "n"})";
    // Wraps from the innermost object outwards; 10000 rounds give 10001 nested objects, far past
    // the limit of 128.
    for (int i = 0; i < 10000; ++i) deep = R"({"name": "n", "children": [)" + deep + "]}";
    Files("{\"objects\": [" + deep + "]}");
    log.Clear();
    EXPECT_FALSE(engine.scenes().LoadSceneNow("S"));
    ExpectBaseUntouched();
    std::string all;
    for (const std::string& e : Errors()) all += e + "\n";
    EXPECT_NE(all.find("S.json: n/n/n/"), std::string::npos) << all;
    EXPECT_NE(all.find("objects nest deeper than 128"), std::string::npos) << all;
    // One report, not one for each of the thousands of objects below the limit.
    EXPECT_EQ(log.Count("nest deeper"), 1);
}

TEST_F(LoaderBounds, ATemplateThatUsesItselfIsOneCycleErrorNamingItsFile) {
    // With two or three uses the tree would double or triple at each level, yet the number of
    // errors must not grow with it.
    for (int uses : {1, 2, 3}) {
        SCOPED_TRACE(uses);
        Files(R"({"objects": [{"name": "room", "template": "T"}]})", {{"T", SelfUsing("T", uses)}});
        log.Clear();
        EXPECT_EQ(SceneLoader::Instantiate("T", nullptr), nullptr);
        EXPECT_FALSE(engine.scenes().LoadSceneNow("S"));
        ExpectBaseUntouched();
        ASSERT_EQ(Errors().size(), 2u);  // one per attempt
        for (const std::string& e : Errors()) {
            EXPECT_NE(e.find("T.json: "), std::string::npos) << e;
            EXPECT_NE(e.find("template \"T\" uses itself (T.json -> T.json)"), std::string::npos) << e;
        }
    }
}

TEST_F(LoaderBounds, ACycleThroughTwoTemplatesIsNamedWholeAndDistinctUsesStillWork) {
    Files(
        R"({"objects": [{"name": "room", "children": [{"name": "a", "template": "U"}, {"name": "b", "template": "U"}]}]})",
        {{"T", R"({"objects": [{"name": "t", "children": [{"name": "u", "template": "U"}]}]})"},
         {"U", R"({"objects": [{"name": "u", "children": [{"name": "leaf"}]}]})"},
         {"V", R"({"objects": [{"name": "v", "children": [{"name": "w", "template": "W"}]}]})"},
         {"W", R"({"objects": [{"name": "w", "children": [{"name": "v", "template": "V"}]}]})"}});
    // The same template twice side by side is no cycle.
    ASSERT_TRUE(engine.scenes().LoadSceneNow("S"));
    EXPECT_NE(World::Current().FindPath("room/b/leaf"), nullptr);
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Base"));
    log.Clear();
    EXPECT_EQ(SceneLoader::Instantiate("V", nullptr), nullptr);
    ASSERT_EQ(Errors().size(), 1u);
    // V's child w is made from W, whose child v asks for V again. The path v/w/v leads to that
    // last use, and the file named first is W.json, where it stands.
    EXPECT_NE(Errors()[0].find("W.json: v/w/v: template \"V\" uses itself (V.json -> W.json -> V.json)"),
              std::string::npos)
        << Errors()[0];
    ExpectBaseUntouched();
}

TEST_F(LoaderBounds, ATreeOfTooManyObjectsIsRefusedWhole) {
    // Five levels of ten copies each: 10^5 leaves from a few hundred bytes.
    std::vector<std::pair<std::string, std::string>> templates;
    // From room downwards the levels hold 1, 10, 100, 1000 and 10000 objects, 11111 in all and
    // still under the limit of 20000; the 100000 leaves break it. The tree is six objects deep and
    // has no cycle, so neither the depth limit nor the cycle check comes into play.
    for (int level = 0; level < 5; ++level) {
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < 10; ++i)
            children.push_back(level < 4 ? nlohmann::json{{"name", "c" + std::to_string(i)},
                                                          {"template", "L" + std::to_string(level + 1)}}
                                         : nlohmann::json{{"name", "c" + std::to_string(i)}});
        templates.emplace_back("L" + std::to_string(level),
                               nlohmann::json{{"objects", {{{"name", "l"}, {"children", children}}}}}.dump());
    }
    Files(R"({"objects": [{"name": "room", "template": "L0"}]})", templates);
    log.Clear();
    EXPECT_FALSE(engine.scenes().LoadSceneNow("S"));
    ExpectBaseUntouched();
    EXPECT_EQ(log.Count("the tree holds more than 20000 objects"), 1);
    EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
}  // namespace veyra
