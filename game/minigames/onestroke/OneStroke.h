#pragma once
/// The one-stroke game: a figure of dots and edges traced in one continuous stroke. The
/// finger starts on any dot and is dragged from dot to joined dot; each edge is traced once,
/// and the level is cleared when every edge has been traced. A stroke that runs into a dead
/// end can only be undone by restarting the level.
///
/// Room mode plays levels 1 to 3 in turn, starting after the saved count; after the third a
/// black fade completes `ClearOneStroke` and the view stays open. Menu mode opens on the
/// level select; a clear returns to it.

#include <string>
#include <vector>

#include "game/minigames/MiniGame.h"

namespace veyra::game {

class OneStroke : public MiniGame {
    VEYRA_COMPONENT(OneStroke)
public:
    static constexpr const char* kSaveKey = "OneStroke";
    static constexpr const char* kLevelKey = "OneStroke";
    static constexpr int kLastLevel = 3;
    static constexpr Color kClearedColor = kStageClearedColor;

    std::vector<Ref<GameObject>> _stageButtonList;

    /// The saved count: the highest level cleared (0 when absent).
    static int GetClearCount();
    /// Raises the saved count to `stageNumber` and saves; never lowers it.
    static void SetClearCount(int stageNumber);
    /// The level room mode starts on: one after the saved count, never past the last level.
    static int RoomStartLevel();

    void OnStarted() override;
    /// Reloads the current level behind a 2 s black fade; the hint button keeps its state.
    void Restart() override;
    void Incentive() override;

    void ClearAnimation();
    void CloseLayer();
    void LoadStageSelect();
    /// The page marker at `currentPage` turns blue, the others grey.
    void OnScreenChanged(int currentPage);
    void PushStageButton(GameObject* button);
    /// Destroys the current level (if any) and loads `_stageName` again.
    void ReloadLevel();

    void Reflect(FieldVisitor& f) override;

private:
    void LoadLevel();
};

}  // namespace veyra::game
