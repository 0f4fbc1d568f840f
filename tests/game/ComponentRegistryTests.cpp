// Every registered component, engine's and game's, once: it can be made on an active and on
// an inactive object, names its fields once each, and goes again without trouble.

#include <gtest/gtest.h>

#include <set>

#include "SaveTestSupport.h"
#include "engine/app/Engine.h"
#include "engine/core/Registry.h"
#include "engine/log/Log.h"
#include "game/GameMain.h"

namespace veyra {
namespace {

/// Lists the names of every field a component declares, whatever its kind.
class FieldLister final : public FieldVisitor {
public:
    std::vector<std::string> names;

protected:
    void Named(const char* name) override { names.push_back(name ? name : ""); }
};

// Managers that save write into the fixture's own folder.
struct ComponentRegistryTest : game::test::SaveFixture {
    Engine engine;
};

TEST_F(ComponentRegistryTest, EveryComponentBuildsOnActiveAndInactiveObjectsAndNamesItsFieldsOnce) {
    AddComponentRegistration(&game::RegisterGameComponents);
    RegisterEngineComponents();
    const std::vector<std::string> names = ComponentRegistry::Names();
    ASSERT_GT(names.size(), 30u);
    size_t fields = 0;
    for (const std::string& type : names) {
        SCOPED_TRACE(type);
        for (bool active : {true, false}) {
            GameObject* o = GameObject::Create("Host " + type);
            o->SetActive(active);
            Component* c = o->AddComponent(ComponentRegistry::Create(type));
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->TypeName(), type);

            FieldLister lister;
            c->Reflect(lister);
            fields += lister.names.size();
            std::set<std::string> seen;
            for (const std::string& field : lister.names) {
                EXPECT_FALSE(field.empty());
                EXPECT_TRUE(seen.insert(field).second) << "field \"" << field << "\" is declared twice";
                EXPECT_NE(field, "type") << "\"type\" names the component in scene files";
                EXPECT_NE(field, "enabled") << "\"enabled\" is the component's own switch in scene files";
            }
            Destroy(o);
            engine.Frames(1);
        }
    }
    EXPECT_GT(fields, 100u);  // the lister sees every kind of field
}

}  // namespace
}  // namespace veyra
