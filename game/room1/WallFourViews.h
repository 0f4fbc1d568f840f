#pragma once
/// Wall 4: the wall view, the board with the fan, the board seen close, the bookshelf with
/// the cardboard box, the desk note, the locker, the toolbox, the window and the view
/// through the binoculars.

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/locks/LockContainer.h"
#include "game/room1/WallThreeViews.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {

class View4 : public GameSprite {
    VEYRA_COMPONENT(View4)
public:
    Ref<GameObject> book, window, frame, shoes, board, desk, bookshelf;
    Ref<GameObject> fan, fish, paper, chair, open, red, jellyfish;
    /// Set from the fan's flag in `Load`.
    bool flg = false;

    void Reflect(FieldVisitor& f) override;
    void Load() override;

protected:
    void OnStarted() override;
};

/// The board with the fan. Once the fan lock is solved, `StartAction` runs the fan: the
/// running fan flickers, the flag is saved and the stopped fan and the fish go.
class BoardView4 : public GameSprite, public LockContainer {
    VEYRA_COMPONENT(BoardView4)
public:
    static constexpr float kFlicker = 0.05f;
    static constexpr float kFlagAt = 0.1f;
    static constexpr float kFishAt = 1.0f;
    static constexpr float kFanVolume = 0.5f;

    Ref<GameObject> fan, locker, board, fish, action;
    /// While set, the running fan (`action`) flickers.
    bool flg = false;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    /// Starts the fan sequence on this view (the fan lock's hand-over).
    void StartAction() override;
    void OpenAction(int) override {}

protected:
    void OnStarted() override;
    void OnDestroy() override;

private:
    Routine FanSequence();
    veyra::Sequence flicker_;
};

class Board4 : public GameSprite {
    VEYRA_COMPONENT(Board4)
public:
    Ref<GameObject> fish;

    void Reflect(FieldVisitor& f) override;
    void Load() override;

protected:
    void OnStarted() override;
};

/// The bookshelf: the toolbox, the cardboard box (reached only with the chair standing
/// here) and the chair's spot 4.
class BookShelf4 : public GameSprite {
    VEYRA_COMPONENT(BookShelf4)
public:
    static constexpr int kChairSpot = 4;
    static constexpr int kNoChairSentence = 123;

    Ref<GameObject> toolbox, cardboard, cardboard2, touch, chair, open;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override;
    void Mix() override;

protected:
    void OnStarted() override;
};

class Cardboard4 : public GameSprite {
    VEYRA_COMPONENT(Cardboard4)
public:
    Ref<GameObject> touch, open, binoculars;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override;
    void Mix() override;

protected:
    void OnStarted() override;
};

class DeskNote4 : public GameSprite {
    VEYRA_COMPONENT(DeskNote4)
public:
    static constexpr float kBlock = 4.5f;
    static constexpr float kRedAt = 2.0f;
    static constexpr float kActionOutAt = 3.5f;

    Ref<GameObject> touch, red, action;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override;
    void Mix() override;

protected:
    void OnStarted() override;
};

/// Four compartments; 2 and 4 behind their locks, tested in that order.
class Locker4 : public Compartments {
    VEYRA_COMPONENT(Locker4)
public:
    void OpenAction4() { OpenAction(4); }

protected:
    const Row& Table() const override;
};

class Toolbox4 : public GameSprite, public LockContainer {
    VEYRA_COMPONENT(Toolbox4)
public:
    static constexpr float kOpenDelay = 1.0f;
    Ref<GameObject> touch, open, item;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    void Open();
    /// 1 s later, `Open` (the toolbox lock's hand-over).
    void OpenAction();
    void OpenAction(int) override { OpenAction(); }

protected:
    void OnStarted() override;
};

/// The window; something drifts up across it, from the bottom again at every show.
class Window4 : public GameSprite {
    VEYRA_COMPONENT(Window4)
public:
    static constexpr float kFromY = -309.0f;
    static constexpr float kToY = 308.0f;
    static constexpr float kDriftSeconds = 25.0f;
    static constexpr float kDriftDelay = 0.2f;

    Ref<GameObject> touch, obj;
    Tween moveTween;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override;
    void Mix() override;
    /// (Re)starts the drift from the bottom.
    void StartAction();

protected:
    void OnStarted() override;
};

/// Through the binoculars: five passes of three fish in the order of the answer file's
/// fish lock, then the view closes itself.
class WindowFish4 : public GameSprite {
    VEYRA_COMPONENT(WindowFish4)
public:
    static constexpr float kRestY = -800.0f;
    static constexpr float kPassY = 857.0f;
    static constexpr float kFirstPass = 0.5f;
    static constexpr float kPassSeconds = 3.0f;
    static constexpr float kPassEvery = 3.5f;
    static constexpr float kCloseAfter = 1.5f;

    Ref<GameObject> obj1, obj2, obj3;
    /// The running fish sequence (none: zero).
    RoutineId FishSequence{};

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    /// The fish of each pass (1 to 3), from the answer file.
    static std::vector<int> PassOrder();

protected:
    void OnStarted() override;

private:
    Routine Passes(std::vector<int> order);
    GameObject* Fish(int n) const;
};

}  // namespace veyra::game
