// Member callbacks through a weak handle: they reach a live object with the bound and the
// passed arguments, and do nothing once the object is gone.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/BindWeak.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace veyra {
namespace {

class Counter : public Component {
    VEYRA_COMPONENT(Counter)
public:
    void Add(int step, const std::string& why) {
        total += step;
        log += why;
    }
    int total = 0;
    std::string log;
};

TEST(BindWeak, CallsALiveObjectAndNothingOnceItIsDestroyed) {
    Engine engine;
    Counter* counter = GameObject::Create("counter")->AddComponent<Counter>();
    std::function<void(const std::string&)> callback = BindWeak(counter, &Counter::Add, 2);
    callback("a");
    callback("b");
    EXPECT_EQ(counter->total, 4);
    EXPECT_EQ(counter->log, "ab");

    Destroy(counter->gameObject());
    engine.Frames(1);
    callback("c");  // the object is gone: no call, no crash (ASan would see one)
}

}  // namespace
}  // namespace veyra
