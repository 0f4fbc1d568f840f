// The typed tween shortcuts: each property lands exactly on its end value, stops with its
// object, and can be killed by target.

#include <gtest/gtest.h>

#include <functional>

#include "engine/app/Engine.h"
#include "engine/audio/AudioTweens.h"
#include "engine/render3d/MaterialTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace veyra {
namespace {

TEST(TweenTargets, EachShortcutLandsExactlyOnItsEndValue) {
    Engine engine;
    GameObject* o = GameObject::Create("o");
    auto* group = o->AddComponent<CanvasGroup>();
    auto* image = o->AddComponent<Image>();
    auto* source = o->AddComponent<AudioSource>();
    auto* mesh = o->AddComponent<MeshRenderer>();
    mesh->SetSharedMaterials({std::make_shared<Material>()});

    struct Case {
        const char* what;
        std::function<Tween()> start;
        std::function<bool()> landed;
    };
    const Case cases[] = {
        {"local move", [&] { return tweens::LocalMove(o, {1.5f, -2.0f, 3.0f}, 0.3f); },
         [&] { return o->transform().LocalPosition() == glm::vec3(1.5f, -2.0f, 3.0f); }},
        {"local move y", [&] { return tweens::LocalMoveAxis(o, 1, 7.25f, 0.3f); },
         [&] { return o->transform().LocalPosition().y == 7.25f; }},
        {"world move", [&] { return tweens::Move(o, {4.0f, 5.0f, 0.0f}, 0.3f); },
         [&] { return o->transform().Position() == glm::vec3(4.0f, 5.0f, 0.0f); }},
        {"scale", [&] { return tweens::Scale(o, glm::vec3(10.5f), 0.5f); },
         [&] { return o->transform().LocalScale() == glm::vec3(10.5f); }},
        {"scale x", [&] { return tweens::ScaleAxis(o, 0, 0.5f, 0.5f); }, [&] { return o->transform().LocalScale().x == 0.5f; }},
        {"rotate z beyond 360", [&] { return tweens::RotateZ(o, 720.0f, 1.0f); },
         [&] { return o->transform().LocalEulerAngles().z == 0.0f; }},  // read back in [0, 360)
        {"group alpha", [&] { return tweens::Fade(group, 0.0f, 0.25f); }, [&] { return group->alpha == 0.0f; }},
        {"image alpha", [&] { return tweens::Fade(image, 0.35f, 0.25f); }, [&] { return image->color.a == 0.35f; }},
        {"image colour", [&] { return tweens::ColorTo(image, {0.1f, 0.2f, 0.3f, 0.4f}, 0.25f); },
         [&] { return image->color == Color(0.1f, 0.2f, 0.3f, 0.4f); }},
        {"volume", [&] { return tweens::Volume(source, 0.4f, 2.0f); }, [&] { return source->volume == 0.4f; }},
        {"material colour", [&] { return tweens::MaterialColor(mesh, 0, {1.0f, 0.5f, 0.25f, 0.0f}, 0.5f); },
         [&] { return mesh->GetMaterial(0)->color == glm::vec4(1.0f, 0.5f, 0.25f, 0.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.start().SetEase(Ease::OutBack);
        engine.Advance(2.0);
        EXPECT_TRUE(c.landed());
    }
}

TEST(TweenTargets, ShortcutsStopWithTheirObjectAndDieByTarget) {
    Engine engine;
    GameObject* o = GameObject::Create("o");
    int completed = 0;
    tweens::Scale(o, glm::vec3(2.0f), 1.0f).OnComplete([&] { ++completed; });
    engine.Advance(0.5);
    EXPECT_EQ(Tween::Kill(o), 1);
    glm::vec3 halfway = o->transform().LocalScale();
    engine.Advance(1.0);
    EXPECT_EQ(o->transform().LocalScale(), halfway);
    tweens::LocalMove(o, glm::vec3(9.0f), 1.0f).OnComplete([&] { ++completed; });
    engine.Advance(0.25);
    Destroy(o);
    engine.Advance(1.0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

}  // namespace
}  // namespace veyra
