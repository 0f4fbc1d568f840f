#pragma once
/// The water pipe game: pipe tiles on a square grid, each tap a quarter turn clockwise; a
/// level is cleared when every pipe is joined into one leak-free network that starts at the
/// top-left cell. The tiles start in a random orientation.
///
/// Menu mode opens on the level select; a clear returns to it after 1 s. Room mode opens on
/// the level after the saved count; the clear that brings the count to 1 completes
/// `ClearWaterPiepGame1` and goes on to level 2.

#include <string>
#include <vector>

#include "game/minigames/MiniGame.h"

namespace veyra::game {

class Pipe;

class WaterPipeGame : public MiniGame {
    VEYRA_COMPONENT(WaterPipeGame)
public:
    static constexpr const char* kSaveKey = "WaterPipeGame";
    static constexpr const char* kLevelKey = "WaterPipeGame";
    static constexpr int kLastLevel = 4;
    static constexpr Color kClearedColor = kStageClearedColor;

    /// The tiles, [x][y] with x the column from the left and y the row from the top.
    std::vector<std::vector<Ref<Pipe>>> pipes;
    std::vector<Ref<GameObject>> _stageButtonList;
    /// The result of the last connection search.
    bool connect = false;

    static int GetClearCount();
    /// Raises the saved count to `stageNumber` and saves; never lowers it.
    static void SetClearCount(int stageNumber);
    /// The level room mode opens on: one after the saved count, never past the last level.
    static int RoomStartLevel();
    /// The grid side of the current level.
    int Size() const { return static_cast<int>(pipes.size()); }

    void OnStarted() override;
    void Setup() override;
    void Restart() override;
    void Incentive() override;

    /// The win test, run when a turn ends: on a solved network, `ClearAnimation`.
    bool CheckConnections();
    bool IsCorrect() const;
    void ClearAnimation();
    void CloseLayer();
    void LoadStageSelect();
    void PushStageButton(GameObject* button);

    void Reflect(FieldVisitor& f) override;

private:
    void LoadLevel();
};

}  // namespace veyra::game
