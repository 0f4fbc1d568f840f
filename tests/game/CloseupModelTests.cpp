// The generated close-up models: every zoom of the pen case and the school bags centres the
// part it is for, each dial shows its entry at the mark, and the nine keys read 1 to 9.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render3d/Model.h"
#include "engine/render3d/ModelAsset.h"
#include "engine/platform/Files.h"
#include "game/closeups/CloseupAnswers.h"
#include "game/closeups/ContainerLocks.h"
#include "game/locks/LockAnswers.h"

#include <nlohmann/json.hpp>

namespace veyra::game {
namespace {

struct CloseupModelTest : ::testing::Test {
    Engine engine;  // the real manifest and the build's generated models
    LogCapture log;

    GameObject* Load(const std::string& key) {
        std::string error;
        auto model = engine.assets().LoadNow<ModelAsset>(key, &error);
        EXPECT_TRUE(model) << key << ": " << error;
        GameObject* root = GameObject::Create(key);
        if (model) AddModelNodes(root, *model);
        return root;
    }
    static GameObject* Part(GameObject* root, const std::string& name) {
        GameObject* found = root->FindDescendant(name);
        EXPECT_TRUE(found) << name;
        return found;
    }
    /// Where the part lands when the model is scaled, turned and moved as a zoom does.
    static glm::vec3 Zoomed(GameObject* root, GameObject* part, float scale, glm::vec3 euler, glm::vec3 position) {
        root->transform().SetLocalScale(glm::vec3(scale));
        root->transform().SetLocalEulerAngles(euler);
        root->transform().SetLocalPosition(position);
        return part->transform().Position();
    }
};

TEST_F(CloseupModelTest, EachZoomCentresItsPart) {
    struct Case {
        const char* model;
        const char* part;
        float scale;
        glm::vec3 euler, position;
    };
    const Case cases[] = {
        // The tap on the pen case's key, then its opening view of dials and clasp.
        {"PenCase3dClose", "gold3", 14444, {0, 90, 0}, {-2120, 540, -500}},
        {"PenCase3dClose", "pen_case_key", 14444, {0, 90, 0}, {-2120, 540, -500}},
        // The second bag's dials, and its clasp as the opening starts.
        {"SchoolBag3d3Close", "bag_gold3", 66666, {0, 180, 0}, {92, -1452, 2000}},
        {"SchoolBag3d3Close", "rotate", 22222, {90, 180, 0}, {65, 515, 0}},
        // The bag's keys.
        {"SchoolBag3dClose", "key5_3", 27777, {90, 0, 180}, {81, 706, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.part);
        GameObject* root = Load(c.model);
        GameObject* part = Part(root, c.part);
        if (!part) continue;
        const glm::vec3 at = Zoomed(root, part, c.scale, c.euler, c.position);
        EXPECT_NEAR(at.x, 0.0f, 12.0f);
        EXPECT_NEAR(at.y, 0.0f, 12.0f);
    }
}

TEST_F(CloseupModelTest, TheDigitAtTheMarkIsTheEntry) {
    struct Case {
        const char* model;
        const char* dial;
        glm::vec3 facing;  // the face's outward direction in the model, where the mark is
    };
    const Case cases[] = {
        {"PenCase3dClose", "gold1", {1, 0, 0}},
        {"PenCase3dClose", "gold5", {1, 0, 0}},
        {"SchoolBag3d3Close", "bag_gold1", {0, 0, 1}},
        {"SchoolBag3d3Close", "bag_gold5", {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dial);
        GameObject* root = Load(c.model);
        GameObject* dial = Part(root, c.dial);
        if (!dial) continue;
        const glm::vec3 centre = dial->transform().Position();
        for (int entry = 0; entry < 10; ++entry) {
            // The viewer turns a dial by -36 degrees per press.
            dial->transform().SetLocalEulerAngles({0, 0, -36.0f * entry});
            int front = -1;
            float best = -1.0f;
            for (int k = 0; k < 10; ++k) {
                GameObject* face = Part(root, std::string(c.dial) + "_d" + std::to_string(k));
                const float out = glm::dot(face->transform().Position() - centre, c.facing);
                if (out > best) best = out, front = k;
            }
            EXPECT_EQ(front, entry);
        }
    }
}

TEST_F(CloseupModelTest, TheBagKeysReadOneToNineRowByRowWhenZoomed) {
    GameObject* root = Load("SchoolBag3dClose");
    root->transform().SetLocalScale(glm::vec3(27777));
    root->transform().SetLocalEulerAngles({90, 0, 180});
    root->transform().SetLocalPosition({81, 706, 0});
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        GameObject* key = Part(root, "key" + std::to_string(n) + "_3");
        EXPECT_EQ(key->transform().LocalPosition().z, 0.0f);
        const glm::vec3 at = key->transform().Position();
        const int row = (n - 1) / 3, column = (n - 1) % 3;
        EXPECT_NEAR(at.x, (column - 1) * 172.0f, 20.0f);  // 1 2 3 left to right
        EXPECT_NEAR(at.y, (1 - row) * 172.0f, 20.0f);     // 1 2 3 on top
    }
}

TEST_F(CloseupModelTest, EveryModelLoadsWithItsNamedParts) {
    struct Case {
        const char* model;
        std::vector<const char*> parts;
    };
    const Case cases[] = {
        {"PenCase3dOpen", {"pen_case_pencil"}},
        {"PenCase3dClose", {"pen_case_key", "rotate", "gold1", "gold2", "gold3", "gold4", "gold5"}},
        {"SchoolBag3d3Close", {"bag_lock3", "rotate", "bag_gold1", "bag_gold5"}},
        {"SchoolBag3d3Open", {"bag_wallet"}},
        {"SchoolBag3dClose", {"bag_lock", "rotate", "key1_3", "key9_3"}},
        {"SchoolBag3dOpen", {"bag_driver"}},
        {"LipstickClose", {"lipstick_body", "lipstick_lid"}},
        {"LipstickOpen", {"lipstick_body"}},
        {"StudentCardModel", {"card_touch"}},
        {"MemoModel", {"memo", "obj"}},
        {"CleanerModel", {"cleaner"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        GameObject* root = Load(c.model);
        for (const char* name : c.parts) Part(root, name);
    }
    // The cap is a child of the lipstick's body, so it turns and fades with it.
    GameObject* lipstick = Load("LipstickClose");
    EXPECT_EQ(Part(lipstick, "lipstick_body")->FindDescendant("lipstick_lid"), Part(lipstick, "lipstick_lid"));
}

/// The face text of `part` in a model's description (tools/data/models, beside the assets);
/// a face of several columns as its texts joined by spaces.
std::string FaceText(const std::string& model, const std::string& part) {
    const auto root = AssetManager::Current().Roots().front().parent_path();
    const auto text = ReadWholeFile(root / "tools" / "data" / "models" / (model + ".json"));
    if (!text) return "(no description)";
    std::string found;
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& parts) {
        for (const auto& p : parts) {
            if (p.value("name", "") == part && p.contains("text")) {
                if (p["text"].is_array()) {
                    for (const auto& cell : p["text"]) found += (found.empty() ? "" : " ") + cell.get<std::string>();
                } else {
                    found = p["text"].get<std::string>();
                }
            }
            if (p.contains("children")) visit(p["children"]);
        }
    };
    visit(nlohmann::json::parse(*text)["parts"]);
    return found;
}

TEST_F(CloseupModelTest, TheCardsAndTheMemoShowTheCodesOfTheLocksTheyOpen) {
    // The student card shows the safe's reading; the memo holds the toolbox's glyphs, as
    // many of each as its answer, but not in the answer's order: the desk's ladder puts
    // them in it (ClueArtTests).
    const std::optional<LockAnswer> safe = LockAnswers::Load("GameScene", "SafeInput2");
    ASSERT_TRUE(safe);
    EXPECT_NE(FaceText("StudentCardModel", "card_touch").find(safe->reads), std::string::npos);

    const std::optional<LockAnswer> toolbox = LockAnswers::Load("GameScene", "ToolboxInput4");
    ASSERT_TRUE(toolbox);
    std::string spelled;
    std::vector<std::string> wanted;
    for (int v : toolbox->values) {
        spelled += (spelled.empty() ? "" : " ") + toolbox->glyphs.at(v - 1);
        wanted.push_back(toolbox->glyphs.at(v - 1));
    }
    const std::string memo = FaceText("MemoModel", "memo");
    EXPECT_NE(memo, spelled);
    std::vector<std::string> shown;
    std::istringstream words(memo);
    for (std::string w; words >> w;) shown.push_back(w);
    std::sort(shown.begin(), shown.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(shown, wanted) << memo;

    // The calligraphy card, once upright, shows the second school bag's five digits.
    const std::optional<LockAnswer> bag = CloseupAnswers::Load("SchoolBag3d3", SchoolBag3d3Lock());
    ASSERT_TRUE(bag);
    std::string digits;
    for (int v : bag->values) digits += std::to_string(v);
    EXPECT_EQ(FaceText("EnglishBookModel", "card"), digits);
}

}  // namespace
}  // namespace veyra::game
