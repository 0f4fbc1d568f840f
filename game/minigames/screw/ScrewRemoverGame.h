#pragma once
/// The screw game: plates held to a board by bolts. A tap lifts a bolt, a tap on a free
/// hole moves it there; a plate with no bolt left through its hinges drops away under
/// gravity, and the level is cleared once every plate has fallen off the board.
///
/// Room mode plays levels 1 to 3 in turn, starting after the saved count; after the third
/// the room's flag `ClearScrewRemoverGame` is completed and the game's two views close.
/// Menu mode opens on the level select; a clear returns to it.
///
/// Distances between bolts, holes and hinges are in physics units of the level's world
/// (130 reference units each, see PhysicsWorld2D.h): 0.2 of them is 26 reference units.

#include <string>
#include <vector>

#include "game/minigames/MiniGame.h"

namespace veyra::game {

class HoleStatus;

class ScrewRemoverGame : public MiniGame {
    VEYRA_COMPONENT(ScrewRemoverGame)
public:
    static constexpr const char* kSaveKey = "ScrewRemoverGame";
    static constexpr const char* kLevelKey = "ScrewRemoverGame";
    static constexpr int kLastLevel = 3;
    /// How near (physics units) a bolt, a hole and a hinge must be to count as one place.
    static constexpr float kSamePlace = 0.2f;
    static constexpr Color kClearedColor = kStageClearedColor;

    std::vector<Ref<GameObject>> plateList;
    std::vector<Ref<GameObject>> boltList;
    std::vector<Ref<GameObject>> holeList;
    Ref<GameObject> currentBolt;
    Ref<GameObject> currentHole;
    Ref<GameObject> hintHole;
    std::vector<Ref<GameObject>> _stageButtonList;

    /// The saved count: the highest level cleared (0 when absent).
    static int GetClearCount();
    /// Raises the saved count to `stageNumber` and saves; never lowers it.
    static void SetClearCount(int stageNumber);
    /// The level room mode starts on: one after the saved count, never past the last level.
    static int RoomStartLevel();

    void OnStarted() override;
    void Setup() override;
    void Restart() override;
    void Incentive() override;

    void TouchBolt(GameObject* bolt);
    void TouchHole(GameObject* hole);
    void Cancel();
    /// Every plate of the level has fallen (is switched off); false with no plates.
    bool IsCorrect() const;
    void ClearAnimation();
    void CloseLayer();
    void LoadStageSelect();
    void PushStageButton(GameObject* button);

    void Update() override;
    void Reflect(FieldVisitor& f) override;

private:
    /// The position of `o` in physics units of the current level's world.
    glm::vec2 PlaceOf(const GameObject* o) const;
    GameObject* HoleAt(const GameObject* bolt) const;
    void LoadLevel();
};

}  // namespace veyra::game
