#pragma once
// A close-up under test: an engine with the interface, the flag managers and the effects,
// and an empty "CloseUp" object on a canvas that takes taps.

#include <memory>

#include "SaveTestSupport.h"
#include "engine/app/Engine.h"
#include "engine/automation/Player.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/GameMain.h"
#include "game/closeups/CloseUpParts.h"
#include "game/core/ActionManager.h"
#include "game/core/ItemManager.h"

namespace veyra::game::test {

class CloseUpFixture : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        RegisterGameComponents();
        engine = std::make_unique<Engine>();
        InstallUi(*engine);
        CreateFlagManagers();
        GameObject::Create("ActionManager")->AddComponent<ActionManager>();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        closeUp = GameObject::Create("CloseUp", canvas);
    }
    /// Call at the end of the derived set-up, once the close-up's parts are in place.
    void OpenCloseUp() {
        ItemManager::instance()->_itemSprite = closeUp;
        engine->Frames(1);
        player = std::make_unique<Player>(*engine);
    }
    void TearDown() override {
        player.reset();
        engine.reset();
        GetViewerSeams() = {};
        SaveFixture::TearDown();
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<Player> player;
    GameObject* closeUp = nullptr;
};

}  // namespace veyra::game::test
