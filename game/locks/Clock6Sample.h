#pragma once
/// A clock-face lock panel of "GameScene2" that scene data may place: the player drags the
/// clock's two hands (`_long`, `_short`) about their pivot, the clock's centre; on release
/// a hand snaps to the nearest of the twelve 30-degree positions (15 degrees past one
/// snaps forward) with a click, and when both hands then stand at their stored positions
/// the clock shakes and rings for 2 s, a rooster crows at 3 s and the panel closes through
/// `GameManager2`. It sets no flag and keeps no solved state: the hands stay where they
/// are, and every release is judged again. The stored readings are the answer file's entry
/// "Templates/locks/Clock6Sample": the short hand's, then the long hand's.
///
/// A hand's reading is its clockwise angle from twelve o'clock in degrees, 30 to 360:
/// three o'clock reads 90, twelve o'clock 360.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {

class Clock6Sample : public GameSprite {
    VEYRA_COMPONENT(Clock6Sample)
public:
    static constexpr float kStep = 30.0f;
    static constexpr float kBlock = 4.0f;
    static constexpr int kSwings = 10;
    static constexpr float kSwingHalf = 0.1f;
    static constexpr float kSwingX = 2.0f;
    static constexpr float kCloseAt = 3.0f;

    Ref<GameObject> _long, _short;

    /// The stored readings: short hand, long hand (from the answer file).
    std::vector<int> _correctList;

    Clock6Sample();
    void Reflect(FieldVisitor& f) override;
    bool CanMix() override { return false; }

    /// The hand's clockwise angle from twelve o'clock, in (0, 360].
    static float Reading(const GameObject* hand);
    /// Where a hand at `degrees` (0 to 360) snaps to.
    static float Snap(float degrees);
    /// Both hands read their stored readings; else logs the first that does not.
    bool IsCorrect() const;
    /// The success: shake, bells, rooster, close.
    void Action();

protected:
    void OnStarted() override;

private:
    struct Grip {
        float firstRotation = 0.0f;
        float firstTouchAngle = 0.0f;
    };
    void SetupNeedle(GameObject* needle, Grip& grip);
    /// The finger's angle about the hand's pivot: 0 straight down, counter-clockwise.
    static float FingerAngle(const GameObject* hand, const PointerEventData& data);
    void Release(GameObject* hand);

    Grip long_, short_;
};

}  // namespace veyra::game
