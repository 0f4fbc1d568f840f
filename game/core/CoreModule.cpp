// Every component of game/core/, one line each. A new component of this folder adds its
// line here and nowhere else.
#include "game/core/CoreModule.h"

#include "engine/core/Registry.h"
#include "engine/ui/EventSystem.h"
#include "game/core/ActionManager.h"
#include "game/core/AlartSprite.h"
#include "game/core/BlinkAction.h"
#include "game/core/BonusManager.h"
#include "game/core/ButtonPushu.h"
#include "game/core/CanvasManager.h"
#include "game/core/CircularMotionAndBlink.h"
#include "game/core/ClearManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/CreditManager.h"
#include "game/core/CsvData.h"
#include "game/core/CsvManager.h"
#include "game/core/FadeManager.h"
#include "game/core/GameClear.h"
#include "game/core/GameController.h"
#include "game/core/HelloRoom.h"
#include "game/core/HintManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemSeams.h"
#include "game/core/LineAt.h"
#include "game/core/LoadingManager.h"
#include "game/core/LocalPushTest.h"
#include "game/core/MoveLocalY.h"
#include "game/core/PhysicsShapeRaycastFilter.h"
#include "game/core/PinchScalingManager.h"
#include "game/core/PlaceholderScene.h"
#include "game/core/Preload.h"
#include "game/core/SentenceManager.h"
#include "game/core/SlowTextDisplay.h"
#include "game/core/SoundManager.h"
#include "game/core/TitleManager.h"

namespace veyra::game {

void RegisterCoreComponents() {
    // The persistent managers of "TitleScene".
    ComponentRegistry::Register<ConditionManager>();
    ComponentRegistry::Register<ItemManager>();
    ComponentRegistry::Register<BonusManager>();
    ComponentRegistry::Register<HintManager>();
    ComponentRegistry::Register<SoundManager>();
    ComponentRegistry::Register<ActionManager>();
    // Text tables, language and the controller.
    ComponentRegistry::Register<Common>();
    ComponentRegistry::Register<CsvData>();
    ComponentRegistry::Register<CsvManager>();
    ComponentRegistry::Register<SentenceManager>();
    ComponentRegistry::Register<GameController>();
    ComponentRegistry::Register<CanvasManager>();
    // The scene fader, the busy overlay, the yes/no dialog, the placeholder scenes.
    ComponentRegistry::Register<FadeManager>();
    ComponentRegistry::Register<LoadingManager>();
    ComponentRegistry::Register<AlartSprite>();
    ComponentRegistry::Register<PlaceholderScene>();
    // Interface widgets that scenes and templates attach.
    ComponentRegistry::Register<ButtonPushu>();
    ComponentRegistry::Register<MoveLocalY>();
    ComponentRegistry::Register<BlinkAction>();
    ComponentRegistry::Register<CircularMotionAndBlink>();
    ComponentRegistry::Register<PhysicsShapeRaycastFilter>();
    ComponentRegistry::Register<PinchScalingManager>();
    ComponentRegistry::Register<Preload>();
    ComponentRegistry::Register<SlowTextDisplay>();
    // Title, clear and credits.
    ComponentRegistry::Register<TitleManager>();
    ComponentRegistry::Register<ClearManager>();
    ComponentRegistry::Register<GameClear>();
    ComponentRegistry::Register<LineAt>();
    ComponentRegistry::Register<CreditManager>();
    // The next-day notification and the follow invitation.
    ComponentRegistry::Register<LocalPushTest>();
    // The worked example room.
    ComponentRegistry::Register<HelloView>();
    ComponentRegistry::Register<HelloHotspot>();
    ComponentRegistry::Register<HelloPickup>();
    ComponentRegistry::Register<HelloDropTarget>();
    ComponentRegistry::Register<HelloItemIcon>();

    // The hint buttons' reward: the current hint, or its answer.
    GameController::showNextHint = &HintManager::ShowNextHint;

    ItemSeams& seams = GetItemSeams();
    seams.touchBlock = &Common::TouchBlockWithTime;
    // A pick-up's tap counts even while the fader fades (unlike Common::AddEventTrigger).
    seams.addTapHandler = [](GameObject* object, std::function<void()> onTap) {
        if (!object) return;
        object->AddComponent<EventTrigger>()->AddListener(PointerEventType::PointerClick,
                                                          [onTap = std::move(onTap)](PointerEventData&) {
                                                              if (onTap) onTap();
                                                          });
    };
}

}  // namespace veyra::game
