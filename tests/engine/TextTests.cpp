#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreak.h"
#include "engine/text/TextRenderer.h"

namespace veyra {
namespace {

/// Every character 10 px wide: line breaking without a font.
int Mono(const std::string& s) { return static_cast<int>(DecodeUtf8(s).size()) * 10; }

struct BreakCase {
    const char* name;
    std::string text;
    int width;
    std::vector<std::string> lines;
};

TEST(TextLineBreak, BreaksByTheRules) {
    const BreakCase cases[] = {
        {"empty text has no lines", "", 100, {}},
        {"line feeds, trailing one too", "ab\r\ncd\n", 0, {"ab", "cd", ""}},
        {"blank line in the middle", "ab\n\ncd", 100, {"ab", "", "cd"}},
        {"kana break anywhere", "あいうえおかき", 30, {"あいう", "えおか", "き"}},
        {"closing 。 pulls a kana down", "あいうえお。", 50, {"あいうえ", "お。"}},
        {"closing 」 and 、 too", "あい」うえ、お", 20, {"あ", "い」", "う", "え、", "お"}},
        {"opening 「 never ends a line", "あいう「えお」", 40, {"あいう", "「えお」"}},
        {"hangul syllables", "열쇠를찾아", 20, {"열쇠", "를찾", "아"}},
        {"latin at spaces", "the quick brown fox", 100, {"the quick", "brown fox"}},
        {"spaces at the break vanish", "ab   cd", 40, {"ab", "cd"}},
        {"long word is cut", "abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
        {"cut word keeps ! on its line", "abcd!", 40, {"abc", "d!"}},
        {"latin then ideographs", "Hello世界", 60, {"Hello世", "界"}},
        {"ASCII closing after a space-broken word", "go to it.", 50, {"go to", "it."}},
        {"one character wider than the line", "あい", 5, {"あ", "い"}},
        {"a run of closing marks hangs", "した……。", 30, {"し", "た……。"}},
    };
    for (const BreakCase& c : cases) EXPECT_EQ(BreakLines(c.text, c.width, Mono), c.lines) << c.name;
}

TEST(TextLineBreak, DecodesMalformedBytesOneByOne) {
    const auto chars = DecodeUtf8(std::string("a\xE3\x81") + "\xC0\xAF" + "鍵");
    ASSERT_EQ(chars.size(), 6u);
    EXPECT_EQ(chars[0].code, U'a');
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(chars[i].code, 0xFFFDu) << i;  // truncated, then overlong
    EXPECT_EQ(chars[5].code, U'鍵');
    EXPECT_EQ(chars[5].offset, 5u);
}

class TextTest : public ::testing::Test {
protected:
    Engine engine;
};

struct LanguageSample {
    const char* language;
    const char* fontKey;
    std::string text;
    int wrapWidth;
    int lines;
};

/// Saves textures stacked top to bottom as one PNG.
void SavePng(const std::vector<std::shared_ptr<const Texture>>& textures, const std::string& path) {
    int w = 0, h = 0;
    for (auto& t : textures) w = std::max(w, t->Width()), h += t->Height() + 8;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    int y = 0;
    for (auto& t : textures) {
        for (int row = 0; row < t->Height(); ++row)
            for (int x = 0; x < t->Width(); ++x) {
                Rgba p = t->TopDownPixels()[row * t->Width() + x];
                auto* dst = static_cast<uint8_t*>(s->pixels) + (y + row) * s->pitch + x * 4;
                for (int k = 0; k < 3; ++k) {
                    uint8_t c = k == 0 ? p.r : k == 1 ? p.g : p.b;
                    dst[k] = static_cast<uint8_t>((c * p.a + 255 * (255 - p.a)) / 255);
                }
            }
        y += t->Height() + 8;
    }
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

TEST_F(TextTest, RendersEachLanguageWithItsFont) {
    // 24 pt: ideographs, kana and hangul are 24 px wide; widths sit half a glyph past a
    // whole count so the line counts don't hang on a pixel.
    const LanguageSample samples[] = {
        {"ja", "NotoSansJP-VariableFont_wght", "部屋から脱出しよう。鍵はどこにあるのだろう？", 24 * 8 + 12, 3},
        {"en", "NotoSansJP-VariableFont_wght", "Find the key and escape from the classroom before the bell rings.", 300, 3},
        {"zh-Hans", "ZCOOLQingKeHuangYou-Regular", "找到钥匙，从教室里逃出去吧。门已经锁上了。", 24 * 8 + 12, 3},
        {"zh-Hant", "ZCOOLQingKeHuangYou-Regular", "找到鑰匙，從教室裡逃出去吧。門已經鎖上了。", 24 * 8 + 12, 3},
        {"ko", "07LogoTypeGothic-Condense", "열쇠를 찾아서 교실에서 탈출하세요.", 24 * 6 + 12, 3},
    };
    std::vector<std::shared_ptr<const Texture>> renders;
    for (const LanguageSample& s : samples) {
        TextRenderer::SetLanguage(s.language);
        TextStyle style{s.fontKey, 24, {20, 20, 60, 255}, s.wrapWidth};
        EXPECT_TRUE(TextRenderer::CoversText(s.fontKey, s.text)) << s.language;
        EXPECT_EQ(TextRenderer::CountLines(s.text, style), s.lines) << s.language;
        RenderedText r = TextRenderer::Render(s.text, style);
        EXPECT_EQ(r.lineCount, s.lines) << s.language;
        ASSERT_EQ(r.texture->Width(), s.wrapWidth) << s.language;
        EXPECT_GT(r.texture->Height(), s.lines * 24) << s.language;
        renders.push_back(r.texture);
    }
    SavePng(renders, "/tmp/veyra-text-five-languages.png");
}

TEST_F(TextTest, ChineseFontPicksTheFaceOfTheLanguage) {
    // 骨 and 直 are drawn differently in Simplified and Traditional forms.
    TextStyle style{"ZCOOLQingKeHuangYou-Regular", 48};
    TextRenderer::SetLanguage("zh-Hans");
    auto simplified = TextRenderer::Render("骨直", style).texture;
    TextRenderer::SetLanguage("zh-Hant");
    auto traditional = TextRenderer::Render("骨直", style).texture;
    ASSERT_GT(simplified->Width(), 0);
    EXPECT_NE(simplified, traditional);
    EXPECT_NE(simplified->TopDownPixels(), traditional->TopDownPixels());
}

TEST_F(TextTest, ClosingPunctuationNeverStartsALine) {
    const std::string text = "鍵を見つけた。扉を開けよう、そして外へ出よう。「誰かいるの？」と声がした……。";
    TextStyle style{"NotoSansJP-VariableFont_wght", 20};
    for (style.wrapWidth = 45; style.wrapWidth < 400; style.wrapWidth += 7) {
        std::string joined;
        for (const std::string& line : TextRenderer::WrapLines(text, style)) {
            ASSERT_FALSE(line.empty());
            char32_t first = DecodeUtf8(line).front().code, last = DecodeUtf8(line).back().code;
            EXPECT_FALSE(IsLineStartForbidden(first)) << style.wrapWidth << ": " << line;
            EXPECT_FALSE(IsLineEndForbidden(last)) << style.wrapWidth << ": " << line;
            joined += line;
        }
        EXPECT_EQ(joined, text) << style.wrapWidth;
    }
}

TEST_F(TextTest, AlignsLinesInsideTheWrapWidth) {
    struct Case { TextAlign align; int inkCentre; };
    for (const Case c : {Case{TextAlign::UpperLeft, 12}, Case{TextAlign::MiddleCenter, 100}, Case{TextAlign::LowerRight, 188}}) {
        TextStyle style{"NotoSansJP-VariableFont_wght", 24, {0, 0, 0, 255}, 200, c.align};
        auto t = TextRenderer::Render("口", style).texture;
        ASSERT_EQ(t->Width(), 200);
        int minX = t->Width(), maxX = -1;
        for (int y = 0; y < t->Height(); ++y)
            for (int x = 0; x < t->Width(); ++x)
                if (t->GetPixel(x, y).a > 128) minX = std::min(minX, x), maxX = std::max(maxX, x);
        EXPECT_NEAR((minX + maxX) / 2, c.inkCentre, 4) << static_cast<int>(c.align);
    }
}

TEST_F(TextTest, SizesFromSceneDataAreClampedToTheLargestTexture) {
    Renderer::SetMaxTextureSize(2048);
    LogCapture log;
    std::string manyLines = "口";
    for (int i = 1; i < 2000; ++i) manyLines += "\n口";
    struct Case {
        const char* name;
        std::string text;
        int wrapWidth;
        float lineSpacing;
    } const cases[] = {
        {"a text 1e9 wide", "口", 1000000000, 1.0f},
        {"line spacing 1000 on 2000 lines", manyLines, 300, 1000.0f},
        {"line spacing 1e5, past any int", manyLines, 300, 1.0e5f},
        {"line spacing NaN", manyLines, 300, std::nanf("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle style{"NotoSansJP-VariableFont_wght", 24, {0, 0, 0, 255}, c.wrapWidth};
        style.lineSpacing = c.lineSpacing;
        auto t = TextRenderer::Render(c.text, style).texture;
        EXPECT_LE(t->Width(), 2048);
        EXPECT_LE(t->Height(), 2048);
        bool inked = false;  // the first line is drawn
        for (int y = t->Height() - 1; y >= std::max(0, t->Height() - 30) && !inked; --y)
            for (int x = 0; x < std::min(t->Width(), 40) && !inked; ++x) inked = t->GetPixel(x, y).a > 128;
        EXPECT_TRUE(inked);
    }
    EXPECT_EQ(log.Count("clamped to the largest texture"), 1);
    Renderer::SetMaxTextureSize(0);
}

TEST_F(TextTest, CachesUntilTheRequestChanges) {
    TextStyle style{"NotoSansJP-VariableFont_wght", 24, {0, 0, 0, 255}, 200};
    auto first = TextRenderer::Render("鍵", style).texture;
    EXPECT_EQ(TextRenderer::Render("鍵", style).texture, first);
    style.colour = {255, 0, 0, 255};
    auto red = TextRenderer::Render("鍵", style).texture;
    EXPECT_NE(red, first);
    EXPECT_NE(red->TopDownPixels(), first->TopDownPixels());
    style.colour = {0, 0, 0, 255};
    EXPECT_EQ(TextRenderer::Render("鍵", style).texture, first);
    TextRenderer::ClearCache();
    EXPECT_NE(TextRenderer::Render("鍵", style).texture, first);
}

TEST_F(TextTest, CacheDropsTheLeastRecentlyUsed) {
    TextStyle style{"NotoSansJP-VariableFont_wght", 12};
    auto kept = TextRenderer::Render("kept", style).texture;
    auto dropped = TextRenderer::Render("dropped", style).texture;
    for (size_t i = 0; i < TextRenderer::kCacheCapacity - 1; ++i) {
        TextRenderer::Render("kept", style);
        TextRenderer::Render(std::to_string(i), style);
    }
    EXPECT_EQ(TextRenderer::Render("kept", style).texture, kept);
    EXPECT_NE(TextRenderer::Render("dropped", style).texture, dropped);
}

TEST_F(TextTest, MissingFontKeyLogsAndRendersNothing) {
    LogCapture log;
    TextStyle style{"NoSuchFont", 24};
    RenderedText r = TextRenderer::Render("鍵", style);
    ASSERT_NE(r.texture, nullptr);
    EXPECT_EQ(r.texture->Width(), 0);
    EXPECT_EQ(r.lineCount, 0);
    EXPECT_TRUE(log.Contains("NoSuchFont", LogKind::Error));
    TextRenderer::Render("鍵", style);
    EXPECT_EQ(log.Count("NoSuchFont"), 1);  // reported once, not every frame
    EXPECT_FALSE(TextRenderer::CoversText("NoSuchFont", "a"));
    EXPECT_TRUE(TextRenderer::WrapLines("a", style).empty());
}

TEST_F(TextTest, MissingOrForbiddenSystemFontFallsBackToNotoCjk) {
    struct Case { const char* system; LogKind kind; };
    for (const Case c : {Case{"/usr/share/fonts/none/Missing.ttc", LogKind::Warning}, Case{"/etc/hostname", LogKind::Error}}) {
        LogCapture log;
        ManifestEntry entry{AssetKind::Font, "Gone", "",
                            std::make_shared<nlohmann::json>(nlohmann::json{{"system", c.system}, {"faces", {{"ko", 1}}}}),
                            "test"};
        std::string error;
        auto font = std::static_pointer_cast<Font>(Font::LoadEntry(entry, {}, error));
        ASSERT_NE(font, nullptr) << c.system << ": " << error;
        EXPECT_NE(font->File().string().find("NotoSansCJK"), std::string::npos);
        EXPECT_EQ(font->FaceFor("ko"), 1);
        EXPECT_TRUE(log.Contains(c.kind == LogKind::Error ? "outside the system font folders" : "not found", c.kind));
        TTF_Font* ttf = font->Open(24, "ko");
        ASSERT_NE(ttf, nullptr);
        EXPECT_TRUE(TTF_GlyphIsProvided32(ttf, U'열'));
    }
}

TEST_F(TextTest, BuiltinArialLoadsByPath) {
    std::string error;
    auto font = Font::LoadBuiltin("Arial.ttf", &error);
    ASSERT_NE(font, nullptr) << error;
    EXPECT_TRUE(TextRenderer::CoversText("Arial.ttf", "Hello, world! 0123"));
}

}  // namespace
}  // namespace veyra
