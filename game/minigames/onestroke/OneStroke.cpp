/*
 * Moves the player through the numbered levels, with `_stageName` and the saved count as the
 * shared state. Starting either opens the level select or goes straight to the next uncleared
 * level, and the level key plus `_stageName` picks the stage to build. A finished stage calls
 * `ClearAnimation`, which saves first and then returns to the select, fades to the next level or
 * closes the game. Level changes after the start go through `Restart`, so `_stageName` must be set
 * before it is called.
 */
#include "game/minigames/onestroke/OneStroke.h"

#include <algorithm>
#include <charconv>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/DataManager.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"

namespace veyra::game {
namespace {

constexpr const char* kClearClip = "SFX_UI_Appear_2";

}  // namespace

void OneStroke::Reflect(FieldVisitor& f) {
    MiniGame::Reflect(f);
    f.Field(VEYRA_FIELD(_stageButtonList));
}

int OneStroke::GetClearCount() { return SavedCount(kSaveKey); }

void OneStroke::SetClearCount(int stageNumber) { RaiseSavedCount(kSaveKey, stageNumber); }

int OneStroke::RoomStartLevel() { return NextRoomLevel(GetClearCount(), kLastLevel); }

void OneStroke::OnStarted() {
    TuorialCondition = ConditionType::TutorialOneStroke;
    MiniGame::OnStarted();
    LabelTutorialPages(SentenceManager::SentenceType::OneStroke1);
    Load();
    if (_isEscape) {
        LoadStageSelect();
        if (_stageSelect) _stageSelect->SetActive(true);
    } else {
        _stageName = std::to_string(RoomStartLevel());
        LoadLevel();
    }
    init = true;
}

void OneStroke::LoadLevel() { CreateStageAndSetup(kLevelKey + _stageName); }

void OneStroke::ReloadLevel() {
    if (_stage) Destroy(_stage.Get());
    _stage.Reset();
    LoadLevel();
}

void OneStroke::Restart() {
    // The reload runs later, during the fade, so it holds a checked reference in case the game is
    // destroyed first.
    Ref<OneStroke> self(this);
    auto reload = [self] {
        if (self) self->ReloadLevel();
    };
    if (GameController* controller = GameController::instance()) controller->BlackFadeInOut(reload, 2.0f);
}

void OneStroke::ClearAnimation() {
    // Saved before the count is read below: clearing "2" with 1 saved raises it to 2, which is
    // under 3, so the next name is "3".
    SetClearCount(LevelNumber(_stageName));
    Common::TouchBlockWithTime(1.0f);
    SoundManager* sound = SoundManager::instance();
    if (_isEscape) {
        if (sound) sound->PlaySe(kClearClip, 1.0f);
        After(1.0f, [this] {
            LoadStageSelect();
            if (_stageSelect) _stageSelect->SetActive(true);
        });
        return;
    }
    if (GetClearCount() >= kLastLevel) {
        if (sound) sound->PlaySe(kClearClip, 1.0f);
        CloseLayer();
        return;
    }
    After(0.5f, [this] {
        _stageName = std::to_string(GetClearCount() + 1);
        Restart();
    });
}

void OneStroke::CloseLayer() {
    if (GameController* controller = GameController::instance()) controller->HiddenButtons(16.0f);
    Common::TouchBlockWithTime(16.0f);
    // Captures nothing from this object, so the closing fade does not depend on it. The 16 s touch
    // block spans the 1 s wait and the 2 s fade.
    Tween::DelayedCall(1.0f, [] {
        GameController* controller = GameController::instance();
        if (!controller) return;
        controller->BlackFadeInOut(
            [] {
                if (ConditionManager* conditions = ConditionManager::instance())
                    conditions->ComplateCondition(ConditionType::ClearOneStroke);
            },
            2.0f);
    }).SetUpdate(true);
}

void OneStroke::Incentive() {
    if (ClearFlg) {
        // With the count already at the last level, `ClearAnimation` takes its closing branch in
        // room mode, whichever level is on the board.
        SetClearCount(kLastLevel);
        ClearAnimation();
        return;
    }
    SpendHintButton();
}

void OneStroke::LoadStageSelect() {
    Ref<OneStroke> self(this);
    FillColouredStageSelect(_stageButtonList, GetClearCount(), [self](GameObject* button) {
        if (self) self->PushStageButton(button);
    });
}

void OneStroke::OnScreenChanged(int currentPage) {
    for (size_t i = 0; i < PageButtons.size(); ++i)
        if (Image* marker = PageButtons[i].Get())
            marker->color = static_cast<int>(i) == currentPage ? kClearedColor : kGrey;
}

void OneStroke::PushStageButton(GameObject* button) {
    // The button's object name serves as the level number, both for the load key and for the count
    // saved on clearing.
    _stageName = button->name;
    Restart();
    After(1.1f, [this] {
        if (_stageSelect) _stageSelect->SetActive(false);
    });
}

}  // namespace veyra::game
