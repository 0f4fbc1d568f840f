#pragma once
// The first room's manager on a headless engine, with handles on its manager, controller and
// bar: on "RoomBench", the test scene of stand-in walls and views that plays "GameScene".

#include <string>

#include "TitleTestSupport.h"
#include "engine/core/World.h"
#include "game/core/CanvasManager.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemSeams.h"
#include "game/rooms/GameManager.h"
#include "game/rooms/ItemList.h"
#include "game/rooms/Placeholders.h"

namespace veyra::game::test {

class RoomsFixture : public TitleFixture {
protected:
    ~RoomsFixture() override {
        GameController::showNextHint = {};
        GameController::showMemo = {};
        GetItemSeams().showItemSprite = {};
        Device::SetPlatformForTests(DevicePlatform::Android);
    }

    /// Opens "RoomBench"; `beforeStart` as in `TitleFixture::Open`.
    void OpenRoom(const std::function<void()>& beforeStart = {}) { Open("RoomBench", "en", beforeStart); }

    static GameManager& Manager() { return *GameManager::instance(); }
    static GameController& Controller() { return *GameController::instance(); }
    static ItemManager& Items() { return *ItemManager::instance(); }
    static ItemList& Bar() { return *ItemList::Current(); }
    GameObject* Object(const std::string& path) { return Play().Find(path); }
    bool Shown(const std::string& path) { return Play().IsActive(path); }
    PlaceholderView& View(const std::string& path) { return *Object(path)->GetComponent<PlaceholderView>(); }
    /// The names of the stack, wall first.
    static std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const Ref<GameObject>& view : Manager()._viewObjects) names.push_back(view ? view->name : "(gone)");
        return names;
    }
    /// Touch blocks standing on the room's canvas.
    int Blocks() {
        GameObject* canvas = Object("UICanvas");
        int n = 0;
        for (size_t i = 0; canvas && i < canvas->ChildCount(); ++i)
            n += canvas->Child(i)->name == "TouchBlock2" && !canvas->Child(i)->IsDestroying();
        return n;
    }
    /// Names of the occupied slots, in bar order.
    static std::vector<std::string> Slots() {
        std::vector<std::string> names;
        for (const Ref<GameObject>& slot : Bar()._itemObjects)
            if (slot && slot->name != "0") names.push_back(slot->name);
        return names;
    }
};

}  // namespace veyra::game::test
