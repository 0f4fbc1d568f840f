#pragma once
/// Wall 3's TV with its disc tray and the jellyfish it brings, and the exit: the door, its
/// keyhole and the ending.

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "game/rooms/GameSprite.h"

namespace veyra {
class VideoPlayer;
}

namespace veyra::game {

/// The TV. `StartAction` runs the TV sequence: the lit screen opens from a flat line, then a
/// black fade brings the jellyfish onto the four walls and closes the TV view.
class Display3 : public GameSprite {
    VEYRA_COMPONENT(Display3)
public:
    static constexpr float kFlatAt = 0.1f;
    static constexpr float kOpenAt = 3.0f;
    static constexpr float kOpenSeconds = 0.2f;
    static constexpr float kFadeAt = 6.0f;
    static constexpr float kFadeSeconds = 2.0f;

    Ref<GameObject> touch, open, disc, tv_on;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    /// Starts the TV sequence on this view (the caller switches the view on first).
    void StartAction();

protected:
    void OnStarted() override;

private:
    Routine TvSequence();
};

/// The exit door: the keyhole until the key is used, then a tap opens the door and a tap on
/// the open door leaves the room.
///
/// The ending runs once per scene load; from its tap until "ClearScene" starts loading,
/// touches stay blocked and the navigation buttons hidden, so nothing can hide the door or
/// stop its video before the end.
class Door3 : public GameSprite {
    VEYRA_COMPONENT(Door3)
public:
    static constexpr float kOpenDelay = 2.0f;
    static constexpr float kZoomSeconds = 3.5f;
    static constexpr float kMovieAfterZoom = 1.0f;
    static constexpr float kUncoverAfterZoom = 1.1f;
    static constexpr float kUncoverSeconds = 0.2f;
    static constexpr float kClearFade = 3.0f;
    /// Longer than any ending: the scene change ends the block.
    static constexpr float kEndingHold = 600.0f;

    Ref<GameObject> touch, input, open, movie, white;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    void Open();
    /// 2 s later, on this view, `Open`.
    void OpenAction();
    void ShowMovie();
    void LoopPointReached(VideoPlayer& player);
    bool Escaping() const { return escaping_; }

protected:
    void OnStarted() override;

private:
    void Escape();
    bool escaping_ = false;
};

/// The keyhole: the key turns in it and hands back to the door, which opens 2 s later.
class DoorHole3 : public GameSprite {
    VEYRA_COMPONENT(DoorHole3)
public:
    static constexpr float kBlock = 6.0f;
    static constexpr float kTurnAt = 1.5f;

    Ref<GameObject> touch, obj1, obj2;

    void Reflect(FieldVisitor& f) override;
    bool CanMix() override;
    void Mix() override;

protected:
    void OnStarted() override;

private:
    Routine Action(float duration);
};

}  // namespace veyra::game
