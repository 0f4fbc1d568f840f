#pragma once
/// The token slide game: seven points joined by nine links, six tokens, one point free. A
/// tap on a token's point slides it along a link into the free point; the level is cleared
/// once every token has been moved onto its own target.
///
/// The level is "SlideGame1", or "SlideGame2" (a layout nearer the end) after the hint. Menu
/// mode asks after a clear whether to leave for another game; no plays the first layout
/// again. Room mode only plays the clear's sound.

#include <string>
#include <vector>

#include "game/minigames/MiniGame.h"

namespace veyra::game {

/// On each token of a level: the point it must reach.
class SlideToken : public Component {
    VEYRA_COMPONENT(SlideToken)
public:
    Ref<GameObject> _target;
    void Reflect(FieldVisitor& f) override { f.Field(VEYRA_FIELD(_target)); }
};

class SlideGame : public MiniGame {
    VEYRA_COMPONENT(SlideGame)
public:
    static constexpr const char* kSaveKey = "SlideGame";
    static constexpr const char* kFirstLayout = "SlideGame1";
    static constexpr const char* kHintLayout = "SlideGame2";
    static constexpr float kMoveSeconds = 0.3f;
    /// A token on its target: looks white, tells the win test it is home.
    static constexpr Color kOnTarget{0.99f, 1.0f, 1.0f, 1.0f};
    static constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

    std::vector<Ref<GameObject>> _stageButtonList;
    /// The tokens: entry k - 1 is "circle" + k.
    std::vector<Ref<GameObject>> circleList;
    /// The points: entry k - 1 is "touch" + k; a point is occupied exactly when it takes taps.
    std::vector<Ref<GameObject>> touchList;

    static int GetClearCount();
    /// Raises the saved count to `stageNumber` and saves; never lowers it.
    static void SetClearCount(int stageNumber);

    void OnStarted() override;
    void Setup() override;
    void Restart() override;
    void Incentive() override;

    /// Slides the token on `point` into its free neighbour, if it has one.
    void TouchPoint(GameObject* point);
    /// The first neighbour of `point`, in the links' order, that is free; null when none.
    GameObject* GetPoint(GameObject* point) const;
    /// The token standing on `point` (within 10 units on both axes); null when none.
    GameObject* GetCircle(GameObject* point) const;
    /// Marks `circle` by whether it stands on its target, then runs the win test.
    void AddColor(GameObject* circle);
    /// No token is plain white: each has been moved onto its target. False with no tokens.
    bool IsCorrect() const;
    void ClearAnimation();
    /// The end-of-game dialog: yes leaves for the menu, no plays the first layout again.
    void ShowAlert();
    void CloseLayer() {}
    void LoadStageSelect() {}
    void PushStageButton(GameObject*) {}

    void Reflect(FieldVisitor& f) override;

private:
    static bool Occupied(const GameObject* point);
    static void SetOccupied(GameObject* point, bool occupied);
    int IndexOf(const GameObject* point) const;
    void LoadLayout();
};

}  // namespace veyra::game
