/*
 * Joins the room classes to the rest of the game at start-up. The one public function registers
 * the component types, gives the game controller a getter for each play scene's manager, and then
 * installs the callbacks through which the item manager, the hints, the controller and the model
 * viewer reach the item bar, the memo pad and the message windows. The callbacks are plain stored
 * functions that look up their target when called, so they can be installed before a scene is
 * loaded and stay valid across scene changes. A script expectation for the memo pad's pixels is
 * added last.
 */
#include "game/rooms/RoomsModule.h"

#include "engine/assets/AssetManager.h"
#include "engine/automation/Player.h"
#include "engine/automation/Script.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/closeups/CloseUpParts.h"
#include "game/core/GameController.h"
#include "game/core/ItemSeams.h"
#include "game/core/SentenceManager.h"
#include "game/rooms/CloseUpRouter.h"
#include "game/rooms/DragObject.h"
#include "game/rooms/Draggable.h"
#include "game/rooms/GameManager.h"
#include "game/rooms/GameManager2.h"
#include "game/rooms/GameManager3.h"
#include "game/rooms/GameManager4.h"
#include "game/rooms/GameSprite.h"
#include "game/rooms/HintSprite.h"
#include "game/rooms/ItemList.h"
#include "game/rooms/ItemSprite.h"
#include "game/rooms/LanguageSprite.h"
#include "game/rooms/Memo.h"
#include "game/rooms/MenuSprite.h"
#include "game/rooms/MessageFrame.h"
#include "game/rooms/MiniGameManager.h"
#include "game/rooms/Opening.h"
#include "game/rooms/Placeholders.h"
#include "game/rooms/SettingSprite.h"
#include "game/rooms/SettingSprite2.h"
#include "game/rooms/TutorialLayer.h"
#include "game/rooms/TutorialSentence.h"

