#pragma once
/// The blackboard-eraser cleaner of wall 2: the socket the cable plugs into, the switch, and
/// the cleaner itself with a small door (the folded paper) and a safe (the key) behind the
/// rotary lock `SafeInput2`. The switched-on cleaner turns the dirty eraser into a clean one
/// in eight seconds.

#include "engine/core/GameObject.h"
#include "game/locks/LockContainer.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {

/// The socket: the cable used on it plugs in.
class Concent2 : public GameSprite {
    VEYRA_COMPONENT(Concent2)
public:
    static constexpr float kPlugSeconds = 1.0f;

    Ref<GameObject> touch, connect;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override;
    void Mix() override;

protected:
    void OnStarted() override;
};

/// The cleaner's switch (manager field `CleanerButton2`): stays on once the cable is in,
/// springs back off a second later while it is not.
class ClearButton2 : public GameSprite {
    VEYRA_COMPONENT(ClearButton2)
public:
    static constexpr float kSpringBack = 1.0f;
    static constexpr float kCleanerVolume = 0.3f;

    Ref<GameObject> touch, obj;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    void Press();

protected:
    void OnStarted() override;
};

/// The cleaner.
///
/// The cleaning, from the use, as delayed calls that belong to no view (the 8 s block keeps
/// the player here): 0 s `action` fades in and the motor sound is queued for 1 s; 2 s the
/// eraser sound and the shake (8 runs of x to 80 and to -30, 0.2 s each); 6 s `action`
/// fades out; 7.5 s the dirty eraser becomes the clean one. Nothing is saved before 7.5 s.
class CleanerView2 : public GameSprite, public LockContainer {
    VEYRA_COMPONENT(CleanerView2)
public:
    static constexpr float kCleaning = 8.0f;
    static constexpr float kShakeAt = 2.0f;
    static constexpr float kShakeStep = 0.2f;
    static constexpr int kShakeRuns = 8;
    static constexpr float kShakeRight = 80.0f;
    static constexpr float kShakeLeft = -30.0f;
    static constexpr float kFadeOutAt = 6.0f;
    static constexpr float kChangeAt = 7.5f;
    static constexpr float kOpenDelay = 1.0f;

    Ref<GameObject> cleaner, action, concent, connect, touch, open, item, touch2, open2, item2;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override;
    /// The cleaning.
    void Mix() override;
    /// The small door.
    void Open();
    /// The safe.
    void Open2();
    /// The safe lock's hand-over: `Open2` 1 s later.
    void OpenAction(int which = 0) override;

protected:
    void OnStarted() override;
};

}  // namespace veyra::game
