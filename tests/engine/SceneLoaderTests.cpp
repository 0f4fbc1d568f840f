// Scenes and templates as data: fields, references by path and by convention, and errors.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

// Builds scenes and templates from JSON and checks the resulting objects, the logged messages, and
// that a refused scene leaves the running one in place. Desk has a field of each kind the tests
// need, and its Reflect ties them to keys in the files. Load writes the files, with tree as the
// body of template T, goes to Base and then tries S, so a test sets tree before it calls Load. The
// last test does without the fixture and follows asset keys through the manifest to files, with
// completion in a later frame.
class Desk : public Component {
    VEYRA_COMPONENT(Desk)
public:
    int count = 0;
    float speed = 0;
    std::string label;
    Color tint{0.0f};
    std::vector<int> answer;
    TextAlign alignment = TextAlign::UpperLeft;
    // With no value in the file, a reference looks for a descendant that bears the field's own
    // name, and not just among the direct children. Finding none is a warning, finding several is
    // an error.
    Ref<GameObject> desk;       // bound by convention
    Ref<GameObject> lamp;       // bound by explicit path
    Ref<Desk> other;            // a component reference
    Ref<GameObject> hint;       // may stay unbound
    // An empty path keeps its place as a null entry, and a list the file leaves out is not
    // reported as unbound.
    std::vector<Ref<GameObject>> buttons;
    // The names visited here are the field keys a file may use and the names shown in messages.
    // The key colour, which is not visited, is refused as an unknown field, while "enabled" is
    // accepted without being listed.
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
        f.Field(VEYRA_FIELD(hint), Binding::Optional);
        f.Field(VEYRA_FIELD(buttons));
    }
};

void RegisterDesk() { ComponentRegistry::Register<Desk>(); }

struct SceneLoaderTest : ::testing::Test {
    void SetUp() override {
        // Must happen before a file names Desk: a type that is not registered stops the load, as
        // Nope does below.
        AddComponentRegistration(&RegisterDesk);
        RegisterEngineComponents();
    }
    /// Writes scene "S" with the given objects and tries to load it; template "T" is
    /// whatever `tree` holds.
    bool Load(const std::string& objects) {
        dir.Write("manifest.json",
                  R"({"scene": {"S": "scenes/S.json", "Base": "scenes/Base.json"}, "template": {"T": "templates/T.json"}})");
        dir.Write("templates/T.json", "{\"objects\": [" + tree + "]}");
        dir.Write("scenes/Base.json", R"({"objects": [{"name": "keep"}]})");
        dir.Write("scenes/S.json", "{\"objects\": [" + objects + "]}");
        engine.assets().SetRoots({dir.Path()});
        engine.assets().LoadManifest();
        // Base becomes the running scene first, so after a failed S the tests can tell that it was
        // left in place. Its result is not returned; the caller sees only that of S.
        engine.scenes().LoadSceneNow("Base");
        return engine.scenes().LoadSceneNow("S");
    }
    Desk* DeskAt(const std::string& path) {
        GameObject* o = engine.world().FindPath(path);
        return o ? o->GetComponent<Desk>() : nullptr;
    }
    // A valid default, as Load writes T.json for tests that use no template too.
    std::string tree = R"({"name": "Root"})";
    test::TempDir dir;
    Engine engine;
};

TEST_F(SceneLoaderTest, FieldsAndReferencesBind) {
    // A path without a slash in front starts at the object that holds the component, so shelf/lamp
    // is View1/shelf/lamp; /Other starts at the scene's roots. Other comes later in the file than
    // the Desk that names it, so references can bind only once the objects exist. The second Desk
    // leaves its references unbound, which warns but does not fail the load.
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
    // The last two hex digits are alpha: 80 is 128 of 255, about 0.502.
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
    // A path written in the file that leads nowhere is an error, unlike a lookup by field name
    // that finds nothing, which only warns. In the last row lamp names b, and two children bear
    // that name, so neither is picked.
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
        // In the second row a itself is well formed and the error is in its child b, so a must not
        // be left behind half built.
        EXPECT_EQ(engine.world().FindPath("a"), nullptr);
    }
}

TEST_F(SceneLoaderTest, EnumerationsReadOldNumbersThatHaveANameAndNameTheirValues) {
    // 4 is accepted because MiddleCenter has that value; 9 above is refused as no name has it.
    ASSERT_TRUE(Load(R"({"name": "a", "components": [{"type": "Desk", "alignment": 4}]})"));
    EXPECT_EQ(engine.world().FindPath("a")->GetComponent<Desk>()->alignment, TextAlign::MiddleCenter);
    EXPECT_EQ(EnumToName(TextAlign::LowerRight), "LowerRight");
    EXPECT_EQ(EnumFromName<TextAlign>("UpperCenter"), TextAlign::UpperCenter);
    EXPECT_FALSE(EnumFromName<TextAlign>("upperCenter"));
}

