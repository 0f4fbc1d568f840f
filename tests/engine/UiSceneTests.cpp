// Interface components read from a scene file.

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

namespace veyra {
namespace {

// Writes a manifest and a scene to a temporary folder, loads the scene by its key and checks that
// the JSON values reach the canvas, rect, image and text components. The roots are set before the
// manifest is loaded, and the manifest before the scene, because each step finds its files through
// the one before. Layout and raycasts are checked on the loaded objects too.
TEST(UiScene, FieldsFromAFile) {
    test::TempDir dir;
    // No picture file is written for Dot, so the sprite's width of 8 comes from this size entry.
    dir.Write("manifest.json", R"({"scene": {"S": "scenes/S.json"}, "picture": {"Dot": {"size": [8, 4]}}})");
    dir.Write("scenes/S.json", R"({"objects": [
        {"name": "UICanvas", "components": [
            {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 3},
            {"type": "CanvasScaler", "matchWidthOrHeight": 1}, {"type": "GraphicRaycaster"}],
         "children": [
            {"name": "dot", "tag": "Object", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                 "anchoredPosition": [10, 20], "sizeDelta": [30, 40]},
                {"type": "Image", "sprite": "Dot", "color": "#ff000080"}]},
            {"name": "caption", "components": [
                {"type": "RectTransform", "sizeDelta": [200, 50]},
                {"type": "Text", "text": "Loading...", "fontSize": 40, "alignment": "MiddleCenter"}]}]}]})");
    test::UiEngine ui;
    ui.engine.assets().SetRoots({dir.Path()});
    ui.engine.assets().LoadManifest();
    ASSERT_TRUE(ui.engine.scenes().LoadSceneNow("S"));
    GameObject* dot = World::Current().FindPath("UICanvas/dot");
    ASSERT_TRUE(dot);
    auto* image = dot->GetComponent<Image>();
    ASSERT_TRUE(image->Sprite());
    EXPECT_EQ(image->Sprite()->Width(), 8);
    // The last two hex digits are the alpha: 0x80 is 128, about 0.502 of full opacity.
    EXPECT_NEAR(image->color.a, 128 / 255.0f, 1e-3);
    EXPECT_EQ(GetRect(dot)->ScreenRect(), (UiRect{10, 20, 30, 40}));  // the headless screen is the reference size
    EXPECT_EQ(RaycastAll({15, 25}).front().tag, "Object");
    auto* text = World::Current().FindPath("UICanvas/caption")->GetComponent<Text>();
    EXPECT_EQ(text->alignment, TextAlign::MiddleCenter);
    EXPECT_EQ(text->fontSize, 40);
    EXPECT_EQ(World::Current().Find("UICanvas")->GetComponent<Canvas>()->sortingOrder, 3);
}

}  // namespace
}  // namespace veyra
