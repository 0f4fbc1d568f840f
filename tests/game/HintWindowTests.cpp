// The hint window in the first room, through real taps on a fixture hint table: the bar's
// hint button, the text window, its view-answer button, the answer window above it, and
// the way back (to the room, to the menu, to a hidden close-up); and every shipped hint's
// text fits its window, above its button, in every language.
// With VEYRA_HINT_SHOTS set to a folder, the windows are written there as PNGs.

#include <gtest/gtest.h>

#include <cstdlib>

#include "TitleTestSupport.h"
#include "engine/assets/AssetManager.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CsvData.h"
#include "game/core/CsvManager.h"
#include "game/core/GameController.h"
#include "game/core/HintManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SentenceManager.h"
#include "game/rooms/HintSprite.h"
#include "game/rooms/ItemList.h"

namespace veyra::game {
namespace {

using Hint = HintManager::Hint;

// Flags 2390 to 2392 are untouched in the first room.
constexpr const char* kHints =
    "conditionId,conditionKey,text,fileName\n"
    "2390,isComplate,Count the fins%then the spots%Add them*#* then open the locker,1\n"
    "2391,isComplate,4,1\n"
    "2392,isComplate,The last hint%has one blank line,\n";
// The first row of kHints as the window sets it: each "%" becomes a blank line, "*" a quote and
// "#" a comma, which cannot stand for itself inside a comma-separated cell. So "them*#* then"
// reads as them, quote, comma, quote, then.
constexpr const char* kFirstText = "Count the fins\n\nthen the spots\n\nAdd them\",\" then open the locker";
// The picture's width; it is drawn 40 lower than wide, so that swapped sides would show in the
// size check.
constexpr int kPictureSize = 320;

class HintWindowTest : public test::TitleFixture {
protected:
    // The picture and its manifest must be on disk before the roots are read again, and the scene
    // opens last so that it starts with the picture already listed.
    void SetUp() override {
        // The answer picture of hint 3001, from a root of its own.
        SavePng(Texture(kPictureSize, kPictureSize - 40, Rgba{40, 120, 200, 255}),
                (pictures.Path() / "answer3001.png").string());
        pictures.Write("manifest.json", R"({"picture": {"3001": {"file": "answer3001.png"}}})");
        // The new root is added to the existing ones, which the scene still needs for its own
        // assets.
        std::vector<std::filesystem::path> roots = engine.assets().Roots();
        roots.push_back(pictures.Path());
        engine.assets().SetRoots(roots);
        engine.assets().LoadManifest();
        // The fixture rows replace the contents of tables that CsvManager already holds, in all
        // five languages, so a test sees the same hints whichever language it opens in.
        Open("GameScene", lang, [this] {
            if (hints.empty()) return;  // the shipped tables
            for (const char* key : {"Hint", "Hint_English", "Hint_Simplified", "Hint_Traditional", "Hint_Korean"})
                CsvManager::instance()->GetCsvData(key)->Parse(hints);
        });
        Play().Advance(2.1);
    }

    static HintManager& Hints() { return *HintManager::instance(); }
    /// The open windows, oldest first.
    static std::vector<HintSprite*> Windows() {
        std::vector<HintSprite*> open;
        // A closed window can still be found until its destruction is carried out, so windows on
        // their way out are left out of the count.
        for (HintSprite* w : World::Current().FindAll<HintSprite>())
            if (!w->IsDestroying()) open.push_back(w);
        return open;
    }
    /// The script path of a window's part ("UICanvas/#107/_button").
    static std::string PathOf(HintSprite* window, const std::string& part) {
        // The windows are siblings that a name would not tell apart, so the path uses the window's
        // index under its canvas. The index shifts when an earlier sibling goes; build the path
        // anew for each tap.
        GameObject* canvas = window->gameObject()->Parent();
        for (size_t i = 0; i < canvas->ChildCount(); ++i)
            if (canvas->Child(i) == window->gameObject()) return canvas->name + "/#" + std::to_string(i) + "/" + part;
        return "";
    }
    // Measured from the parent, not from the screen.
    static float Y(GameObject* o) { return GetRect(o)->LocalPosition().y; }
    // The time that passes lets the window open and take its text before a test looks at it.
    void TapHintButton() {
        Play().Tap("ItemCanvas/ItemList/_hintButton");
        Play().Advance(0.3);
    }
    void Shot(const char* name) {
        if (const char* folder = std::getenv("VEYRA_HINT_SHOTS")) Play().Shot(std::string(folder) + "/" + name);
    }

