// The interface language, sentence texts and the font chosen per language, with the save
// store in a temporary folder and the device language forced.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/ui/Text.h"
#include "game/core/CsvManager.h"
#include "game/core/DataManager.h"
#include "game/core/GameController.h"
#include "game/core/SentenceManager.h"
#include "support/TempDir.h"

namespace veyra::game {
namespace {

using Lang = SentenceManager::Lang;
using Sentence = SentenceManager::SentenceType;

// Puts the game controller, table manager and sentence manager on one object, with settings going
// to a temporary folder. The engine is a member, so it already runs when the constructor body
// creates that object.
struct LanguageTest : ::testing::Test {
    LanguageTest() {
        SetPrivateFolder(saveDir.Path());
        GameObject* managers = GameObject::Create("Managers");
        controller = managers->AddComponent<GameController>();
        tables = managers->AddComponent<CsvManager>();
        sentences = managers->AddComponent<SentenceManager>();
    }
    void UseLanguage(int stored, const std::string& device = "en") {
        // A stored 0 means no choice was made and leaves the decision to the device; 1 to 5 name a
        // language. The value is set in the store without saving it to the file.
        DataManager::SetInt(SentenceManager::KEY, stored);
        Device::SetSystemLanguageOverride(device);
    }
    // Font choice depends on the active scene's name, so an empty scene with the right name is
    // enough. The managers are used again afterwards, so the test relies on them outliving the
    // switch.
    void EnterScene(const std::string& name) { engine.world().ReplaceActiveScene(engine.world().NewStagedScene(name)); }
    Text* MakeText(const std::string& font, bool shown = true) {
        GameObject* o = GameObject::Create("label");
        Text* text = o->AddComponent<Text>();
        text->font = font;
        o->SetActive(shown);
        return text;
    }

