// Pictures (files, placeholders, PNG output) and drawing checked by pixel.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include <random>

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

#include "UiTestSupport.h"
#include "engine/assets/AssetManager.h"
#include "engine/log/Log.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RawImage.h"
#include "support/TempDir.h"

namespace veyra {
namespace {

using test::MakeCanvas;
using test::MakeImage;

TEST(RenderPicture, ListedKeyWithoutFileGetsAPlaceholder) {
    Engine engine;
    std::string error;
    auto picture = engine.assets().LoadNow<Texture>("SandboxButton", &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->Width(), 240);
    EXPECT_EQ(picture->Height(), 96);
    EXPECT_EQ(picture->key, "SandboxButton");
    // Round corners are clear, the body has the entry's colour, the label marks the middle.
    EXPECT_EQ(picture->GetPixel(0, 0).a, 0);
    EXPECT_EQ(picture->GetPixel(20, 48), (Rgba{0x3c, 0x78, 0xd8, 255}));
    int labelPixels = 0;
    for (int x = 60; x < 180; ++x)
        for (int y = 30; y < 66; ++y) labelPixels += picture->GetPixel(x, y) != Rgba{0x3c, 0x78, 0xd8, 255};
    EXPECT_GT(labelPixels, 50);
}

// Placeholder shapes keep every pixel they had when each pixel was tested on its own: sizes
// that round the corners unevenly, odd and tiny sizes, see-through colours.
TEST(RenderPicture, PlaceholderShapesKeepTheirPixels) {
    Engine engine;
    struct Case {
        const char* entry;
        uint64_t hash;
    };
    const Case cases[] = {
        {R"({"size": [640, 1385], "color": "#3d5a80"})", 4527416978367828099ull},
        {R"({"size": [560, 220], "color": "#fdf6e3", "shape": "roundrect"})", 2860672889235765595ull},
        {R"({"size": [37, 23], "color": "#f2a65a", "shape": "roundrect"})", 9611286652870921584ull},
        {R"({"size": [90, 301], "color": "#4f86d9", "shape": "roundrect"})", 6156264593363475023ull},
        {R"({"size": [3, 2], "color": "#80808080", "shape": "roundrect"})", 2166311384960620963ull},
        {R"({"size": [360, 359], "color": "#e76f51", "shape": "circle"})", 3528839992979793859ull},
        {R"({"size": [201, 120], "color": "#2a9d8f", "shape": "frame"})", 247290804656425227ull},
    };
    for (const Case& c : cases) {
        auto entry = nlohmann::json::parse(c.entry);
        entry["label"] = "";
        auto picture = MakePlaceholder("Key", entry);
        ASSERT_TRUE(picture);
        uint64_t hash = 1469598103934665603ull;  // FNV-1a over the pixels, top row first
        for (const Rgba& p : picture->TopDownPixels())
            for (uint8_t byte : {p.r, p.g, p.b, p.a}) hash = (hash ^ byte) * 1099511628211ull;
        EXPECT_EQ(hash, c.hash) << c.entry;
    }
}

TEST(RenderPicture, UnlistedKeyFailsWithItsName) {
    Engine engine;
    std::string error;
    EXPECT_FALSE(engine.assets().LoadNow<Texture>("NoSuchPicture", &error));
    EXPECT_NE(error.find("NoSuchPicture"), std::string::npos);

    bool failed = false;
    engine.assets().LoadAsync<Texture>("NoSuchPicture", [&](LoadStatus s, std::shared_ptr<Texture> t, const std::string&) {
        failed = s == LoadStatus::Failed && !t;
    });
    engine.Frames(1);
    EXPECT_TRUE(failed);
}

TEST(RenderPicture, PngRoundTripThroughTheManifest) {
    test::TempDir dir;
    Texture original(3, 2, {10, 20, 30, 255});
    original.SetPixel(0, 0, {255, 0, 0, 255});    // bottom-left
    original.SetPixel(2, 1, {0, 0, 255, 128});    // top-right, half transparent
    std::filesystem::create_directories(dir.Path() / "pictures");
    ASSERT_TRUE(SavePng(original, (dir.Path() / "pictures/tiny.png").string()));
    dir.Write("manifest.json", R"({"picture": {"Tiny": "pictures/tiny.png", "Broken": "pictures/broken.png"}})");
    dir.Write("pictures/broken.png", "not a picture");
    Engine engine;
    engine.assets().SetRoots({dir.Path()});
    engine.assets().LoadManifest();
    auto loaded = engine.assets().LoadNow<Texture>("Tiny");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->TopDownPixels(), original.TopDownPixels());
    std::string error;
    EXPECT_FALSE(engine.assets().LoadNow<Texture>("Broken", &error));  // a bad file is no placeholder
    EXPECT_NE(error.find("broken.png"), std::string::npos);
}

/// Pictures no one holds stay only while the newest of them fit the budget; held ones stay
/// shared by key whatever the budget.
TEST(RenderPicture, UnheldPicturesStayWhileTheNewestFitTheBudget) {
    test::TempDir dir;
    dir.Write("manifest.json", R"({"picture": {"A": {"size": [16, 16]}, "B": {"size": [16, 16]},
        "C": {"size": [16, 16]}, "D": {"size": [16, 16]}, "Big": {"size": [64, 64]}}})");
    Engine engine;
    AssetManager& assets = engine.assets();
    assets.SetRoots({dir.Path()});
    assets.LoadManifest();
    assets.SetRetention(AssetKind::Picture, 2 * 16 * 16 * 4, [](const void* p) {
        auto* t = static_cast<const Texture*>(p);
        return static_cast<size_t>(t->Width()) * t->Height() * 4;
    });
    auto held = assets.LoadNow<Texture>("A");
    for (const char* key : {"B", "C", "D"}) ASSERT_TRUE(assets.LoadNow<Texture>(key));
    auto cached = [&](const char* key) { return assets.Cached(AssetKind::Picture, key) != nullptr; };
    EXPECT_EQ(assets.Cached(AssetKind::Picture, "A"), held);  // held: still shared, though past the budget
    EXPECT_FALSE(cached("B"));
    EXPECT_TRUE(cached("C"));
    EXPECT_TRUE(cached("D"));
    assets.LoadNow<Texture>("C");  // asked for again, so it outlives D
    assets.LoadNow<Texture>("B");
    EXPECT_TRUE(cached("C"));
    EXPECT_FALSE(cached("D"));
    EXPECT_EQ(assets.RetainedBytes(AssetKind::Picture), 2 * 16 * 16 * 4u);
    // The newest stays even when it alone is over the budget.
    assets.LoadNow<Texture>("Big");
    EXPECT_TRUE(cached("Big"));
    EXPECT_FALSE(cached("C"));
    held.reset();
    EXPECT_FALSE(cached("A"));
}

/// A small screen so that pixels are easy to name.
struct RenderCanvas : ::testing::Test {
    void SetUp() override { Screen::SetSize(64, 64); }
    Rgba At(const Texture& t, int x, int y) { return t.GetPixel(x, y); }
    test::UiEngine ui;
    GameObject* canvas = MakeCanvas("C");
};

TEST_F(RenderCanvas, ImagesLandWhereTheirRectsAreWithGroupAlpha) {
    MakeImage("Red", canvas, 8, 8, 16, 16, {1, 0, 0, 1});
    GameObject* faded = MakeImage("Green", canvas, 40, 40, 16, 16, {0, 1, 0, 1});
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* bar = MakeImage("Bar", canvas, 24, 2, 16, 4, {0, 0, 1, 1});
    GetRect(bar)->SetPivot({0.5f, 0.5f});  // keeps the anchored corner: the bar now centres on (24, 2)
    GetRect(bar)->SetZRotation(90);       // stands up: 4 wide, 16 high
    Texture frame = RenderOffscreen(64, 64);
    ASSERT_EQ(frame.Width(), 64);
    EXPECT_EQ(At(frame, 12, 12), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(frame, 4, 4), (Rgba{0, 0, 0, 255}));
    Rgba half = At(frame, 48, 48);
    EXPECT_NEAR(half.g, 128, 3);
    EXPECT_EQ(half.r, 0);
    EXPECT_EQ(At(frame, 24, 8).b, 255);   // inside the standing bar
    EXPECT_EQ(At(frame, 30, 2).b, 0);     // where the lying bar would have been
}

TEST_F(RenderCanvas, AFilledPictureShowsOnlyItsLeftPart) {
    auto* bar = MakeImage("Bar", canvas, 0, 0, 40, 8, {0, 0, 1, 1})->GetComponent<Image>();
    bar->fillAmount = 0.5f;
    Texture half = RenderOffscreen(64, 64);
    EXPECT_EQ(At(half, 15, 4).b, 255);
    EXPECT_EQ(At(half, 25, 4).b, 0);
    bar->fillAmount = 0.0f;
    EXPECT_EQ(At(RenderOffscreen(64, 64), 2, 4).b, 0);
}

TEST_F(RenderCanvas, AKeyedPictureIsDecodedWhenFirstDrawnAndLetGoWhileSwitchedOff) {
    test::TempDir dir;
    dir.Write("manifest.json", R"({"picture": {"Red": {"size": [8, 8], "color": "#ff0000"}}})");
    ui.engine.assets().SetRoots({dir.Path()});
    ui.engine.assets().LoadManifest();
    GameObject* red = MakeImage("Red", canvas, 8, 8, 16, 16);
    ASSERT_TRUE(red->GetComponent<Image>()->LoadSprite("Red"));
    GameObject* own = MakeImage("Own", canvas, 40, 40, 16, 16);
    auto drawn = std::make_shared<Texture>(4, 4, Rgba{0, 255, 0, 255});  // made here, no key gives it back
    own->GetComponent<Image>()->sprite = drawn;
    GameObject* clear = MakeImage("Clear", canvas, 40, 8, 16, 16, {1, 1, 1, 0});
    clear->GetComponent<Image>()->spriteKey = "Red";
    clear->GetComponent<Image>()->sprite = nullptr;
    auto decoded = [&] { return ui.engine.assets().Cached(AssetKind::Picture, "Red"); };
    EXPECT_FALSE(decoded());
    EXPECT_EQ(At(RenderOffscreen(64, 64), 12, 12), (Rgba{255, 0, 0, 255}));
    EXPECT_TRUE(decoded());
    EXPECT_FALSE(clear->GetComponent<Image>()->sprite);  // nothing of it shows, so it was not asked for

    red->SetActive(false);
    own->SetActive(false);
    EXPECT_FALSE(red->GetComponent<Image>()->sprite);
    EXPECT_EQ(own->GetComponent<Image>()->sprite, drawn);
    red->SetActive(true);
    own->SetActive(true);
    Texture again = RenderOffscreen(64, 64);
    EXPECT_EQ(At(again, 12, 12), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(again, 44, 44), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(red->GetComponent<Image>()->Sprite()->Width(), 8);
}

TEST_F(RenderCanvas, CanvasOrderAndTextureUpdates) {
    GameObject* top = MakeCanvas("Top", 10, false);
    MakeImage("Under", canvas, 0, 0, 32, 32, {1, 0, 0, 1});
    auto* raw = test::MakeBox("Video", top, 16, 16, 32, 32)->AddComponent<RawImage>();
    raw->texture = std::make_shared<Texture>(2, 2, Rgba{0, 255, 0, 255});
    Texture first = RenderOffscreen(64, 64);
    EXPECT_EQ(At(first, 20, 20), (Rgba{0, 255, 0, 255}));  // the higher canvas is on top
    EXPECT_EQ(At(first, 8, 8), (Rgba{255, 0, 0, 255}));
    raw->texture->Fill({255, 255, 0, 255});
    raw->texture->Apply();  // a new video frame
    Texture second = RenderOffscreen(64, 64);
    EXPECT_EQ(At(second, 20, 20), (Rgba{255, 255, 0, 255}));
    top->GetComponent<Canvas>()->sortingOrder = -1;  // now behind
    EXPECT_EQ(At(RenderOffscreen(64, 64), 20, 20), (Rgba{255, 0, 0, 255}));
}

TEST_F(RenderCanvas, StretchedTintedAndOversizedPicturesLandWhereTheirRectsAre) {
    // A 2 x 2 picture, left half red and right half blue, stretched over 16 x 16 and tinted.
    auto picture = std::make_shared<Texture>(2, 2, Rgba{255, 0, 0, 255});
    picture->SetPixel(1, 0, {0, 0, 255, 255});
    picture->SetPixel(1, 1, {0, 0, 255, 255});
    auto* stretched = test::MakeBox("Stretched", canvas, 8, 8, 16, 16)->AddComponent<RawImage>();
    stretched->texture = picture;
    stretched->color = {1, 1, 1, 0.5f};
    // Far larger than the frame and reaching past every edge: drawn in cells, only its
    // visible part.
    GameObject* top = MakeCanvas("Top", 5, false);
    auto* huge = test::MakeBox("Huge", top, -3000, 40, 7000, 5000)->AddComponent<RawImage>();
    huge->texture = std::make_shared<Texture>(512, 512, Rgba{0, 255, 0, 255});
    Texture frame = RenderOffscreen(64, 64);
    EXPECT_NEAR(At(frame, 9, 16).r, 128, 3);  // half-strength red over black
    EXPECT_EQ(At(frame, 9, 16).b, 0);
    EXPECT_NEAR(At(frame, 22, 16).b, 128, 3);
    EXPECT_EQ(At(frame, 4, 16), (Rgba{0, 0, 0, 255}));  // left of the rect
    EXPECT_EQ(At(frame, 0, 63), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(frame, 63, 40), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(frame, 30, 30), (Rgba{0, 0, 0, 255}));  // below the huge one
    // A new tint and a new size redo the prepared copy.
    stretched->color = {1, 1, 1, 1};
    GetRect(stretched->gameObject())->SetSizeDelta({2, 16});
    frame = RenderOffscreen(64, 64);
    EXPECT_EQ(At(frame, 8, 16), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(frame, 22, 16), (Rgba{0, 0, 0, 255}));
}

TEST_F(RenderCanvas, SeeThroughColourDimsWhatIsUnderItAlsoWhenFarLargerThanTheFrame) {
    // SDL's blend sums: d x (255 - a) / 255 + c x a / 255, alpha d x (255 - a) / 255 + a.
    MakeImage("Under", canvas, 0, 0, 64, 64, {200 / 255.0f, 100 / 255.0f, 50 / 255.0f, 1});
    GameObject* top = MakeCanvas("Top", 5, false);
    MakeImage("Dim", top, -3000, -3000, 7000, 7000, {0, 0, 0, 0.6f});  // a = 153
    MakeImage("Tint", top, 0, 0, 8, 8, {1, 1, 1, 0.6f});
    Texture frame = RenderOffscreen(64, 64);
    EXPECT_EQ(At(frame, 32, 32), (Rgba{80, 40, 20, 255}));
    // White at 153 over that: 80 x 102 / 255 + 153 = 185, 40 -> 169, 20 -> 161.
    EXPECT_EQ(At(frame, 4, 4), (Rgba{185, 169, 161, 255}));
}

TEST_F(RenderCanvas, SeeThroughFillsKeepSdlsSumsForEveryValueAlsoOnRaggedWidths) {
    // Under the fill every channel value 0 to 255 occurs; the fill is 13 pixels wide, so a
    // row ends part-way through a block of four pixels.
    auto* under = test::MakeBox("Under", canvas, 0, 0, 64, 64)->AddComponent<RawImage>();
    under->texture = std::make_shared<Texture>(64, 64, Rgba{0, 0, 0, 255});
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const auto v = static_cast<uint8_t>(x * 4 + y % 4);
            under->texture->SetPixel(x, y, {v, static_cast<uint8_t>(255 - v), static_cast<uint8_t>(x * y), 255});
        }
    under->texture->Apply();
    const Texture plain = RenderOffscreen(64, 64);
    GameObject* top = MakeCanvas("Top", 5, false);
    GameObject* fill = MakeImage("Fill", top, 3, 5, 13, 50);
    for (const Rgba c : {Rgba{0, 0, 0, 115}, Rgba{0, 0, 0, 128}, Rgba{200, 100, 50, 1}, Rgba{255, 255, 255, 254}}) {
        SCOPED_TRACE(int(c.a));
        fill->GetComponent<Image>()->color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
        const Texture frame = RenderOffscreen(64, 64);
        int wrong = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const Rgba d = plain.GetPixel(x, y);
                Rgba want = d;
                if (x >= 3 && x < 16 && y >= 5 && y < 55) {
                    auto sum = [&](int v, int cv) { return uint8_t(v * (255 - c.a) / 255 + cv * c.a / 255); };
                    want = {sum(d.r, c.r), sum(d.g, c.g), sum(d.b, c.b), uint8_t(d.a * (255 - c.a) / 255 + c.a)};
                }
                wrong += frame.GetPixel(x, y) != want;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(RenderCanvas, ACameraDrawsInFrontOfEveryCanvasOfTheCamerasBeforeIt) {
    // The room camera's dim lies nearest of its canvases and dims all it shows, the bar on it
    // included however near; the later camera's panel, though farther, stays bright.
    auto onCamera = [](const char* name, Camera* camera, float distance) {
        GameObject* o = MakeCanvas(name, 0, true, RenderMode::ScreenSpaceCamera, distance);
        o->GetComponent<Canvas>()->worldCamera = camera;
        return o;
    };
    Camera* room = GameObject::Create("MainCamera")->AddComponent<Camera>();
    Camera* ui = GameObject::Create("UICamera")->AddComponent<Camera>();
    ui->depth = 1;
    MakeImage("Wall", onCamera("Views", room, 600), 0, 0, 64, 64, {1, 0, 0, 1});
    GameObject* bar = onCamera("Bar", room, 200);
    MakeImage("Slot", bar, 0, 0, 16, 16, {0, 1, 0, 1});
    MakeImage("Dim", onCamera("Dim", room, 100), 0, 0, 64, 64, {0, 0, 0, 0.6f});  // a = 153
    MakeImage("Window", onCamera("Panel", ui, 300), 40, 40, 16, 16, {0, 0, 1, 1});
    Texture frame = RenderOffscreen(64, 64);
    EXPECT_EQ(At(frame, 30, 30), (Rgba{102, 0, 0, 255}));  // 255 x 102 / 255
    EXPECT_EQ(At(frame, 8, 8), (Rgba{0, 102, 0, 255}));
    EXPECT_EQ(At(frame, 48, 48), (Rgba{0, 0, 255, 255}));
    // Hit tests take the same order: the later camera's panel first, then by distance.
    std::vector<std::string> names;
    for (const RaycastResult& hit : RaycastAll({48, 48})) names.push_back(hit.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Window", "Dim", "Wall"}));
    // Moved to the later camera, the bar is in front of the dim and the panel.
    bar->GetComponent<Canvas>()->worldCamera = ui;
    EXPECT_EQ(At(RenderOffscreen(64, 64), 8, 8), (Rgba{0, 255, 0, 255}));
}

// Turned see-through pictures written straight into an offscreen frame come out as SDL's own
// triangles draw them, pixel for pixel: random turns, sizes (past one cell), cuts, tints,
// fades and positions reaching past the edges, over a random backdrop.
TEST(RenderFrame, TurnedPicturesMatchSdlsTrianglesPixelForPixel) {
    constexpr int kW = 300, kH = 260;
    std::mt19937 random(20261229);
    auto byte = [&] { return static_cast<uint8_t>(random() % 256); };
    auto picture = std::make_shared<Texture>(53, 37);
    for (Rgba& p : picture->TopDownPixels()) p = {byte(), byte(), byte(), static_cast<uint8_t>(random() % 3 ? byte() : 255)};
    picture->Apply();
    std::vector<Rgba> backdrop(static_cast<size_t>(kW) * kH);
    for (Rgba& p : backdrop) p = {byte(), byte(), byte(), byte()};

    struct Target {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        std::unique_ptr<TextureCache> cache = std::make_unique<TextureCache>(renderer);
        ~Target() {
            cache.reset();
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(surface);
        }
        DrawContext Context(bool direct) {
            DrawContext c;
            c.renderer = renderer;
            c.textures = cache.get();
            c.screenSize = c.targetSize = {kW, kH};
            c.surface = direct ? surface : nullptr;  // without the surface: SDL's own triangles
            return c;
        }
    };
    Target direct, sdl;
    for (Target* t : {&direct, &sdl}) {
        ASSERT_TRUE(t->surface && t->renderer);
        std::memcpy(t->surface->pixels, backdrop.data(), backdrop.size() * 4);
    }
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    for (int i = 0; i < 60; ++i) {
        const float angle = uniform(0.05f, 6.2f), length = uniform(8, 330), height = uniform(8, 200);
        const glm::vec2 across = length * glm::vec2(std::cos(angle), -std::sin(angle));
        const glm::vec2 up = height * glm::vec2(-std::sin(angle), -std::cos(angle));
        const glm::vec2 origin(uniform(-60, kW + 60), uniform(-60, kH + 60));
        const glm::vec4 uv = i % 3 ? glm::vec4(0, 0, 1, 1) : glm::vec4(0.1f, 0.2f, 0.6f, 0.7f);
        const glm::vec4 colour = i % 4 ? glm::vec4(1) : glm::vec4(uniform(0, 1), uniform(0, 1), uniform(0, 1), uniform(0.1f, 1));
        for (Target* t : {&direct, &sdl}) {
            DrawContext c = t->Context(t == &direct);
            ASSERT_TRUE(c.Upload(picture));
            c.DrawQuad(origin, across, up, picture, uv, colour);
            SDL_RenderFlush(t->renderer);
        }
    }
    const auto* a = static_cast<const Rgba*>(direct.surface->pixels);
    const auto* b = static_cast<const Rgba*>(sdl.surface->pixels);
    int differing = 0, changed = 0;
    for (size_t i = 0; i < backdrop.size(); ++i) {
        differing += !(a[i] == b[i]);
        changed += !(b[i] == backdrop[i]);
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(changed, kW * kH / 2);  // the pictures did land
}

// Upright see-through pictures copied 1:1 onto an offscreen frame copy only their inked part
// there; the frame is the same as SDL's copy of the whole picture, clear margins, holes and
// a wholly clear picture included.
TEST(RenderFrame, ClearMarginsOfCopiedPicturesLeaveTheFrameAsAWholeCopyDoes) {
    constexpr int kW = 120, kH = 90;
    auto inked = std::make_shared<Texture>(40, 30);  // clear but for a blob with a clear hole
    for (int y = 6; y < 21; ++y)
        for (int x = 9; x < 33; ++x)
            if (x != 20) inked->TopDownPixels()[static_cast<size_t>(y) * 40 + x] = {200, 90, 30, static_cast<uint8_t>(7 * x)};
    inked->Apply();
    auto clear = std::make_shared<Texture>(16, 16);
    std::vector<Rgba> backdrop(static_cast<size_t>(kW) * kH);
    for (size_t i = 0; i < backdrop.size(); ++i) backdrop[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i / 7), 77, 255};
    std::vector<Rgba> frames[2];
    for (bool direct : {true, false}) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(surface && renderer);
        std::memcpy(surface->pixels, backdrop.data(), backdrop.size() * 4);
        {
            TextureCache cache(renderer);
            DrawContext c;
            c.renderer = renderer;
            c.textures = &cache;
            c.screenSize = c.targetSize = {kW, kH};
            c.surface = direct ? surface : nullptr;
            for (auto& [picture, at] : {std::pair{inked, glm::vec2(3, 40)}, std::pair{inked, glm::vec2(70, 85)},
                                        std::pair{clear, glm::vec2(50, 30)}}) {
                ASSERT_TRUE(c.Upload(picture));
                const glm::vec2 size(picture->Width(), picture->Height());
                c.DrawQuad(at, {size.x, 0}, {0, -size.y}, picture, {0, 0, 1, 1}, glm::vec4(1));
            }
            SDL_RenderFlush(renderer);
        }
        const auto* pixels = static_cast<const Rgba*>(surface->pixels);
        frames[direct].assign(pixels, pixels + backdrop.size());
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    EXPECT_TRUE(frames[0] == frames[1]);
    EXPECT_FALSE(frames[1] == backdrop);
}

TEST_F(RenderCanvas, CaptureGivesRgbRowsFromTheTop) {
    MakeImage("Mark", canvas, 0, 0, 4, 2, {1, 1, 1, 1});  // the two bottom rows, left corner
    auto rgb = CaptureRgb24(0, 0, 4, 4);
    ASSERT_EQ(rgb.size(), 4u * 4 * 3);
    EXPECT_EQ(rgb[0], 0);                      // top row: black
    EXPECT_EQ(rgb[(3 * 4) * 3], 255);          // bottom row: white
    EXPECT_EQ(CaptureRgb24(60, 60, 10, 10).size(), 4u * 4 * 3);  // clipped to the screen
    EXPECT_TRUE(CaptureRgb24(70, 0, 5, 5).empty());
}

}  // namespace
}  // namespace veyra

namespace veyra {
namespace {

TEST(RenderFrame, FullScreenPictureKeepsItsOrientation) {
    test::UiEngine ui;  // the phone-sized reference screen
    GameObject* canvas = test::MakeCanvas("C");
    auto picture = std::make_shared<Texture>(640, 1385, Rgba{0, 0, 255, 255});
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 640; ++x) picture->SetPixel(x, y, {255, 0, 0, 255});  // bottom rows red
    test::MakeBox("Background", canvas, 0, 0, 640, 1385)->AddComponent<RawImage>()->texture = picture;
    Texture frame = RenderOffscreen(640, 1385);
    EXPECT_EQ(frame.GetPixel(320, 100), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(frame.GetPixel(320, 1300), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(frame.GetPixel(639, 1384), (Rgba{0, 0, 255, 255}));
}

}  // namespace
}  // namespace veyra
