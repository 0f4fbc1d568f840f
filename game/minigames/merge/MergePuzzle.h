#pragma once
/// The merge puzzle: numbered blocks stacked in six columns. A gauge fills every
/// `gageTimer` seconds; when it is full the whole stack rises one row and a new row of
/// blocks comes in from below. Dragging a block to another column drops it on that column,
/// or onto a block with the same number; two equal blocks that meet become one block with
/// the number plus one, the blocks above a gap fall, and a fallen or merged block that
/// meets its equal merges again. Making a 10 clears the game; a rise that puts a block on
/// the top row (y 400) ends it.
///
/// Board (local units of the level): columns at x = -255 .. 255, 102 apart; rows 100
/// apart from y = -350 (the bottom row). The single level is the template "MergePuzzle1",
/// new blocks are copies of "SlidePiece". New numbers come from the shared seeded random
/// source, from 1 to `maxIndex` - 1.
///
/// The saved integer "MergePuzzle" is the highest block number reached at a clear.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "game/minigames/MiniGame.h"

namespace veyra::game {

class SlidePiece;

class MergePuzzle : public MiniGame {
    VEYRA_COMPONENT(MergePuzzle)
public:
    static constexpr const char* kSaveKey = "MergePuzzle";
    static constexpr const char* kLevelKey = "MergePuzzle1";
    static constexpr const char* kPieceKey = "SlidePiece";
    static constexpr int kColumns = 6;
    static constexpr float kColumnX[kColumns] = {-255.0f, -153.0f, -51.0f, 51.0f, 153.0f, 255.0f};
    static constexpr float kRowHeight = 100.0f;
    static constexpr float kBottomY = -350.0f;
    static constexpr float kTopY = 400.0f;
    static constexpr int kGoal = 10;
    static constexpr float kHintSeconds = 30.0f;
    static constexpr Color kClearedColor{1.0f, 0.5f, 0.5f, 1.0f};

    bool gameOverFlg = false;
    /// One more than the highest number a new block may get.
    int32_t maxIndex = 5;
    /// Seconds for the gauge to fill.
    float gageTimer = 10.0f;
    /// Seconds the gauge has been filling.
    float gageTime = 0.0f;
    int32_t createCount = 12;
    Ref<GameObject> gage;
    Ref<GameObject> baseGage;
    std::vector<Ref<GameObject>> _stageButtonList;

    /// The saved count: the highest block number at a clear (0 when absent).
    static int GetClearCount();
    /// Raises the saved count to `n` and saves; never lowers it.
    static void SetClearCount(int n);

    void OnStarted() override;
    void Load() override;
    void Close() override;
    void Setup() override;
    void Restart() override;
    void Incentive() override;

    /// Starts the gauge again from empty (nothing when the game is lost).
    void StartBar();
    /// Raises every block one row and brings in a new bottom row; a block on the top row
    /// then ends the game.
    void CreateBlocks();
    void GameOver();
    void ClearAnimation();
    void LoadStageSelect();
    void PushStageButton(GameObject* button);

    /// Lifts `piece` (a press on it); false when it cannot be lifted.
    bool PressPiece(GameObject* piece);
    /// Releases the lifted block over the level-local point `at`: on the block there with
    /// the same number, or else on top of the nearest column; back home when that is its
    /// own column or a full one.
    void ReleasePiece(GameObject* piece, glm::vec2 at);

    /// The numbered (non-fixed) blocks now on the board.
    std::vector<GameObject*> Pieces() const;
    /// Nearest column of a local x (the first of equal distances).
    static int ColumnOf(float x);
    static int RowOf(float y);
    static glm::vec2 Cell(int column, int row) { return {kColumnX[column], kBottomY + kRowHeight * row}; }

    void Update() override;
    void Reflect(FieldVisitor& f) override;

private:
    GameObject* PieceAt(int column, int row) const;
    int Height(int column) const;
    void Place(GameObject* piece, int column, int row);
    void Merge(GameObject* into, GameObject* from);
    /// Lets blocks fall into gaps and merges blocks that meet their equal, from `moved`.
    void Settle(std::vector<GameObject*> moved);
    GameObject* NewPiece(int column, int row);
    void LoadLevel();
    bool TutorialShown() const;
    void BindPiece(GameObject* piece);
    Ref<GameObject> lifted_;
    glm::ivec2 liftedHome_{0, 0};  ///< column, row
    bool cleared_ = false;
    std::vector<Ref<GameObject>> boundStageButtons_;
};

}  // namespace veyra::game