TEST_F(SceneLoaderTest, UnboundReferencesAreReportedWithFileObjectAndField) {
    // "desk" and "lamp" find nothing; "other" finds an object without a Desk; "hint" is
    // optional; "buttons" is a list the file leaves out. Only the first three are reported.
    LogCapture log;
    ASSERT_TRUE(Load(R"({"name": "a", "children": [{"name": "b", "components": [{"type": "Desk"}],
                         "children": [{"name": "other"}]}]})"));
    EXPECT_TRUE(log.Contains("scenes/S.json: a/b: Desk: field \"desk\": unbound", LogKind::Warning));
    EXPECT_TRUE(log.Contains("a/b: Desk: field \"lamp\": unbound", LogKind::Warning));
    EXPECT_TRUE(log.Contains("a/b: Desk: field \"other\": unbound: descendant \"a/b/other\" has no Desk", LogKind::Warning));
    EXPECT_EQ(log.Count("unbound"), 3);

    // Given as null on purpose: not reported. The list form hands the reports back instead.
    auto staged = engine.world().NewStagedScene("Check");
    // Passing the second list sends the unbound reports there and not to the log, which the zero
    // count at the end confirms.
    std::vector<std::string> errors, unbound;
    log.Clear();
    // null and an empty path both count as left unbound on purpose. hint and buttons are missing
    // from the file and still raise nothing.
    ASSERT_TRUE(SceneLoader::Build(nlohmann::json::parse(R"({"objects": [{"name": "a", "components": [
                                       {"type": "Desk", "desk": null, "lamp": "", "other": null}]}]})"),
                                   "check.json", *staged, errors, &unbound));
    EXPECT_TRUE(unbound.empty()) << ::testing::PrintToString(unbound);
    ASSERT_TRUE(SceneLoader::Build(nlohmann::json::parse(R"({"objects": [{"name": "c", "components": [
                                       {"type": "Desk", "desk": null, "lamp": ""}]}]})"),
                                   "check.json", *staged, errors, &unbound));
    ASSERT_EQ(unbound.size(), 1u);
    EXPECT_EQ(unbound[0].rfind("check.json: c: Desk: field \"other\": unbound", 0), 0u) << unbound[0];
    EXPECT_EQ(log.Count("unbound"), 0);
    // The staged scene is owned here until it is moved back to the world to be discarded.
    engine.world().DiscardScene(std::move(staged));
}

TEST_F(SceneLoaderTest, ANameSeveralDescendantsShareIsAnError) {
    LogCapture log;
    // One desk is a child and the other a grandchild; the nearer one is not preferred.
    EXPECT_FALSE(Load(R"({"name": "a", "components": [{"type": "Desk"}],
                         "children": [{"name": "desk"}, {"name": "shelf", "children": [{"name": "desk"}]}]})"));
    EXPECT_TRUE(log.Contains("scenes/S.json: a: Desk: field \"desk\": 2 descendants are named \"desk\"", LogKind::Error));
}

TEST_F(SceneLoaderTest, TemplateInstancesOverrideFieldsChildrenAndActiveStateByPath) {
    // Title's lamp path climbs from Title to Panel and then to Room before it goes down to lamp.
    // Panel starts switched off and Title sets its own count, so the overrides have template
    // values to replace or to keep.
    tree = R"({"name": "Room", "components": [{"type": "Desk", "count": 1, "label": "room"}],
               "children": [
                 {"name": "desk"},
                 {"name": "lamp"},
                 {"name": "Panel", "active": false, "children": [
                   {"name": "Title", "components": [{"type": "Desk", "count": 5, "lamp": "../../lamp"}]}]}]})";
    LogCapture log;
    // The override keys are paths from the instance's root, and the empty one is the root itself.
    // Below that come component names with their fields, or active and transform. Absolute paths
    // start with the instance's name, Room2, which replaces the template's root name Room.
    ASSERT_TRUE(Load(R"({"name": "Room2", "template": "T", "overrides": {
        "": {"Desk": {"count": 2}},
        "Panel": {"active": true},
        "Panel/Title": {"Desk": {"label": "two", "lamp": "/Room2/desk", "desk": "/Room2/desk", "enabled": false}},
        "lamp": {"active": false, "transform": {"position": [1, 2, 3]}}}})"));
    // Only "other" stays unbound, on both desks: the overrides gave Title's "lamp" and "desk".
    EXPECT_EQ(log.Count("unbound"), 2);
    // The file named is the template, where this Desk is declared, while the path is that of the
    // instance in the scene.
    EXPECT_TRUE(log.Contains("templates/T.json: Room2/Panel/Title: Desk: field \"other\": unbound", LogKind::Warning));
    Desk* root = DeskAt("Room2");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->count, 2);
    EXPECT_EQ(root->label, "room");  // left out: the template's value stays
    EXPECT_EQ(root->desk.Get(), engine.world().FindPath("Room2/desk"));
    Desk* title = DeskAt("Room2/Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(title->count, 5);
    EXPECT_EQ(title->label, "two");
    EXPECT_FALSE(title->Enabled());
    EXPECT_EQ(title->lamp.Get(), engine.world().FindPath("Room2/desk"));  // the override's path wins
    // Title has no children, so the lookup by name would find nothing; only the override can bind
    // this.
    EXPECT_EQ(title->desk.Get(), engine.world().FindPath("Room2/desk"));
    GameObject* lamp = engine.world().FindPath("Room2/lamp");
    EXPECT_FALSE(lamp->ActiveSelf());
    EXPECT_EQ(lamp->transform().LocalPosition(), glm::vec3(1, 2, 3));
}

