/*
 * Runs the water pipe game from choosing a level to handling its clear. LoadLevel builds the stage
 * named by _stageName, and Setup collects its tiles into pipes and makes taps rotate them.
 * CheckConnections copies the tiles' present openings into a PipeGrid and, if the network holds,
 * ClearAnimation saves the progress and leads back to the level select or on through CloseLayer.
 * _stageName must be set before any load, and delayed callbacks hold a Ref to the game because it
 * may be gone when they run.
 */
#include "game/minigames/pipes/WaterPipeGame.h"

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
#include "game/minigames/pipes/Pipe.h"
#include "game/minigames/pipes/PipeLevel.h"

namespace veyra::game {
void WaterPipeGame::Reflect(FieldVisitor& f) {
    MiniGame::Reflect(f);
    f.Field(VEYRA_FIELD(_stageButtonList));
}

int WaterPipeGame::GetClearCount() { return SavedCount(kSaveKey); }

void WaterPipeGame::SetClearCount(int stageNumber) { RaiseSavedCount(kSaveKey, stageNumber); }

int WaterPipeGame::RoomStartLevel() { return NextRoomLevel(GetClearCount(), kLastLevel); }

void WaterPipeGame::OnStarted() {
    TuorialCondition = ConditionType::TutorialWaterPipeGame;
    MiniGame::OnStarted();
    LabelTutorialPages(SentenceManager::SentenceType::WaterPipeGame1);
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

void WaterPipeGame::LoadLevel() { CreateStageAndSetup(kLevelKey + _stageName); }

void WaterPipeGame::Setup() {
    MiniGame::Setup();
    // Cleared before the early return, so without a stage Size() is 0 and no tiles of an earlier
    // level remain.
    pipes.clear();
    GameObject* stage = _stage.Get();
    if (!stage) return;
    const int n = PipeLevel::SizeFor(LevelNumber(_stageName));
    pipes.assign(static_cast<size_t>(n), std::vector<Ref<Pipe>>(static_cast<size_t>(n)));
    Ref<WaterPipeGame> self(this);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            GameObject* tile = stage->FindChild(std::to_string(y * n + x + 1));
            Pipe* pipe = tile ? tile->GetComponent<Pipe>() : nullptr;
            // A missing tile leaves an empty Ref in its place, which IsCorrect reads as an empty
            // cell.
            if (!pipe) continue;
            pipe->waterPipeGame = self;
            pipes[x][y] = pipe;
            Common::AddEventTrigger(tile, [p = Ref<Pipe>(pipe)] {
                if (p) p->Rotate();
            });
        }
}

bool WaterPipeGame::IsCorrect() const {
    PipeGrid grid;
    grid.n = Size();
    // Rows go in the outer loop because PipeGrid stores cells at y * n + x while pipes is indexed
    // [x][y]. Swapping the loops would mirror the board across its diagonal.
    for (int y = 0; y < grid.n; ++y)
        for (int x = 0; x < grid.n; ++x) {
            PipeGrid::Cell cell;
            if (const Pipe* p = pipes[x][y].Get()) {
                cell.open = p->connections;
                cell.end = p->turnBackPoint;
            }
            grid.cells.push_back(cell);
        }
    return grid.Connected();
}

bool WaterPipeGame::CheckConnections() {
    connect = IsCorrect();
    if (connect) ClearAnimation();
    return connect;
}

void WaterPipeGame::ClearAnimation() {
    // Saved before anything else, since both LoadStageSelect and the callback in CloseLayer read
    // the saved count.
    SetClearCount(LevelNumber(_stageName));
    if (_isEscape) {
        if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::REMOCOM_ON, 0.5f);
        // Blocks touches for the same second that passes before the level select returns, so the
        // solved tiles cannot be turned meanwhile.
        Common::TouchBlockWithTime(1.0f);
        After(1.0f, [this] {
            LoadStageSelect();
            if (_stageSelect) _stageSelect->SetActive(true);
        });
        return;
    }
    Common::TouchBlockWithTime(12.0f);
    if (GameController* controller = GameController::instance()) controller->HiddenButtons(12.0f);
    CloseLayer();
}

void WaterPipeGame::CloseLayer() {
    Ref<WaterPipeGame> self(this);
    Tween::DelayedCall(1.0f, [self] {
        GameController* controller = GameController::instance();
        if (!controller || !self) return;
        controller->BlackFadeInOut(
            [self] {
                if (!self || GetClearCount() != 1) return;  // only the first clear goes on to level 2
                if (ConditionManager* conditions = ConditionManager::instance())
                    conditions->ComplateCondition(ConditionType::ClearWaterPiepGame1);
                // The old stage and its tile references go before _stageName changes and the next
                // level is loaded.
                if (self->_stage) Destroy(self->_stage.Get());
                self->_stage.Reset();
                self->pipes.clear();
                self->_stageName = "2";
                self->LoadLevel();
            },
            2.0f);
    }).SetUpdate(true);
}

void WaterPipeGame::Incentive() {
    if (ClearFlg) {
        ClearAnimation();
        return;
    }
    // Checked before SpendHintButton, so a hint is not used up when there is nothing to restore.
    if (!_stage || pipes.empty()) return;  // no level on the board: nothing to hint at
    SpendHintButton();
    // For a 5 x 5 board half is 12 and cells 1 to 13 are restored; for 6 x 6 it is 18 and cells 1
    // to 19 are.
    const int n = Size(), half = n * n / 2;
    for (int k = 0; k <= half && k < n * n; ++k)  // cells 1 to half + 1, empty ones counted
        if (Pipe* p = pipes[k % n][k / n].Get(); p && p->HasOpenings()) p->Restore();
}

void WaterPipeGame::Restart() {
    MiniGame::Restart();
    Ref<WaterPipeGame> self(this);
    // Rebuilds the level that _stageName holds when this runs, not when Restart was called. It
    // runs through the fade, or at once when there is no controller.
    auto reload = [self] {
        if (!self) return;
        if (self->_stage) Destroy(self->_stage.Get());
        self->_stage.Reset();
        self->pipes.clear();
        self->LoadLevel();
    };
    if (GameController* controller = GameController::instance())
        controller->BlackFadeInOut(reload, 2.0f);
    else
        reload();
}

void WaterPipeGame::LoadStageSelect() {
    Ref<WaterPipeGame> self(this);
    FillColouredStageSelect(_stageButtonList, GetClearCount(), [self](GameObject* button) {
        if (self) self->PushStageButton(button);
    });
}

void WaterPipeGame::PushStageButton(GameObject* button) {
    // The button's object name is the bare level number, which LoadLevel appends to kLevelKey. It
    // must be stored before Restart, which may reload immediately.
    _stageName = button->name;
    Restart();
    After(1.1f, [this] {
        if (_stageSelect) _stageSelect->SetActive(false);
    });
}

}  // namespace veyra::game
