// The sentences of every language drawn through their fonts: each label shows (the font
// change un-hides it), its font covers every character, and ink lands in its rect.
// With VEYRA_TEXT_SHOTS set to a folder, one PNG per language is written there to look at.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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

// One row of the picture. Its index in the table sets its place on the canvas, and the same index
// picks its Text and the strip that InkIn scans.
struct Label {
    Sentence sentence;
    bool menuLayer;  ///< set around the font change, as windows of the menu do
    int fontSize;
};
// Only Setting is changed on the menu layer, so both values of the flag are tried in every
// language.
const Label kLabels[] = {
    {Sentence::Setting, true, 44},          {Sentence::ItemFull, false, 30},
    {Sentence::TitleBackMessage, false, 30}, {Sentence::ReviewDescription, false, 26},
    {Sentence::FindItem, false, 30},         {Sentence::OpeningText1, false, 30},
};
// Distance from one label's top to the next. A label is 20 less, which keeps neighbouring strips
// apart. The sixth ends at 40 + 5 * 190 + 170 = 1160 below the top, so the canvas must be at least
// that tall.
constexpr float kRowHeight = 190.0f;

struct TextShotTest : ::testing::Test {
    TextShotTest() {
        // Set before any manager is created, so that what they save goes to the temporary folder.
        SetPrivateFolder(saveDir.Path());
        InstallUi(engine);
        GameObject* managers = GameObject::Create("Managers");
        controller = managers->AddComponent<GameController>();
        managers->AddComponent<CsvManager>();
        sentences = managers->AddComponent<SentenceManager>();
        // The managers are created earlier and used through their pointers afterwards, so the test
        // relies on them outliving the replaced scene.
        engine.world().ReplaceActiveScene(engine.world().NewStagedScene("GameScene"));
    }
    /// A white canvas with one label per sentence, top to bottom.
    std::vector<Text*> BuildCanvas() {
        GameObject* canvas = GameObject::Create("UICanvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* background = GameObject::Create("background", canvas);
        auto* rt = background->AddComponent<RectTransform>();
        // Anchors in opposite corners with a zero size delta stretch the background over the whole
        // canvas.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        background->AddComponent<Image>()->color = Color(0.97f, 0.96f, 0.92f, 1.0f);
        std::vector<Text*> texts;
        for (size_t i = 0; i < std::size(kLabels); ++i) {
            auto* o = GameObject::Create("label" + std::to_string(i), canvas);
            auto* r = o->AddComponent<RectTransform>();
            // Anchor and pivot are both top centre, so the position below gives the label's top
            // edge: -40 for the first, -230 for the second.
            r->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            r->SetPivot({0.5f, 1.0f});
            r->SetSizeDelta({580.0f, kRowHeight - 20.0f});
            r->SetAnchoredPosition({0.0f, -40.0f - kRowHeight * static_cast<float>(i)});
            Text* text = o->AddComponent<Text>();
            text->color = Color(0.1f, 0.1f, 0.15f, 1.0f);
            text->fontSize = kLabels[i].fontSize;
            text->alignment = TextAlign::MiddleCenter;
            texts.push_back(text);
        }
        return texts;
    }
    /// Pixels clearly darker than the background inside a label's row.
    static int InkIn(const Texture& shot, size_t row) {
        // Red alone is enough to tell ink: the background's 0.97 is about 247 and the text's 0.1
        // about 26, on either side of 128.
        int ink = 0;
        // Pixel rows count upwards while labels run downwards. In a picture 1280 high, row 1 has
        // its top at 1280 - 40 - 190 = 1050 and the scan covers y from 880 to 1049, the label's
        // 170 units at one pixel each.
        const int top = shot.Height() - 40 - static_cast<int>(kRowHeight * row);
        for (int y = top - static_cast<int>(kRowHeight) + 20; y < top; ++y)
            for (int x = 30; x < shot.Width() - 30; ++x) ink += shot.GetPixel(x, y).r < 128;
        return ink;
    }

    // Declared before the engine and so destroyed after it, which keeps the folder there while the
    // engine shuts down.
    veyra::test::TempDir saveDir;
    Engine engine;
    GameController* controller = nullptr;
    SentenceManager* sentences = nullptr;
};

TEST_F(TextShotTest, EveryLanguageShowsItsSentencesInItsFont) {
    const char* shots = std::getenv("VEYRA_TEXT_SHOTS");
    for (Lang lang : {Lang::Japanese, Lang::English, Lang::Simplified, Lang::Traditional, Lang::Korean}) {
        const std::string key = SentenceManager::KeyOf(lang);
        SCOPED_TRACE(key);
        // GetSentence takes no language argument, so the language has to be current before the
        // labels are filled.
        SentenceManager::Set(lang);
        std::vector<Text*> texts = BuildCanvas();
        for (size_t i = 0; i < texts.size(); ++i) {
            // The flag must be up during ChangeFont and is cleared at once, so it does not leak
            // into the next label or the frame drawn later.
            controller->IsMenuLayer = kLabels[i].menuLayer;
            sentences->ChangeFont(texts[i]->gameObject(), SentenceManager::memoir_square);
            controller->IsMenuLayer = false;
            texts[i]->text = sentences->GetSentence(kLabels[i].sentence);
        }
        engine.Frames(1);
        Texture shot = RenderOffscreen(Screen::Width(), Screen::Height());
        ASSERT_EQ(shot.Width(), Screen::Width());
        for (size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(texts[i]->text);
            EXPECT_TRUE(texts[i]->gameObject()->ActiveSelf());
            EXPECT_EQ(texts[i]->font, SentenceManager::FontFor(lang, SentenceManager::memoir_square, kLabels[i].menuLayer));
            EXPECT_TRUE(TextRenderer::CoversText(texts[i]->font, texts[i]->text));
            // The floor of 200 dark pixels tells drawn glyphs from a blank strip or a few stray
            // dots.
            EXPECT_GT(InkIn(shot, i), 200);
        }
        if (shots) SavePng(shot, std::string(shots) + "/text-" + key + ".png");
        // Every pass builds a canvas of the same name, so the old one goes, with a frame run after
        // it, before the next language is laid out.
        Destroy(World::Current().Find("UICanvas"));
        engine.Frames(1);
    }
}

}  // namespace
}  // namespace veyra::game