namespace veyra::game {
namespace {

// Turns a function on the item bar into one without the bar argument. The bar is looked up at each
// call, never captured, because it belongs to a scene and can be gone by the next call.
template <class F>
auto WithBar(F&& f) {
    // Both returns must deduce the same type, so the wrapped functions have to return by value: a
    // reference result would make the fallback below ill-formed. The stored function is const
    // here, so a mutable lambda cannot be wrapped.
    return [f = std::forward<F>(f)](auto&&... args) {
        if (ItemList* bar = ItemList::Current()) return f(*bar, std::forward<decltype(args)>(args)...);
        // Without a bar the result is a value-initialised object of whatever `f` returns: a number
        // comes back as 0, and for a void function `void()` simply returns. `declval` stands only
        // inside `decltype`, so `f` is not called.
        return decltype(f(std::declval<ItemList&>(), std::forward<decltype(args)>(args)...))();
    };
}

// Fills the shared callback tables. The references matter: assigning to a copy of a table would
// leave the callers with unset functions. Calling this again just replaces the same entries.
void ConnectSeams() {
    ItemSeams& s = GetItemSeams();
    s.barAddItem = WithBar([](ItemList& bar, ItemType t, bool show) { bar.AddItem(t, show); });
    s.barRemoveItem = WithBar([](ItemList& bar, ItemType t) { bar.RemoveItem(t); });
    s.barItemCount = WithBar([](ItemList& bar) { return bar.GetCurrentItemCount(); });
    s.barSetVisible = WithBar([](ItemList& bar, ItemType t, bool visible) { bar.SetVisible(t, visible); });
    s.barGetItemPosition = WithBar([](ItemList& bar, ItemType t) { return bar.GetItemPosition(t); });
    s.barLoadTextures = WithBar([](ItemList& bar) { bar.LoadTextures(); });
    s.barSetDefaultPosition = WithBar([](ItemList& bar) { bar.SetDefaultPosition(); });
    // `sentence` must be the number of a `SentenceType`, as it is cast back without a range check.
    // Without an owner or a sentence manager no message appears.
    s.showMessage = [](GameObject* owner, int sentence) {
        SentenceManager* sentences = SentenceManager::instance();
        if (!owner || !sentences) return;
        MessageFrame::Create(owner, sentences->GetSentence(static_cast<SentenceManager::SentenceType>(sentence)), {});
    };
    // Only the alpha is tweened to 0; the object is neither hidden nor destroyed here, so removing
    // it stays with the caller. An object without a `Graphic` is left as it is.
    s.fadeOutPicture = [](GameObject* object, float seconds) {
        if (Graphic* picture = object ? object->GetComponent<Graphic>() : nullptr) tweens::Fade(picture, 0.0f, seconds);
    };
    // These three need no lookup wrapper: they are plain function addresses and hold no object
    // that could go stale.
    s.showItemSprite = &CloseUpRouter::ShowItemSprite;
    s.closeItemSprite = &CloseUpRouter::CloseItemSprite;
    s.currentItemSpriteType = &CloseUpRouter::GetCurrentItemSpriteType;
    // The hints open their window here.
    HintManager::openWindow = [](const HintManager::Hint& hint, std::function<void(GameObject*)> onOpened) {
        // The hint is captured by copy because the parameter is a reference that a later callback
        // could outlive. The window gets its hint before `onOpened` runs, so the caller receives a
        // filled window.
        HintSprite::Create([hint, onOpened = std::move(onOpened)](HintSprite* window) {
            window->SetHint(hint);
            if (onOpened) onOpened(window->gameObject());
        });
    };
    // Starts the load without a completion callback, so the caller gets no word of when or whether
    // the picture arrives. An empty key is dropped before it reaches the asset manager.
    s.preloadPicture = [](const std::string& key) {
        if (!key.empty()) AssetManager::Current().LoadAsync<Texture>(key, nullptr);
    };

    // A null object and an object without a `Memo` component both end in the same warning.
    GameController::showMemo = [](GameObject* memo) {
        if (Memo* pad = memo ? memo->GetComponent<Memo>() : nullptr)
            pad->Show();
        else
            LogWarning("GameController::ShowMemo: the scene's manager holds no memo pad");
    };

    // The model viewer reads the bar's drag, the memo pad, the current room view and the
    // navigation buttons.
    ViewerSeams& viewer = GetViewerSeams();
    // The lambda reads the static flag at each call; storing its value here would freeze it at its
    // start-up state.
    viewer.slotMoving = [] { return Draggable::isMoving; };
    viewer.currentViewName = [] {
        // The controller is searched for on each call, and a missing controller or view gives an
        // empty name instead of an error. The name is returned as a copy, so it stays usable after
        // the view is destroyed.
        GameController* controller = World::Current().FindFirst<GameController>(true);
        GameObject* current = controller ? controller->GetCurrentObject() : nullptr;
        return current ? current->name : std::string();
    };
    viewer.memoOpen = [] { return Memo::flg; };
    viewer.hiddenButtons = [](float seconds) {
        if (GameController* controller = World::Current().FindFirst<GameController>(true))
            controller->HiddenButtons(seconds);
    };
}

/// `expect memo X Y ink|blank`: a pixel of the memo pad's sheet.
void RegisterMemoScripts() {
    // `check` looks only at the wording of the arguments and returns an empty string when they are
    // acceptable; `run` compares them with the live pad and throws on a mismatch.
    Script::AddExpectation({
        .name = "memo",
        .minArgs = 3,
        .maxArgs = 3,
        .usage = "expect memo X Y ink|blank",
        .description = "the memo pad's sheet pixel at (X, Y), from its bottom left, is pencil white or blank",
        .check = [](const std::vector<std::string>& a) -> std::string {
            // `stoi` throws both for text without a leading number and for a number too large for
            // an int, and either becomes the same message. A negative number passes here and is
            // refused by the range test in `run`.
            for (size_t i = 0; i < 2; ++i) try {
                    (void)std::stoi(a[i]);
                } catch (...) {
                    return "expected a whole number, found " + a[i];
                }
            // Since no third word gets past this line, `run` can treat everything other than "ink"
            // as "blank".
            return a[2] == "ink" || a[2] == "blank" ? "" : "expected ink or blank, found " + a[2];
        },
        .run =
            [](Player&, const std::vector<std::string>& a) {
                Memo* pad = Memo::instance();
                if (!pad || !pad->m_texture) throw PlayError("expected a memo pad with its sheet, found none");
                const int x = std::stoi(a[0]), y = std::stoi(a[1]);
                const Texture& sheet = *pad->m_texture;
                // Must come before `GetPixel`. On a sheet 100 wide, x may be 0 to 99: 99 passes
                // and 100 throws.
                if (x < 0 || y < 0 || x >= sheet.Width() || y >= sheet.Height())
                    throw PlayError("expected a pixel of the " + std::to_string(sheet.Width()) + " x " +
                                    std::to_string(sheet.Height()) + " sheet, found (" + a[0] + ", " + a[1] + ")");
                const Rgba p = sheet.GetPixel(x, y);
                // The comparison is exact in the whole colour, so a pixel blended between pencil
                // and sheet matches neither word.
                const Rgba want = a[2] == "ink" ? Memo::ToRgba(Memo::kPencilColor) : Memo::ToRgba(Memo::kSheetColor);
                if (!(p == want))
                    throw PlayError("expected the pixel (" + a[0] + ", " + a[1] + ") " + a[2] + ", found rgba(" +
                                    std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) +
                                    ", " + std::to_string(p.a) + ")");
            },
    });
}

}  // namespace

