// Hit tests across canvases and the screen geometry of rects.

#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace veyra {
namespace {

using test::MakeBox;
using test::MakeCanvas;
using test::MakeImage;

std::vector<std::string> NamesAt(glm::vec2 p) {
    std::vector<std::string> names;
    for (auto& hit : RaycastAll(p)) names.push_back(hit.name);
    return names;
}

TEST(UiRaycast, OrderAcrossCanvasesAndFilters) {
    test::UiEngine ui;
    // Built back to front on purpose out of order: the order comes from the canvases.
    GameObject* camFar = MakeCanvas("CamFar", 0, true, RenderMode::ScreenSpaceCamera, 200);
    MakeImage("CamFarA", camFar, 0, 0, 640, 1385);
    GameObject* high = MakeCanvas("High", 5);
    MakeImage("HighA", high, 150, 150, 50, 50);
    MakeImage("NoTarget", high, 400, 400, 100, 100)->GetComponent<Image>()->raycastTarget = false;
    GameObject* group = MakeBox("Group", high, 400, 600, 100, 100);
    group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MakeImage("Unblocked", group, 0, 0, 100, 100);
    MakeImage("Hidden", high, 400, 800, 100, 100)->SetActive(false);
    MakeImage("DisabledGraphic", high, 400, 1000, 100, 100)->GetComponent<Image>()->SetEnabled(false);
    GameObject* cam = MakeCanvas("Cam", 0, true, RenderMode::ScreenSpaceCamera, 50);
    MakeImage("CamA", cam, 0, 0, 640, 1385);
    GameObject* low = MakeCanvas("Low", 0);
    GameObject* lowA = MakeImage("LowA", low, 0, 0, 200, 200);
    MakeImage("Child", lowA, 50, 50, 50, 50);
    MakeImage("LowB", low, 100, 100, 200, 200);
    GameObject* late = MakeCanvas("LowLate", 0);  // same order as "Low", later in the hierarchy
    MakeImage("LateA", late, 0, 0, 20, 20);
    GameObject* fader = MakeCanvas("Fader", 2147483647, /*raycaster=*/false);
    MakeImage("FadeImage", fader, 0, 0, 640, 1385);

    struct Case {
        glm::vec2 point;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{160, 160}, {"HighA", "LowB", "LowA", "CamA", "CamFarA"}},  // sorting order, then siblings
        {{60, 60}, {"Child", "LowA", "CamA", "CamFarA"}},             // child over parent
        {{10, 10}, {"LateA", "LowA", "CamA", "CamFarA"}},             // equal order: later canvas first
        {{450, 450}, {"CamA", "CamFarA"}},                            // raycastTarget off
        {{450, 650}, {"CamA", "CamFarA"}},                            // group blocksRaycasts off
        {{450, 850}, {"CamA", "CamFarA"}},                            // inactive object
        {{450, 1050}, {"CamA", "CamFarA"}},                           // disabled graphic
        {{-5, 10}, {}},                                               // off screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(NamesAt(c.point), c.expected) << "at " << c.point.x << ", " << c.point.y;

    // Camera canvases follow a plane-distance change at run time.
    cam->GetComponent<Canvas>()->planeDistance = 300;
    EXPECT_EQ(NamesAt({450, 450}), (std::vector<std::string>{"CamFarA", "CamA"}));
}

TEST(UiRaycast, ResultsCarryTagAndFilterNarrowsHits) {
    test::UiEngine ui;
    GameObject* canvas = MakeCanvas("C");
    GameObject* hotspot = MakeImage("desk", canvas, 0, 0, 100, 100);
    hotspot->tag = "Object";
    // A round hotspot: only the disc inside the square counts.
    hotspot->GetComponent<Image>()->hitTestFilter = [](glm::vec2 local) {
        return glm::distance(local, glm::vec2(50, 50)) <= 50;
    };
    auto hits = RaycastAll({50, 50});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].tag, "Object");
    EXPECT_EQ(hits[0].gameObject.Get(), hotspot);
    EXPECT_TRUE(RaycastAll({3, 3}).empty());
}

TEST(UiRaycast, BlockedAndCentreQueries) {
    test::UiEngine ui;
    GameObject* canvas = MakeCanvas("C");
    GameObject* button = MakeImage("Button", canvas, 100, 100, 100, 40);
    GameObject* label = MakeImage("Label", button, 10, 10, 20, 20);
    MakeImage("Cover", canvas, 150, 0, 200, 200);
    EXPECT_EQ(*ScreenCenterOf(button), glm::vec2(150, 120));
    EXPECT_FALSE(IsBlockedAt(button, {120, 120}));  // its own child in front does not block
    EXPECT_EQ(RaycastAll({120, 120}).front().gameObject.Get(), label);
    EXPECT_TRUE(IsBlockedAt(button, {180, 120}));
    EXPECT_FALSE(ScreenCenterOf(GameObject::Create("plain")).has_value());
}

