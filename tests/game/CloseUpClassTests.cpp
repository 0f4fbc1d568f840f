// The close-up classes' shared creator, start-up and close, on the real "GameScene": the
// router serves each registered class from its own template, a failed load opens nothing,
// and a closed close-up shows its room picture again unless that picture is gone.

#include <gtest/gtest.h>

#include "CloseUpRoomSupport.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/SceneLoader.h"
#include "engine/render3d/Outline3D.h"
#include "engine/ui/RectTransform.h"
#include "game/closeups/BarItemCloseUps.h"
#include "game/closeups/CloseUpClass.h"
#include "game/rooms/CloseUpRouter.h"

namespace veyra::game::test {
namespace {

using I = ItemType;

/// A close-up with a room picture, to show what the shared close does with it.
class PictureCloseUp : public CloseUpClass {
    VEYRA_CLOSEUP(PictureCloseUp, "NoSuchCloseUpTemplate")
public:
    Ref<GameObject> picture;

protected:
    GameObject* RoomObject() const override { return picture.Get(); }
};

class CloseUpClassTest : public CloseUpRoomFixture {
protected:
    CloseUpClass* Open() {
        GameObject* o = Items()._itemSprite.Get();
        return o ? dynamic_cast<CloseUpClass*>(o->GetComponent<ItemSprite>()) : nullptr;
    }
};

// Every router row whose class is registered names the key that class loads, and that
// template is listed and loads with the class on its root.
TEST_F(CloseUpClassTest, EachRegisteredClassLoadsTheTemplateItsRowNames) {
    int registered = 0;
    for (const CloseUpRouter::Route& route : CloseUpRouter::Routes()) {
        const char* key = CloseUpClassKey(route.className);
        if (!key) continue;
        SCOPED_TRACE(route.className);
        ++registered;
        EXPECT_STREQ(key, route.templateKey);
        std::string error;
        auto asset = engine.assets().LoadNow<TemplateAsset>(key, &error);
        ASSERT_TRUE(asset) << error;
        GameObject* copy = SceneLoader::Instantiate(*asset, Object("ItemPanel"));
        ASSERT_TRUE(copy);
        ItemSprite* closeUp = copy->GetComponent<ItemSprite>();
        ASSERT_TRUE(closeUp);
        EXPECT_STREQ(closeUp->TypeName(), route.className);
        EXPECT_TRUE(closeUp->_image && closeUp->_backButton && closeUp->Vignette);
        EXPECT_EQ(closeUp->_itemSprite.Get(), copy);
        EXPECT_EQ(copy->tag, "ItemSprite");
        Destroy(copy);
        engine.Frames(1);
    }
    EXPECT_GT(registered, 0);
}

TEST_F(CloseUpClassTest, TheCreatorFillsThePanelThenSetsTheType) {
    GameObject* made = nullptr;
    ItemType typeWhenCreated = I::Cable1;
    glm::vec2 offsetMin{1.0f}, offsetMax{1.0f};
    glm::vec3 position{1.0f};
    Cleaner3d::CreateWithItemType(I::ClearnerDirty1, [&](GameObject* copy) {
        made = copy;
        typeWhenCreated = copy->GetComponent<ItemSprite>()->_itemType;
        offsetMin = GetRect(copy)->OffsetMin();
        offsetMax = GetRect(copy)->OffsetMax();
        position = GetRect(copy)->LocalPosition();
    });
    engine.Frames(2);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Parent(), Object("ItemPanel"));
    EXPECT_EQ(offsetMin, glm::vec2(0.0f));
    EXPECT_EQ(offsetMax, glm::vec2(0.0f));
    EXPECT_EQ(position, glm::vec3(0.0f));
    EXPECT_EQ(typeWhenCreated, I::Not);  // set after the callback, read at start-up
    EXPECT_EQ(made->GetComponent<ItemSprite>()->_itemType, I::ClearnerDirty1);
    Destroy(made);
    engine.Frames(1);
}

TEST_F(CloseUpClassTest, TheRouterOpensTheClassWithItsOutlineAndBackButton) {
    CloseUpRouter::ShowItemSprite(I::ClearnerDirty1);
    engine.Frames(3);
    CloseUpClass* open = Open();
    ASSERT_TRUE(open);
    EXPECT_STREQ(open->TypeName(), "Cleaner3d");
    EXPECT_FALSE(log.Contains("not built yet"));
    EXPECT_EQ(open->_itemType, I::ClearnerDirty1);
    GameObject* copy = open->gameObject();
    Outline3D* outline = open->_image->GetComponent<Outline3D>();
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->_outlineColor, glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(outline->_outlineOffset, glm::vec2(3, 3));

    engine.Advance(0.6);
    EXPECT_TRUE(Shown("ItemPanel/Cleaner3d/_backButton"));
    // A tap on the model takes nothing and keeps it open; back closes it.
    Play().Tap("ItemPanel/Cleaner3d/_image/cleaner");
    engine.Advance(0.3);
    EXPECT_EQ(Open(), copy->GetComponent<ItemSprite>());
    Play().Tap("ItemPanel/Cleaner3d/_backButton");
    engine.Advance(0.3);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(Play().FindIfAny("ItemPanel/Cleaner3d"), nullptr);
}

TEST_F(CloseUpClassTest, AMissingTemplateOpensNothingAndTheNextRequestIsServed) {
    bool created = false, failed = false;
    const size_t before = Object("ItemPanel")->ChildCount();
    PictureCloseUp::CreateWithItemType(
        I::ClearnerDirty1, [&](GameObject*) { created = true; }, [&] { failed = true; });
    engine.Frames(3);
    EXPECT_FALSE(created);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(log.Contains("Failed to load asset from address:. Error: "));
    EXPECT_EQ(Object("ItemPanel")->ChildCount(), before);

    CloseUpRouter::ShowItemSprite(I::ClearnerDirty1);
    engine.Frames(3);
    EXPECT_TRUE(Open());
}

TEST_F(CloseUpClassTest, ClosingShowsTheRoomPictureAgainUnlessItIsGone) {
    for (bool pictureGone : {false, true}) {
        SCOPED_TRACE(pictureGone);
        GameObject* picture = GameObject::Create("picture", Object("UICanvas"));
        picture->SetActive(false);
        GameObject* copy = GameObject::Create("copy", Object("ItemPanel"));
        copy->AddComponent<RectTransform>();
        copy->AddComponent<PictureCloseUp>()->picture = picture;
        engine.Frames(1);
        if (pictureGone) Destroy(picture);  // the room going in the same frame
        Destroy(copy);
        engine.Frames(1);
        if (!pictureGone) {
            EXPECT_TRUE(picture->ActiveSelf());
            Destroy(picture);
            engine.Frames(1);
        }
    }
}

}  // namespace
}  // namespace veyra::game::test
