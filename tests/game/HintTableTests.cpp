// The hint tables the game ships: five languages over the same rows, every condition naming
// a real item, bonus object or flag, answer pictures where a row offers one, the chair's
// stand-ins where the hint manager looks for them; and the first room's walkthrough, applied
// flag by flag, moving the real hint manager's choice forward to the empty hint at the door.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "TableTestSupport.h"
#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/automation/Script.h"
#include "engine/core/EnumNames.h"
#include "engine/log/Log.h"
#include "engine/text/TextRenderer.h"
#include "game/GameMain.h"
#include "game/core/ConditionManager.h"
#include "game/core/CsvData.h"
#include "game/core/CsvManager.h"
#include "game/core/DataManager.h"
#include "game/core/HintManager.h"
#include "game/core/ItemManager.h"
#include "game/core/PlayScripts.h"
#include "game/core/SentenceManager.h"

namespace veyra::game {
namespace {

using Lang = SentenceManager::Lang;

struct HintLanguage {
    Lang lang;
    const char* table;
};
constexpr HintLanguage kHintLanguages[] = {{Lang::Japanese, "Hint"},
                                           {Lang::English, "Hint_English"},
                                           {Lang::Simplified, "Hint_Simplified"},
                                           {Lang::Traditional, "Hint_Traditional"},
                                           {Lang::Korean, "Hint_Korean"}};

std::vector<std::string> SplitBars(const std::string& cell) {
    std::vector<std::string> parts;
    std::stringstream in(cell);
    for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
    if (cell.empty() || cell.back() == '|') parts.emplace_back();
    return parts;
}

/// The number has a name in the generated table of `E` (items, flags).
template <class E>
bool HasName(int n) {
    return EnumToName(static_cast<E>(n)) != std::to_string(n);
}

bool IsInteger(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

/// What the hint window shows for a text: "#" a comma, "%" a blank line, "*" a quote.
std::string HintWindowText(std::string text) {
    std::string out;
    for (char c : text) {
        if (c == '#')
            out += ',';
        else if (c == '%')
            out += "\n\n";
        else if (c == '*')
            out += '"';
        else
            out += c;
    }
    return out;
}

struct ShippedHintTables : ::testing::Test {
    CsvData* BuiltIn(const std::string& key) { return veyra::test::BuiltInTable(key); }
    Engine engine;
    LogCapture log;
};

TEST_F(ShippedHintTables, FiveLanguagesHoldTheSameRowsOfRealConditions) {
    std::vector<CsvData*> tables;
    for (const HintLanguage& l : kHintLanguages) tables.push_back(BuiltIn(l.table));
    const CsvData& japanese = *tables.front();
    ASSERT_GE(japanese.HeightCount(), 160);  // the chair's last stand-in is hint 3160
    // The row map of a table takes each first cell once; a repeat would be logged.
    EXPECT_FALSE(log.Contains("duplicate"));

    int picked = 0;
    for (int r = 0; r < japanese.HeightCount(); ++r) {
        const int id = HintManager::kFirst + r;
        SCOPED_TRACE("hint " + std::to_string(id));
        const CsvData::Row& row = japanese.Rows()[r];
        ASSERT_EQ(row.size(), 4u);
        for (const CsvData* other : tables) {
            ASSERT_EQ(other->HeightCount(), japanese.HeightCount());
            const CsvData::Row& cells = other->Rows()[r];
            ASSERT_EQ(cells.size(), 4u) << other->gameObject()->name;
            EXPECT_EQ(cells[0], row[0]);
            EXPECT_EQ(cells[1], row[1]);
            EXPECT_EQ(cells[3], row[3]);
            // A reference to another hint is the same reference in every language.
            EXPECT_EQ(IsInteger(cells[2]), IsInteger(row[2]));
            if (IsInteger(cells[2])) {
                const int target = std::stoi(cells[2]) + 2999;
                EXPECT_TRUE(target >= HintManager::kFirst && target < HintManager::kFirst + japanese.HeightCount())
                    << "the text " << cells[2] << " names hint " << target;
            }
        }
        const std::vector<std::string> numbers = SplitBars(row[0]), keys = SplitBars(row[1]);
        ASSERT_EQ(numbers.size(), keys.size()) << row[0] << " / " << row[1];
        EXPECT_TRUE(row[3].empty() || row[3] == "1") << row[3];
        if (keys.front().empty()) continue;  // chosen by id only
        ++picked;
        for (const HintLanguage& l : kHintLanguages)
            EXPECT_FALSE(tables[&l - kHintLanguages]->Rows()[r][2].empty()) << l.table;
        for (size_t j = 0; j < numbers.size(); ++j) {
            ASSERT_TRUE(IsInteger(numbers[j])) << row[0];
            const int n = std::stoi(numbers[j]);
            const std::string& key = keys[j];
            if (key == "isGet" || key == "isUse") {
                const bool item = n >= ItemManager::kFirstItem && n <= ItemManager::kLastItem && HasName<ItemType>(n);
                const bool bonus = n >= 1201 && n <= 1210;
                EXPECT_TRUE(item || bonus) << n << " is no item";
            } else if (key == "isComplate" || key == "isOpen") {
                // "isOpen": until the row has been read once; its number is the flag it leads to.
                if (key == "isOpen") EXPECT_NE(j, 0u) << "a row read once but tied to no step";
                EXPECT_TRUE(n >= 2001 && HasName<ConditionType>(n)) << n << " is no flag";
            } else {
                ADD_FAILURE() << "unknown kind " << key;
            }
        }
    }
    EXPECT_GT(picked, 60);

    // The chair's stand-ins are reached by id only; the hints they stand in for by progress.
    auto firstKey = [&](int id) { return SplitBars(japanese.Rows()[id - HintManager::kFirst][1]).front(); };
    for (int id : {3022, 3023, 3050, 3160}) {
        EXPECT_EQ(firstKey(id), "") << id;
        EXPECT_FALSE(japanese.Rows()[id - HintManager::kFirst][2].empty()) << id;
    }
    for (int id : {3024, 3051, 3052, 3070}) EXPECT_NE(firstKey(id), "") << id;
}

TEST_F(ShippedHintTables, EveryAnswerPictureIsListedAndDrawn) {
    CsvData* table = BuiltIn("Hint_English");
    int pictures = 0;
    for (int r = 0; r < table->HeightCount(); ++r) {
        if (table->Rows()[r][3] != "1") continue;
        ++pictures;
        const std::string key = std::to_string(HintManager::kFirst + r);
        const ManifestEntry* entry = engine.assets().Find(AssetKind::Picture, key);
        ASSERT_NE(entry, nullptr) << "no picture " << key;
        EXPECT_FALSE(entry->file.empty()) << key;
#ifdef VEYRA_CLUE_ART
        EXPECT_FALSE(engine.assets().Resolve(entry->file).empty()) << key << ": " << entry->file << " was not drawn";
#endif
    }
    EXPECT_GT(pictures, 10);
}

TEST_F(ShippedHintTables, EveryTextIsCoveredByTheFontsOfItsLanguage) {
    for (const HintLanguage& l : kHintLanguages) {
        SCOPED_TRACE(l.table);
        TextRenderer::SetLanguage(SentenceManager::CodeOf(l.lang));
        const std::string font = SentenceManager::FontFor(l.lang, SentenceManager::memoir_square, false);
        const CsvData::Row* texts = BuiltIn(l.table)->GetList("text");
        ASSERT_NE(texts, nullptr);
        for (size_t r = 0; r < texts->size(); ++r)
            EXPECT_TRUE(TextRenderer::CoversText(font, HintWindowText((*texts)[r])))
                << "hint " << HintManager::kFirst + r << " in " << font << ": " << (*texts)[r];
    }
    TextRenderer::SetLanguage("ja");
}

// ---- the walkthrough, flag by flag ----

/// One change the walkthrough's expectations record, in script order.
struct RoadEvent {
    std::string line;
    std::function<void()> apply;
};

/// The flags, items and chair moves the first room's walkthrough asserts, as changes to the
/// real managers: "expect flag NAME true", "expect item NAME got|used", "expect save
/// isComplate[i]|isGet[i]|isUse[i] true" and "expect save Chair N".
std::vector<RoadEvent> WalkthroughEvents(const std::filesystem::path& script) {
    std::ifstream in(script);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<ScriptLine> lines;
    std::string error;
    EXPECT_TRUE(Script::Parse(text.str(), script.string(), lines, error)) << error;
    auto conditions = [] { return ConditionManager::instance(); };
    auto items = [] { return ItemManager::instance(); };
    auto item = [items](ItemType type, bool used) {
        ItemManager& m = *items();
        if (!m.IsGet(type)) m.AddItem(type, false);
        if (used && !m.IsUse(type)) m.RemoveItem(type);
    };
    std::vector<RoadEvent> events;
    for (const ScriptLine& l : lines) {
        const std::vector<std::string>& w = l.words;
        if (w.size() < 4 || w[0] != "expect") continue;
        const std::string where = l.file + ":" + std::to_string(l.number) + " " + l.source;
        if (w[1] == "flag" && w[3] == "true") {
            const ConditionType type = *EnumFromName<ConditionType>(w[2]);
            events.push_back({where, [=] { conditions()->ComplateCondition(type); }});
        } else if (w[1] == "item" && (w[3] == "got" || w[3] == "used")) {
            const ItemType type = *EnumFromName<ItemType>(w[2]);
            const bool used = w[3] == "used";
            events.push_back({where, [=] { item(type, used); }});
        } else if (w[1] == "save" && w[2] == "Chair") {
            const int spot = std::stoi(w[3]);
            events.push_back({where, [=] { DataManager::SetInt("Chair", spot); }});
        } else if (w[1] == "save" && w[3] == "true") {
            const std::string& key = w[2];
            const size_t open = key.find('[');
            if (open == std::string::npos) continue;
            const std::string list = key.substr(0, open);
            const int index = std::stoi(key.substr(open + 1));
            if (list == "isComplate")
                events.push_back({where, [=] { conditions()->ComplateCondition(ConditionType(2001 + index)); }});
            else if (list == "isGet" || list == "isUse")
                events.push_back(
                    {where, [=] { item(static_cast<ItemType>(ItemManager::kFirstItem + index), list == "isUse"); }});
        }
    }
    return events;
}

struct HintRoad : test::SaveFixture {
    void SetUp() override {
        test::SaveFixture::SetUp();
        DataManager::SetInt("UserLanguage", static_cast<int>(Lang::English));
        RegisterGameComponents();
        RegisterPlayScripts();  // the walkthrough's words are checked when it is read
        CreateFlagManagers();
        GameObject::Create("CsvManager")->AddComponent<CsvManager>();
        manager = GameObject::Create("HintManager")->AddComponent<HintManager>();
        engine.Frames(1);
    }
    /// The row progress has reached, whatever the chair's stand-ins would show for it.
    int Chosen() {
        const int chair = DataManager::GetInt("Chair", 0);
        int chosen = 0;
        for (int spot : {1, 2, 4}) {
            DataManager::SetInt("Chair", spot);
            const int id = manager->GetHint().id;
            if (chosen == 0 || id != 3022) chosen = id;
        }
        DataManager::SetInt("Chair", chair);
        return chosen;
    }
    /// A hint that lasts until it is read is read, as a player asking for hints would.
    void ReadWhatIsReadOnce() {
        for (int guard = 0; guard < 200; ++guard) {
            const HintManager::Hint hint = manager->GetHint();
            const CsvData::Row& row = table()->Rows()[static_cast<size_t>(std::max(0, hint.id - 3001))];
            if (hint.id == 0 || row[1].find("isOpen") == std::string::npos) return;
            manager->ShowHint(hint);
        }
    }
    CsvData* table() { return CsvManager::instance()->GetCsvData("Hint_English"); }

    Engine engine;
    LogCapture log;
    HintManager* manager = nullptr;
};

TEST_F(HintRoad, TheWalkthroughMovesTheHintForwardToTheDoor) {
    const std::filesystem::path scripts = engine.assets().Roots().front().parent_path() / "tests" / "scripts";
    const std::vector<RoadEvent> events = WalkthroughEvents(scripts / "room1-walkthrough.play");
    ASSERT_GT(events.size(), 100u);

    ReadWhatIsReadOnce();
    EXPECT_EQ(manager->GetHint().id, 3002) << "a new game starts at the first locker";
    int last = Chosen();
    std::vector<int> shown;
    for (const RoadEvent& e : events) {
        e.apply();
        ReadWhatIsReadOnce();
        const int chosen = Chosen();
        if (chosen == 0) {
            EXPECT_EQ(manager->GetHint().id, 0) << e.line;
        } else {
            EXPECT_GE(chosen, last) << "the hint went back at " << e.line;
            const HintManager::Hint hint = manager->GetHint();
            EXPECT_FALSE(hint.text.empty()) << "hint " << hint.id << " has no text, at " << e.line;
            if (shown.empty() || shown.back() != hint.id) shown.push_back(hint.id);
        }
        last = chosen == 0 ? 1 << 20 : chosen;
    }
    EXPECT_EQ(manager->GetHint().id, 0) << "the escape leaves no hint";
    EXPECT_FALSE(log.Contains("hint", LogKind::Error));

    // Where the walkthrough carries the chair while the box on the shelf is next, the hint
    // follows it: the wrong spot, carried, then standing under the box.
    const std::vector<int> chairHints = {3022, 3160, 3070};
    auto at = std::search(shown.begin(), shown.end(), chairHints.begin(), chairHints.end());
    EXPECT_NE(at, shown.end()) << "the chair's hints around the cardboard box were not shown in turn";
}

}  // namespace
}  // namespace veyra::game