TEST(UiCanvasScaler, PhoneAndTabletSizes) {
    struct Case {
        int w, h;
        float match, scale;
        glm::vec2 size;
    };
    const Case cases[] = {
        {1080, 2400, 0.0f, 1.6875f, {640.0f, 1422.22f}},  {1080, 2400, 0.5f, 1.7100f, {631.57f, 1403.49f}},
        {1080, 2400, 1.0f, 1.7329f, {623.25f, 1385.0f}},  {1536, 2048, 0.0f, 2.4f, {640.0f, 853.33f}},
        {1536, 2048, 0.5f, 1.8838f, {815.35f, 1087.14f}}, {1536, 2048, 1.0f, 1.4787f, {1038.75f, 1385.0f}},
    };
    test::UiEngine ui;
    GameObject* o = MakeCanvas("C");
    auto* scaler = o->AddComponent<CanvasScaler>();
    auto* canvas = o->GetComponent<Canvas>();
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        scaler->matchWidthOrHeight = c.match;
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " m=" + std::to_string(c.match));
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4);
        EXPECT_NEAR(canvas->Size().x, c.size.x, 0.01);
        EXPECT_NEAR(canvas->Size().y, c.size.y, 0.01);
        // The root rect is the canvas size and covers the screen exactly.
        auto* rt = o->GetComponent<RectTransform>();
        EXPECT_NEAR(rt->Rect().width, c.size.x, 0.01);
        UiRect screen = rt->ScreenRect();
        EXPECT_NEAR(screen.x, 0, 0.01);
        EXPECT_NEAR(screen.width, c.w, 0.05);
        EXPECT_NEAR(screen.height, c.h, 0.05);
    }
}

TEST(UiRectTransform, AnchorsPivotAndOffsets) {
    test::UiEngine ui;
    GameObject* canvas = MakeCanvas("C");
    GameObject* panel = MakeBox("Panel", canvas, 100, 200, 400, 200);

    // Stretched with insets.
    auto* fill = GameObject::Create("Fill", panel)->AddComponent<RectTransform>();
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetOffsetMin({10, 20});
    fill->SetOffsetMax({-10, -20});
    EXPECT_EQ(fill->Rect().Size(), glm::vec2(380, 160));
    EXPECT_EQ(fill->ScreenRect(), (UiRect{110, 220, 380, 160}));
    EXPECT_EQ(fill->OffsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(fill->OffsetMax(), glm::vec2(-10, -20));

    // Pinned to the upper-right corner by a pivot at its own upper-right.
    auto* badge = GameObject::Create("Badge", panel)->AddComponent<RectTransform>();
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetPivot({1, 1});
    badge->SetSizeDelta({50, 30});
    badge->SetAnchoredPosition({-5, -5});
    EXPECT_EQ(badge->ScreenRect(), (UiRect{445, 365, 50, 30}));

    // The parent grows: the stretch and the pin follow.
    GetRect(panel)->SetSizeDelta({600, 300});
    EXPECT_EQ(fill->ScreenRect(), (UiRect{110, 220, 580, 260}));
    EXPECT_EQ(badge->ScreenRect(), (UiRect{645, 465, 50, 30}));

    // A direct write to the Transform (a tween) is adopted as the new anchored position.
    badge->transform().SetLocalPosition({badge->LocalPosition().x - 100, badge->LocalPosition().y, -1000});
    EXPECT_EQ(badge->AnchoredPosition(), glm::vec2(-105, -5));
    EXPECT_EQ(badge->LocalPosition().z, -1000);
    badge->SetLocalPosition({0, 0, 7});  // the panel's pivot (its lower-left corner)
    EXPECT_EQ(badge->ScreenRect(), (UiRect{50, 170, 50, 30}));
}

TEST(UiRectTransform, ScreenPointToLocalPointWithRotationAndScale) {
    test::UiEngine ui;
    GameObject* canvas = MakeCanvas("C");
    auto* rt = GameObject::Create("Dial", canvas)->AddComponent<RectTransform>();
    rt->SetSizeDelta({100, 20});
    rt->SetAnchoredPosition({0, 0});  // centre of the screen: (320, 692.5)
    rt->SetZRotation(90);
    rt->SetLocalScale({2, 2, 1});
    glm::vec2 local;
    ASSERT_TRUE(rt->ScreenPointToLocalPoint({320, 692.5f + 60}, local));
    EXPECT_NEAR(local.x, 30, 1e-3);  // 60 px up is 30 units along the rotated x axis
    EXPECT_NEAR(local.y, 0, 1e-3);
    EXPECT_TRUE(rt->ContainsScreenPoint({320, 692.5f + 90}));
    EXPECT_FALSE(rt->ContainsScreenPoint({320 + 90, 692.5f}));
    rt->SetLocalScale({0, 0, 1});
    EXPECT_FALSE(rt->ScreenPointToLocalPoint({320, 692.5f}, local));
}

}  // namespace
}  // namespace veyra
