#pragma once
// Close-up classes on the real "GameScene": the room opened and settled, the router reset,
// and the sounds the close-ups play recorded.

#include <algorithm>
#include <string>
#include <vector>

#include "RoomsTestSupport.h"
#include "game/rooms/CloseUpRouter.h"
#include "game/rooms/ItemSprite.h"

namespace veyra::game::test {

class CloseUpRoomFixture : public RoomsFixture {
protected:
    void SetUp() override {
        CloseUpRouter::ResetForTests();
        OpenRoom();
        engine.Advance(2.1);
        saved = GetItemSeams();
        auto earlier = saved.playSe;
        GetItemSeams().playSe = [this, earlier](const std::string& clip, float volume) {
            played.push_back(clip);
            if (earlier) earlier(clip, volume);
        };
    }
    void TearDown() override {
        GetItemSeams() = saved;
        CloseUpRouter::ResetForTests();
    }
    /// Opens the close-up of `type` through the router and lets it settle.
    ItemSprite* OpenType(ItemType type, double settle = 1.0) {
        CloseUpRouter::ShowItemSprite(type);
        engine.Advance(settle);
        GameObject* o = Items()._itemSprite.Get();
        return o ? o->GetComponent<ItemSprite>() : nullptr;
    }
    void CloseOpen() {
        CloseUpRouter::CloseItemSprite();
        engine.Advance(0.5);
    }
    /// A room picture under a view of that name (made when the room has none), hidden as
    /// its view hides it while the close-up is open.
    GameObject* HiddenPicture(const char* view, const char* picture) {
        std::vector<GameObject*> views = engine.world().FindAllNamed(view);
        GameObject* v = views.empty() ? GameObject::Create(view, Object("UICanvas")) : views.front();
        GameObject* p = v->FindDescendant(picture);
        if (!p) p = GameObject::Create(picture, v);
        p->SetActive(false);
        return p;
    }
    long Played(const std::string& clip) const { return std::count(played.begin(), played.end(), clip); }

    ItemSeams saved;
    std::vector<std::string> played;
};

}  // namespace veyra::game::test