    veyra::test::TempDir saveDir;
    Engine engine;
    LogCapture log;
    GameController* controller = nullptr;
    CsvManager* tables = nullptr;
    SentenceManager* sentences = nullptr;
};

TEST_F(LanguageTest, StoredLanguageWinsElseTheDeviceDecides) {
    struct Case {
        int stored;
        const char* device;
        Lang lang;
        const char* key;
    } const cases[] = {
        {0, "zh-Hant", Lang::Traditional, "Traditional"}, {0, "zh-Hans", Lang::Simplified, "Simplified"},
        {0, "zh", Lang::Simplified, "Simplified"},         {0, "ja", Lang::Japanese, "Japanese"},
        {0, "ko", Lang::Korean, "Korean"},                 {0, "fr", Lang::English, "English"},
        {2, "ja", Lang::English, "English"},               {5, "zh-Hant", Lang::Korean, "Korean"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " on " + c.device);
        UseLanguage(c.stored, c.device);
        EXPECT_EQ(SentenceManager::Get(), c.lang);
        EXPECT_EQ(sentences->GetKey(), c.key);
    }
    // A stored number outside the known range gives English, not the device's Japanese.
    UseLanguage(9, "ja");
    EXPECT_EQ(sentences->GetKey(), "English");
}

TEST_F(LanguageTest, SetStoresAndSavesTheLanguage) {
    // With the device on Japanese, a choice lost in the restart would read back as Japanese, so
    // Korean below must come from the file.
    Device::SetSystemLanguageOverride("ja");
    SentenceManager::Set(Lang::Korean);
    DataManager::ResetForTests();  // as after a restart: read back from the file
    EXPECT_EQ(SentenceManager::Get(), Lang::Korean);
    EXPECT_EQ(DataManager::GetInt("UserLanguage", 0), 5);
}

TEST_F(LanguageTest, MarkupTurnsIntoPunctuationAndBreaks) {
    // A # becomes a comma, a % two line breaks and a * a double quote; the space after # is kept
    // from the input. The next check feeds a backslash followed by n, two characters that become
    // one line break.
    EXPECT_EQ(ExpandSentenceMarkup("first# second%*third*"), "first, second\n\n\"third\"");
    EXPECT_EQ(ExpandSentenceMarkup("one\\ntwo\\n"), "one\ntwo\n");
    EXPECT_EQ(ExpandSentenceMarkup("100%"), "100\n\n");
}

TEST_F(LanguageTest, SentencesComeFromTheTableInTheCurrentLanguage) {
    const std::pair<int, const char*> yes[] = {{1, "はい"}, {2, "Yes"}, {3, "是"}, {4, "是"}, {5, "예"}};
    for (auto [lang, text] : yes) {
        UseLanguage(lang);
        EXPECT_EQ(sentences->GetSentence(Sentence::Yes), text);
    }
    UseLanguage(2);
    const std::string review = sentences->GetSentence(Sentence::ReviewDescription);
    // These two fragments hold a comma and a line break, which shows that GetSentence returns the
    // finished text.
    EXPECT_NE(review.find("enjoyed it, please"), std::string::npos) << review;
    EXPECT_NE(review.find("!\nIf"), std::string::npos) << review;
    // A number without a table entry gives an empty string and a logged error, so callers get text
    // they can still display.
    EXPECT_EQ(sentences->GetSentence(static_cast<Sentence>(168)), "");
    EXPECT_TRUE(log.Contains("Sentence 168 not found", LogKind::Error));
}

TEST_F(LanguageTest, FontFollowsLanguageSceneAndMenuLayer) {
    struct Case {
        int lang;
        const char* scene;
        bool menu;
        const char* font;
    } const cases[] = {
        {2, "TitleScene", false, "NotoSansJP-SemiBold"},
        {2, "GameScene", false, "Arial.ttf"},
        {2, "GameScene", true, "NotoSansJP-SemiBold"},
        {1, "GameScene", false, "NotoSansJP-VariableFont_wght"},
        {1, "TitleScene", false, "NotoSansJP-SemiBold"},
        {3, "TitleScene", true, "ZCOOLQingKeHuangYou-Regular"},
        {4, "GameScene", false, "ZCOOLQingKeHuangYou-Regular"},
        {5, "GameScene", true, "07LogoTypeGothic-Condense"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lang) + " in " + c.scene + (c.menu ? " with the menu" : ""));
        EnterScene(c.scene);
        UseLanguage(c.lang);
        controller->IsMenuLayer = c.menu;
        // No case expects this starting font, so a change that did nothing would fail. The
        // requested Arial.ttf shows up only for English in GameScene without the menu; the other
        // cases replace it.
        Text* text = MakeText("mitimasu");
        sentences->ChangeFont(text->gameObject(), "Arial.ttf");
        // The object is hidden as soon as the change is requested and shown again once the font is
        // in, so the text is not seen in the wrong font meanwhile.
        EXPECT_FALSE(text->gameObject()->ActiveSelf());
        engine.Frames(1);
        EXPECT_EQ(text->font, c.font);
        EXPECT_TRUE(text->gameObject()->ActiveSelf());
    }
}

TEST_F(LanguageTest, OverlappingFontChangesKeepTheShownStateAndApplyTheLatest) {
    UseLanguage(2);
    Text* shown = MakeText("Arial.ttf");
    Text* hidden = MakeText("Arial.ttf", false);
    // The second request finds both objects already hidden by the first. The state to restore must
    // be the one from before the first request, or the shown text would stay hidden.
    for (Text* t : {shown, hidden}) {
        sentences->ChangeFont(t->gameObject(), "mitimasu");
        sentences->ChangeFont(t->gameObject(), "NotoSansJP-VariableFont_wght");
    }
    engine.Frames(1);
    EXPECT_EQ(shown->font, "NotoSansJP-VariableFont_wght");
    EXPECT_TRUE(shown->gameObject()->ActiveSelf());
    EXPECT_FALSE(hidden->gameObject()->ActiveSelf());
    EXPECT_EQ(hidden->font, "NotoSansJP-VariableFont_wght");
}

TEST_F(LanguageTest, FailedFontLoadShowsTheTextAgainWithItsOldFont) {
    UseLanguage(2);
    Text* alone = MakeText("Arial.ttf");
    Text* afterGood = MakeText("Arial.ttf");
    sentences->ChangeFont(alone->gameObject(), "NoSuchFont");
    // The failing request replaces the good one before that has loaded. The text must return to
    // Arial.ttf, the font it had before both, and not end up with mitimasu.
    sentences->ChangeFont(afterGood->gameObject(), "mitimasu");
    sentences->ChangeFont(afterGood->gameObject(), "NoSuchFont");
    engine.Frames(1);
    EXPECT_TRUE(log.Contains("Font load failed: NoSuchFont", LogKind::Error));
    for (Text* t : {alone, afterGood}) {
        EXPECT_TRUE(t->gameObject()->ActiveSelf());
        EXPECT_EQ(t->font, "Arial.ttf");
    }
}

TEST_F(LanguageTest, TextDestroyedWhileItsFontLoadsIsLeftAlone) {
    UseLanguage(2);
    Text* text = MakeText("Arial.ttf");
    sentences->ChangeFont(text->gameObject(), "mitimasu");
    // The text goes while its font change is still pending. Two frames give both the removal and
    // the load time to finish, and the change must then not touch the destroyed text or log an
    // error about it.
    Destroy(text->gameObject());
    engine.Frames(2);
    EXPECT_FALSE(log.Contains("ChangeFont"));
}

}  // namespace
}  // namespace veyra::game