TEST_F(SceneLoaderTest, OverrideErrorsNameTheFileAndLoadNothing) {
    tree = R"({"name": "Room", "components": [{"type": "Desk"}, {"type": "RectTransform"}],
               "children": [{"name": "Panel", "components": [{"type": "Desk"}, {"type": "Desk"}]}]})";
    struct Case {
        const char* overrides;
        const char* expected;
    };
    // Each of these messages names the scene file, because the override stands there, even where
    // the field belongs to a component from the template.
    const Case cases[] = {
        {R"({"Pane": {"active": false}})", "scenes/S.json: a: override \"Pane\": no such object in the template"},
        {R"({"": {"Desk": {"colour": 1}}})", "scenes/S.json: a: Desk: field \"colour\": unknown field"},
        {R"({"": {"Desk": {"count": "x"}}})", "scenes/S.json: a: Desk: field \"count\": expected an integer"},
        {R"({"": {"Image": {"color": "#ffffff"}}})", "scenes/S.json: a: no component \"Image\" to override"},
        {R"({"Panel": {"Desk": {"count": 1}}})", "scenes/S.json: a/Panel: override \"Desk\" is ambiguous"},
        {R"({"": {"Desk": {"lamp": "nowhere"}}})", "scenes/S.json: a: Desk: field \"lamp\": reference \"nowhere\""},
        {R"({"": {"active": 1}})", "scenes/S.json: a: \"active\" must be true or false"},
        {R"([1])", "scenes/S.json: a: \"overrides\" must map paths to changes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overrides);
        LogCapture log;
        EXPECT_FALSE(Load(std::string(R"({"name": "a", "template": "T", "overrides": )") + c.overrides + "}"));
        EXPECT_TRUE(log.Contains(c.expected, LogKind::Error));
        EXPECT_EQ(engine.world().FindPath("a"), nullptr);
    }
    LogCapture log;
    EXPECT_FALSE(Load(R"({"name": "b", "overrides": {}})"));
    EXPECT_TRUE(log.Contains("scenes/S.json: b: \"overrides\" change a template", LogKind::Error));
}

TEST_F(SceneLoaderTest, PathLookupSaysWhenAmbiguous) {
    ASSERT_TRUE(Load(R"({"name": "Lock", "children": [{"name": "1"}, {"name": "1"}, {"name": "2"}]})"));
    std::string error;
    // Null alone does not tell several matches from none; the error text does.
    EXPECT_EQ(engine.world().FindPath("Lock/1", &error), nullptr);
    EXPECT_NE(error.find("ambiguous"), std::string::npos);
    EXPECT_NE(engine.world().FindPath("Lock/2"), nullptr);
    EXPECT_EQ(engine.world().FindPath("Lock/3", &error), nullptr);
    EXPECT_NE(error.find("no object \"3\""), std::string::npos);
}

TEST(AssetTest, KeysReachFilesOnlyThroughTheManifest) {
    test::TempDir dir;
    dir.Write("manifest.json", R"({"table": {"Good": "tables/good.csv", "Gone": "tables/gone.csv"}})");
    // A second manifest file declares Good again: the first entry stands, as the text read below
    // shows, and the unknown kind does not keep the other entries from loading.
    dir.Write("manifest/extra.json", R"({"table": {"Good": "tables/other.csv"}, "bogus": {}})");
    dir.Write("tables/good.csv", "a,b\n1,2\n");
    // This file exists, so ../secret must fail because of the key and not for want of a file.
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
    // Failures come back through the same callback, and all four arrive in one frame in the order
    // asked.
    EXPECT_EQ(results, (std::vector<std::string>{"Good", "Gone", "Missing", "../secret"}));

    EXPECT_EQ(engine.assets().ReadBuiltinText("CsvData/Sentence"), std::optional<std::string>("k\nv\n"));
    EXPECT_FALSE(engine.assets().ReadBuiltinText("../secret"));
    // Climbing out from inside a folder is refused as well: from builtin this path would lead up
    // to secret.csv.
    EXPECT_FALSE(engine.assets().ReadBuiltinText("CsvData/../../secret"));
}

}  // namespace
}  // namespace veyra