void RegisterRoomsComponents() {
    ComponentRegistry::Register<GameSprite>();
    ComponentRegistry::Register<GameManager>();
    ComponentRegistry::Register<GameManager2>();
    ComponentRegistry::Register<GameManager3>();
    ComponentRegistry::Register<GameManager4>();
    ComponentRegistry::Register<MiniGameManager>();
    ComponentRegistry::Register<Opening>();
    ComponentRegistry::Register<Opening2>();
    ComponentRegistry::Register<ItemList>();
    ComponentRegistry::Register<Draggable>();
    ComponentRegistry::Register<DragObject>();
    ComponentRegistry::Register<MessageFrame>();
    ComponentRegistry::Register<Memo>();
    ComponentRegistry::Register<HintSprite>();
    ComponentRegistry::Register<ItemSprite>();
    ComponentRegistry::Register<PlaceholderView>();
    ComponentRegistry::Register<PlaceholderHotspot>();
    ComponentRegistry::Register<MenuSprite>();
    ComponentRegistry::Register<LanguageSprite>();
    ComponentRegistry::Register<SettingSprite2>();
    ComponentRegistry::Register<SettingSprite>();
    ComponentRegistry::Register<TutorialSentence>();
    ComponentRegistry::Register<TutorialLayer>();
    ComponentRegistry::Register<TutorialLayerSimple>();
    ComponentRegistry::Register<SwipeCircleAction>();
    // A getter is registered instead of a pointer because no manager exists yet. The explicit
    // return type converts to the `RoomManager` base, which is not the managers' first base, so
    // the pointer must be converted and not reinterpreted.
    GameController::RegisterRoomManager(GameController::GAME_SCENE1,
                                        []() -> RoomManager* { return GameManager::instance(); });
    // The test-only scene of stand-in walls and views plays the first room.
    GameController::RegisterStandIn("RoomBench", GameController::GAME_SCENE1);
    GameController::RegisterRoomManager(GameController::GAME_SCENE2,
                                        []() -> RoomManager* { return GameManager2::instance(); });
    GameController::RegisterRoomManager(GameController::GAME_SCENE3,
                                        []() -> RoomManager* { return GameManager3::instance(); });
    GameController::RegisterRoomManager(GameController::GAME_SCENE4,
                                        []() -> RoomManager* { return GameManager4::instance(); });
    GameController::RegisterRoomManager(GameController::MINI_GAME_SCENE,
                                        []() -> RoomManager* { return MiniGameManager::instance(); });
    ConnectSeams();
    RegisterMemoScripts();
}

}  // namespace veyra::game
