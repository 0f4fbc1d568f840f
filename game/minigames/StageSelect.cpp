/*
 * Turns a tap on a menu button into a game view on the stack. OnCreated writes the labels,
 * OnStarted binds the taps, and PushButton asks the MiniGameManager for the view that belongs to
 * the button's index. The index in buttonList is what ties label, tap and game together, so all
 * three follow the order of that list.
 */
#include "game/minigames/StageSelect.h"

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/core/Common.h"
#include "game/core/GameController.h"
#include "game/core/SentenceManager.h"
#include "game/minigames/MiniGame.h"
#include "game/rooms/MiniGameManager.h"

namespace veyra::game {

void StageSelect::OnCreated() {
    SentenceManager* sentences = SentenceManager::instance();
    for (int i = 0; i < static_cast<int>(buttonList.size()); ++i) {
        GameObject* button = buttonList[i].Get();
        Text* label = button ? button->GetComponentInChildren<Text>(true) : nullptr;
        if (!label || !sentences) continue;
        // Button 2, for example, takes sentence 104 + 2 = 106.
        label->text = sentences->GetSentence(static_cast<SentenceManager::SentenceType>(kFirstLabel + i));
        sentences->ChangeFont(label->gameObject(), MiniGame::kButtonFont);
    }
}

void StageSelect::OnStarted() {
    Ref<StageSelect> self(this);
    for (int i = 0; i < kButtons && i < static_cast<int>(buttonList.size()); ++i)
        Common::AddEventTrigger(buttonList[i].Get(), [self, i] {
            if (self) self->PushButton(i);
        });
    init = true;
    Load();
}

void StageSelect::PushButton(int index) {
    MiniGameManager* manager = MiniGameManager::instance();
    Ref<GameObject> view = manager ? manager->GameView(index) : nullptr;
    if (!view) {
        Log("StageSelect: game " + std::to_string(index) + " is not part of the game yet");
        return;
    }
    // Looks the manager up again and checks the view, because the fade may run this after either
    // has gone.
    auto push = [view] {
        if (MiniGameManager* m = MiniGameManager::instance(); m && view) m->ShowSprite(view.Get());
    };
    if (GameController* controller = GameController::instance())
        controller->BlackFadeInOut(push, kFadeSeconds);
    else
        push();
}

}  // namespace veyra::game
