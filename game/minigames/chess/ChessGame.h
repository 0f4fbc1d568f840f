#pragma once
/// The chess-piece swap game: twelve cells in three rows of four, pieces in three colours.
/// A tapped piece shows the empty cells it can reach through empty cells along the board's
/// links; a tap on one moves it there. The goal: the green and the red pieces swapped
/// between the first and the last row (white pieces keep to the middle row).
///
/// Each cell's tag tells what stands on it: "0" empty, "1" green, "2" white, "3" red, and a
/// piece's name ends in the number of its cell. The hint loads an easier layout.

#include <string>
#include <vector>

#include "game/minigames/MiniGame.h"

namespace veyra::game {

class ChessGame : public MiniGame {
    VEYRA_COMPONENT(ChessGame)
public:
    static constexpr const char* kSaveKey = "ChessGame";
    static constexpr const char* kFirstLayout = "ChessGame1";
    static constexpr const char* kHintLayout = "ChessGame2";
    static constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr float kSelectedScale = 1.5f;

    std::vector<Ref<GameObject>> _stageButtonList;
    Ref<GameObject> _currentTouchObject;
    /// The 12 cells, index = cell number - 1.
    std::vector<Ref<GameObject>> _touchList;
    Ref<GameObject> _target;
    Ref<GameObject> _onTouch;

    static int GetClearCount();
    static void SetClearCount(int stageNumber);
    /// The tag a piece of colour `c` gives its cell ("1", "2", "3"), or "" for another colour.
    static std::string TagOf(const Color& c);

    void OnStarted() override;
    void Setup() override;
    void Restart() override;
    void Incentive() override;

    void SelectPiece(GameObject* piece);
    void MovePiece(GameObject* cell);
    /// Shows, in the selected piece's colour, every empty cell linked to `touch` through empty cells.
    void LightupMovePos(GameObject* touch);
    bool IsCorrect() const;
    void ClearAnimation();
    void CloseLayer();
    void GameOver();
    void LoadStageSelect();
    void PushStageButton(GameObject* button);

    void Reflect(FieldVisitor& f) override;

private:
    void LoadLayout(const std::string& key);
    void HideCells();
    static int CellNumberOf(const GameObject* piece);
};

}  // namespace veyra::game