    veyra::test::TempDir pictures;
    std::string lang = "en";
    // Read by SetUp, so a derived fixture must change this and `lang` in its constructor. An empty
    // string keeps the shipped tables.
    std::string hints = kHints;
};

TEST_F(HintWindowTest, TheBarsButtonShowsTheTextAndItsButtonOpensTheAnswerAbove) {
    // The rows of kHints wait for flags, not items, so hint 3001 stays current however full the
    // bar is.
    for (int n : {1005, 1010, 1020, 1030, 1040, 1050, 1060, 1070, 1080})
        ItemManager::instance()->AddItem(ItemType(n), false);
    TapHintButton();
    ASSERT_EQ(Windows().size(), 1u);
    HintSprite* text = Windows()[0];
    EXPECT_EQ(text->gameObject()->Parent()->name, "UICanvas");
    EXPECT_FALSE(text->IsAnswer());
    EXPECT_EQ(text->_text->text, kFirstText);
    EXPECT_TRUE(text->_button->ActiveSelf());
    // The text has two blank lines, which moves the button down to -260; a text without any leaves
    // it at -100.
    EXPECT_FLOAT_EQ(Y(text->_button.Get()), -260.0f);
    EXPECT_EQ(Play().TextOf(PathOf(text, "_button/Text")), "View Answer");
    EXPECT_EQ(Play().TextOf(PathOf(text, "_backButton/_backButtonText")), "Back");
    EXPECT_FALSE(text->_image->ActiveSelf());
    // Showing the text of a hint with a picture already sets up the answer for the next request,
    // before the view-answer button is tapped.
    EXPECT_TRUE(Hints().NextAnswerFlg);
    EXPECT_EQ(Hints().hintSprite.Get(), text->gameObject());
    // One flag for each of the three fixture rows, saved as soon as the text is shown.
    EXPECT_EQ(DataManager::GetList("isOpen", {}), (std::vector<bool>{true, false, false}));
    Shot("hint-text.png");

    Play().Tap(PathOf(text, "_button"));
    Play().Advance(0.3);
    // The answer opens above the text window, which stays open beneath it.
    ASSERT_EQ(Windows().size(), 2u);
    HintSprite* answer = Windows()[1];
    EXPECT_TRUE(answer->IsAnswer());
    EXPECT_TRUE(answer->_text->text.empty());
    EXPECT_FALSE(answer->_button->ActiveSelf());
    ASSERT_TRUE(answer->_image->ActiveSelf());
    // The picture's key is the hint's id, not the "1" in its fileName, which says only that there
    // is one.
    EXPECT_EQ(answer->_image->GetComponent<Image>()->spriteKey, "3001");
    // The image takes the size of the picture itself, 320 by 280.
    EXPECT_EQ(GetRect(answer->_image.Get())->SizeDelta(), glm::vec2(kPictureSize, kPictureSize - 40));
    EXPECT_EQ(DataManager::GetList("isOpen2", {}), (std::vector<bool>{true, false, false}));
    Shot("hint-answer.png");

    // Back from the answer: the text stays, and so does the offer of its answer.
    Play().Tap(PathOf(answer, "_backButton"));
    Play().Advance(0.1);
    ASSERT_EQ(Windows().size(), 1u);
    // Closing an answer must leave the flag alone, since the text window below still has its
    // button.
    EXPECT_TRUE(Hints().NextAnswerFlg);
    // Back from the text: the offer is forgotten, the next tap shows the text again.
    Play().Tap(PathOf(text, "_backButton"));
    Play().Advance(0.1);
    EXPECT_TRUE(Windows().empty());
    EXPECT_FALSE(Hints().NextAnswerFlg);
    EXPECT_FALSE(Hints().hintSprite);
    // The saved shown flag does not matter here: with the offer forgotten, a hint that was read
    // before starts again with its text.
    TapHintButton();
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_FALSE(Windows()[0]->IsAnswer());
}

TEST_F(HintWindowTest, TheTextAndTheButtonFollowTheHintsOwnText) {
    struct Case {
        const char* what;
        Hint hint;
        std::string text;
        bool button;
        float buttonY;
    };
    // A Hint is filled in the order text, id, shown flag, answer flag, fileName. In the last case
    // the text "4" points to hint 4 + 2999 = 3003 and borrows its words. The button still follows
    // the hint's own row: it shows because fileName is "1", though 3003 has none, and stays at
    // -100 because "4" holds no "%".
    const std::vector<Case> cases = {
        {"two blank lines", {"a%b%c", 3003, false, false, "1"}, "a\n\nb\n\nc", true, -260.0f},
        {"no picture", {"plain", 3003, false, false, ""}, "plain", false, -100.0f},
        {"a picture name other than 1", {"plain", 3003, false, false, "0"}, "plain", false, -100.0f},
        {"the number of another hint's line: its text, no blank lines counted",
         {"4", 3002, false, false, "1"},
         "The last hint\n\nhas one blank line",
         true,
         -100.0f},
    };
    for (const Case& c : cases) {
        HintSprite* window = nullptr;
        // The window is handed over through the callback, and the hint is set there, before the
        // test lets any time pass.
        HintSprite::Create([&](HintSprite* made) {
            made->SetHint(c.hint);
            window = made;
        });
        Play().Advance(0.1);
        ASSERT_TRUE(window) << c.what;
        EXPECT_EQ(window->_text->text, c.text) << c.what;
        EXPECT_EQ(window->_button->ActiveSelf(), c.button) << c.what;
        // The position is set even when the button is hidden, so it is checked in every case.
        EXPECT_FLOAT_EQ(Y(window->_button.Get()), c.buttonY) << c.what;
        // Removes this case's window so that the next one does not open over it.
        Destroy(window->gameObject());
    }
}

TEST_F(HintWindowTest, ClosingTheTextReturnsToTheMenuOrToTheHiddenCloseUp) {
    GameController& controller = *GameController::instance();
    GameObject* menu = ItemList::Current()->_menuSprite.Get();
    ASSERT_TRUE(menu);

    // Asked for from the menu (which hides itself while the hint shows).
    controller.IsMenuLayer = true;
    menu->SetActive(false);
    controller.ProvideIncenticve();
    Play().Advance(0.3);
    ASSERT_EQ(Windows().size(), 1u);
    Play().Tap(PathOf(Windows()[0], "_backButton"));
    Play().Advance(0.1);
    EXPECT_TRUE(menu->ActiveSelf());
    // Both are put back by hand, or the second half would return to the menu instead of the
    // close-up.
    controller.IsMenuLayer = false;
    menu->SetActive(false);

    // From the bar over an open close-up: the button hides it, the way back shows it.
    GameObject* closeUp = GameObject::Create("ItemSprite", World::Current().Find("ItemPanel"));
    // The hint button finds the open close-up through this pointer, which is why a plain object
    // will do here.
    ItemManager::instance()->_itemSprite = closeUp;
    TapHintButton();
    EXPECT_FALSE(closeUp->ActiveSelf());
    ASSERT_EQ(Windows().size(), 1u);
    Play().Tap(PathOf(Windows()[0], "_backButton"));
    Play().Advance(0.1);
    EXPECT_TRUE(closeUp->ActiveSelf());
    // The way back leads to one place only: the close-up returns and the menu stays hidden.
    EXPECT_FALSE(menu->ActiveSelf());
    // The close-up belongs to this test, so the manager must not go on pointing to it.
    ItemManager::instance()->_itemSprite = nullptr;
}

TEST_F(HintWindowTest, AnAnswerWhosePictureIsMissingStillClosesAsAnAnswer) {
    // Makes hint 3002 current. Its row offers an answer, but the fixture's manifest lists a
    // picture for 3001 alone.
    ConditionManager::instance()->ComplateCondition(ConditionType(2390));
    TapHintButton();
    ASSERT_EQ(Windows().size(), 1u);
    Play().Tap(PathOf(Windows()[0], "_button"));
    Play().Advance(0.3);
    ASSERT_EQ(Windows().size(), 2u);
    HintSprite* answer = Windows()[1];
    EXPECT_FALSE(answer->_image->ActiveSelf());
    // The key is 3002, the hint's own id, although its text "4" is borrowed from hint 3003.
    EXPECT_TRUE(log.Contains("Failed to load sprite from address!!!!!: 3002", LogKind::Error));
    Play().Tap(PathOf(answer, "_backButton"));
    Play().Advance(0.1);
    // The text window below still offers its answer.
    EXPECT_TRUE(Hints().NextAnswerFlg);
    ASSERT_EQ(Windows().size(), 1u);
    // The failed picture does not use up the offer: the same button opens an answer window a
    // second time.
    Play().Tap(PathOf(Windows()[0], "_button"));
    Play().Advance(0.3);
    EXPECT_EQ(Windows().size(), 2u);
    EXPECT_TRUE(Windows()[1]->IsAnswer());
}

class ShippedHintsTest : public HintWindowTest {
protected:
    // Runs before SetUp, which then leaves the shipped rows in place.
    ShippedHintsTest() { hints.clear(); }
};

TEST_F(ShippedHintsTest, EveryShippedHintFitsItsWindowInEveryLanguage) {
    HintSprite* window = nullptr;
    // One window serves all the hints; SetHint replaces its text and moves its button each time.
    HintSprite::Create([&](HintSprite* made) { window = made; });
    Play().Advance(0.1);
    ASSERT_TRUE(window);
    Text* text = window->_text.Get();
    const float textY = GetRect(text->gameObject())->LocalPosition().y;
    // The upper edge of the panel, 320 above the height at which "Window" sits.
    const float panelTop = Y(window->gameObject()->FindChild("Window")) + 320.0f;
    int checked = 0;
    for (int lang = 1; lang <= 5; ++lang) {
        // Localize reads the stored language, so the value must be saved first; csvDataPath then
        // names the table whose rows are counted.
        DataManager::SetInt("UserLanguage", lang);
        Hints().Localize();
        const int rows = static_cast<int>(CsvManager::instance()->GetCsvData(Hints().csvDataPath)->Rows().size());
        // Showing the first hint and letting time pass brings in the new language's font, so the
        // measurements below are made with the right glyphs.
        window->SetHint(Hints().GetHint(HintManager::kFirst));
        Play().Advance(0.1);  // the language's font
        for (int id = HintManager::kFirst; id < HintManager::kFirst + rows; ++id) {
            const Hint hint = Hints().GetHint(id);
            window->SetHint(hint);
            // Rows without text have nothing to measure and do not count as checked.
            if (text->text.empty()) continue;
            const std::shared_ptr<const Texture> block = text->MainTexture();
            ASSERT_TRUE(block);
            // The drawn block's rectangle, relative to the text object, with y growing upwards:
            // quad.y is its lower edge.
            const UiRect quad = text->QuadFor(block.get());
            const float bottom = textY + quad.y, top = textY + quad.y + quad.height;
            // The button reaches 40 above its own position and the text must end 10 higher still.
            // With the button at -100 its top is at -60, so the text may go down to -50; at -260
            // it may go down to -210.
            const float buttonTop = Y(window->_button.Get()) + 40.0f;
            EXPECT_LE(quad.width, 500.0f) << Hints().csvDataPath << " " << id;
            EXPECT_LE(top, panelTop) << Hints().csvDataPath << " " << id;
            EXPECT_GE(bottom, buttonTop + 10.0f)
                << Hints().csvDataPath << " " << id << ": the text runs into its button: " << text->text;
            ++checked;
        }
    }
    // Without this, tables with no text at all would pass without a single hint having been
    // measured.
    if (checked == 0) GTEST_SKIP() << "the shipped hint tables hold no rows yet";
}

struct Language {
    const char* code;
    const char* hint;
    // GoogleTest finds this by name when it prints a parameter, so a failure shows the language
    // code instead of raw bytes.
    friend void PrintTo(const Language& l, std::ostream* os) { *os << l.code; }
};

class HintWindowLanguageTest : public HintWindowTest, public ::testing::WithParamInterface<Language> {
protected:
    // The base fixture's SetUp reads both values later. The table has one row, with a picture, so
    // the view-answer button and its label are there to be checked.
    HintWindowLanguageTest() {
        lang = GetParam().code;
        hints = std::string("conditionId,conditionKey,text,fileName\n2390,isComplate,") + GetParam().hint + ",1\n";
    }
};

TEST_P(HintWindowLanguageTest, TheWindowIsLabelledAndSetInTheLanguagesFont) {
    TapHintButton();
    ASSERT_EQ(Windows().size(), 1u);
    HintSprite* window = Windows()[0];
    const SentenceManager& sentences = *SentenceManager::instance();
    // The font depends on the layer as well as the language, so it is asked for with the layer the
    // window opened in.
    const std::string font =
        SentenceManager::FontFor(SentenceManager::Get(), HintSprite::kFont, GameController::instance()->IsMenuLayer);
    struct Label {
        std::string part, text;
    };
    const std::vector<Label> labels = {
        {"_text", ExpandSentenceMarkup(GetParam().hint)},
        {"_button/Text", sentences.GetSentence(SentenceManager::SentenceType::ViewAnswerButton)},
        {"_backButton/_backButtonText", sentences.GetSentence(SentenceManager::SentenceType::Back)},
    };
    for (const Label& label : labels) {
        const std::string path = PathOf(window, label.part);
        EXPECT_EQ(Play().TextOf(path), label.text) << label.part;
        // A label stays inactive until its font has loaded, so a right text alone does not prove
        // that it can be seen.
        EXPECT_TRUE(Play().IsActive(path)) << label.part << ": the font never arrived";
        EXPECT_EQ(Play().Find(path)->GetComponent<Text>()->font, font) << label.part;
    }
    // Each hint has one "%": a line, a blank line and a line make three. A line too wide for the
    // window would wrap and raise the count.
    EXPECT_EQ(Play().Find(PathOf(window, "_text"))->GetComponent<Text>()->LineCount(), 3)
        << "each line fits the window's width";
    Shot((std::string("hint-text-") + GetParam().code + ".png").c_str());
}

INSTANTIATE_TEST_SUITE_P(Languages, HintWindowLanguageTest,
                         ::testing::Values(Language{"ja", "黒板の魚を数えよう%その数がロッカーの番号"},
                                           Language{"en",
                                                    "Count the fish on the blackboard%that number opens the locker"},
                                           Language{"zh-Hans", "数一数黑板上的鱼%这个数字就是柜子的密码"},
                                           Language{"zh-Hant", "數一數黑板上的魚%這個數字就是櫃子的密碼"},
                                           Language{"ko", "칠판의 물고기를 세어 보자%그 수가 사물함 번호"}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             std::string name = info.param.code;
                             // GoogleTest allows no hyphens in test names, so "zh-Hans" becomes
                             // "zhHans".
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace veyra::game
