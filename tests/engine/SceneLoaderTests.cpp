// Scenes and templates as data: fields, references by path and by convention, and errors.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/text/TextRenderer.h"
#include "support/TempDir.h"

namespace veyra {
namespace {

class Desk : public Component {
    VEYRA_COMPONENT(Desk)
public:
    int count = 0;
    float speed = 0;
    std::string label;
    Color tint{0.0f};
    std::vector<int> answer;
    TextAlign alignment = TextAlign::UpperLeft;
    Ref<GameObject> desk;       // bound by convention
    Ref<GameObject> lamp;       // bound by explicit path
    Ref<Desk> other;            // a component reference
    std::vector<Ref<GameObject>> buttons;
    void Reflect(FieldVisitor& f) override {
        f.Field(VEYRA_FIELD(count));
        f.Field(VEYRA_FIELD(speed));
        f.Field(VEYRA_FIELD(label));
        f.Field(VEYRA_FIELD(tint));
        f.Field(VEYRA_FIELD(answer));
        f.Field(VEYRA_FIELD(alignment));
        f.Field(VEYRA_FIELD(desk));
        f.Field(VEYRA_FIELD(lamp));
        f.Field(VEYRA_FIELD(other));
        f.Field(VEYRA_FIELD(buttons));
    }
};

void RegisterDesk() { ComponentRegistry::Register<Desk>(); }

struct SceneLoaderTest : ::testing::Test {
    void SetUp() override {
        AddComponentRegistration(&RegisterDesk);
        RegisterEngineComponents();
    }
    /// Writes scene "S" with the given objects and tries to load it.
    bool Load(const std::string& objects) {
        dir.Write("manifest.json", R"({"scene": {"S": "scenes/S.json", "Base": "scenes/Base.json"}})");
        dir.Write("scenes/Base.json", R"({"objects": [{"name": "keep"}]})");
        dir.Write("scenes/S.json", "{\"objects\": [" + objects + "]}");
        engine.assets().SetRoots({dir.Path()});
        engine.assets().LoadManifest();
        engine.scenes().LoadSceneNow("Base");
        return engine.scenes().LoadSceneNow("S");
    }
    test::TempDir dir;
    Engine engine;
};

TEST_F(SceneLoaderTest, FieldsAndReferencesBind) {
    ASSERT_TRUE(Load(R"(
        {"name": "View1", "components": [{"type": "Desk", "count": 3, "speed": 1.5, "label": "hi",
            "tint": "#ff000080", "answer": [1, 2, 3], "alignment": "LowerRight", "lamp": "shelf/lamp", "other": "/Other",
            "buttons": ["b1", "b2", ""]}],
         "children": [
            {"name": "shelf", "children": [{"name": "lamp"}, {"name": "desk"}]},
            {"name": "b1"}, {"name": "b2"}]},
        {"name": "Other", "components": [{"type": "Desk"}]})"));
    GameObject* view = engine.world().FindPath("View1");
    ASSERT_NE(view, nullptr);
    Desk* d = view->GetComponent<Desk>();
    EXPECT_EQ(d->count, 3);
    EXPECT_FLOAT_EQ(d->speed, 1.5f);
    EXPECT_EQ(d->label, "hi");
    EXPECT_FLOAT_EQ(d->tint.r, 1.0f);
    EXPECT_NEAR(d->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(d->answer, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(d->alignment, TextAlign::LowerRight);
    EXPECT_EQ(d->desk.Get(), engine.world().FindPath("View1/shelf/desk"));
    EXPECT_EQ(d->lamp.Get(), engine.world().FindPath("View1/shelf/lamp"));
    EXPECT_EQ(d->other.Get(), engine.world().FindPath("Other")->GetComponent<Desk>());
    ASSERT_EQ(d->buttons.size(), 3u);
    EXPECT_EQ(d->buttons[1].Get(), engine.world().FindPath("View1/b2"));
    EXPECT_FALSE(d->buttons[2]);
}

TEST_F(SceneLoaderTest, ErrorsNameFileObjectAndFieldAndLoadNothing) {
    struct Case {
        const char* objects;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"name": "a", "components": [{"type": "Nope"}]})", "scenes/S.json: a: unknown component type \"Nope\""},
        {R"({"name": "a", "children": [{"name": "b", "components": [{"type": "Desk", "count": "x"}]}]})",
         "scenes/S.json: a/b: Desk: field \"count\": expected an integer"},
        {R"({"name": "a", "components": [{"type": "Desk", "lamp": "missing"}]})",
         "a: Desk: field \"lamp\": reference \"missing\" does not resolve"},
        {R"({"name": "a", "components": [{"type": "Desk", "other": "b"}]}, {"name": "x"})",
         "field \"other\": reference \"b\" does not resolve"},
        {R"({"name": "a", "components": [{"type": "Desk", "colour": 1}]})", "a: Desk: field \"colour\": unknown field"},
        {R"({"name": "a", "size": 3})", "a: unknown key \"size\""},
        // Enumerations go by name; numbers only where a name has that value.
        {R"({"name": "a", "components": [{"type": "Desk", "alignment": "Middle"}]})",
         "a: Desk: field \"alignment\": unknown name \"Middle\" (one of UpperLeft, UpperCenter,"},
        {R"({"name": "a", "components": [{"type": "Desk", "alignment": 9}]})",
         "field \"alignment\": no name has the value 9"},
        {R"({"name": "a", "components": [{"type": "Desk", "alignment": true}]})",
         "field \"alignment\": expected a name (one of"},
        {R"({"active": true})", "an object needs a \"name\""},
        {R"({"name": "a", "components": [{"type": "Desk", "lamp": "b"}], "children": [{"name": "b"}, {"name": "b"}]})",
         "path is ambiguous"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objects);
        LogCapture log;
        log.Clear();
        EXPECT_FALSE(Load(c.objects));
        EXPECT_TRUE(log.Contains(c.expected, LogKind::Error));
        // The running scene stays as it was.
        EXPECT_EQ(engine.scenes().ActiveSceneName(), "Base");
        EXPECT_NE(engine.world().FindPath("keep"), nullptr);
        EXPECT_EQ(engine.world().FindPath("a"), nullptr);
    }
}

TEST_F(SceneLoaderTest, EnumerationsReadOldNumbersThatHaveANameAndNameTheirValues) {
    ASSERT_TRUE(Load(R"({"name": "a", "components": [{"type": "Desk", "alignment": 4}]})"));
    EXPECT_EQ(engine.world().FindPath("a")->GetComponent<Desk>()->alignment, TextAlign::MiddleCenter);
    EXPECT_EQ(EnumToName(TextAlign::LowerRight), "LowerRight");
    EXPECT_EQ(EnumFromName<TextAlign>("UpperCenter"), TextAlign::UpperCenter);
    EXPECT_FALSE(EnumFromName<TextAlign>("upperCenter"));
}

TEST_F(SceneLoaderTest, PathLookupSaysWhenAmbiguous) {
    ASSERT_TRUE(Load(R"({"name": "Lock", "children": [{"name": "1"}, {"name": "1"}, {"name": "2"}]})"));
    std::string error;
    EXPECT_EQ(engine.world().FindPath("Lock/1", &error), nullptr);
    EXPECT_NE(error.find("ambiguous"), std::string::npos);
    EXPECT_NE(engine.world().FindPath("Lock/2"), nullptr);
    EXPECT_EQ(engine.world().FindPath("Lock/3", &error), nullptr);
    EXPECT_NE(error.find("no object \"3\""), std::string::npos);
}

TEST(AssetTest, KeysReachFilesOnlyThroughTheManifest) {
    test::TempDir dir;
    dir.Write("manifest.json", R"({"table": {"Good": "tables/good.csv", "Gone": "tables/gone.csv"}})");
    dir.Write("manifest/extra.json", R"({"table": {"Good": "tables/other.csv"}, "bogus": {}})");
    dir.Write("tables/good.csv", "a,b\n1,2\n");
    dir.Write("secret.csv", "x");
    dir.Write("builtin/CsvData/Sentence.csv", "k\nv\n");
    Engine engine;
    LogCapture log;
    engine.assets().SetRoots({dir.Path()});
    engine.assets().LoadManifest();
    EXPECT_TRUE(log.Contains("already declared"));
    EXPECT_TRUE(log.Contains("unknown kind \"bogus\""));

    struct Case {
        const char* key;
        bool ok;
        const char* error;
    };
    const Case cases[] = {
        {"Good", true, ""},
        {"Gone", false, "file not found"},
        {"Missing", false, "unknown table key"},
        {"../secret", false, "invalid asset key"},
    };
    std::vector<std::string> results;
    for (const Case& c : cases)
        engine.assets().LoadAsync<TextAsset>(c.key, [&, c](LoadStatus s, std::shared_ptr<TextAsset> a, const std::string& e) {
            EXPECT_EQ(s == LoadStatus::Succeeded, c.ok) << c.key;
            EXPECT_NE(e.find(c.error), std::string::npos) << c.key << ": " << e;
            if (c.ok) {
                EXPECT_EQ(a->text, "a,b\n1,2\n");
            }
            results.push_back(c.key);
        });
    EXPECT_TRUE(results.empty());  // completion comes in a later frame
    engine.Frames(1);
    EXPECT_EQ(results, (std::vector<std::string>{"Good", "Gone", "Missing", "../secret"}));

    EXPECT_EQ(engine.assets().ReadBuiltinText("CsvData/Sentence"), std::optional<std::string>("k\nv\n"));
    EXPECT_FALSE(engine.assets().ReadBuiltinText("../secret"));
    EXPECT_FALSE(engine.assets().ReadBuiltinText("CsvData/../../secret"));
}

}  // namespace
}  // namespace veyra
