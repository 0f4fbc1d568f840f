#pragma once
/// Wall 2: the wall view, the blackboard side (chair spot 2), the speaker with its four
/// screws, the calligraphy desk, the book desk and the locker that holds the chair. Each
/// restores its look from the saved flags in `Load`; the speaker's removed screws and the
/// taken books are transient.

#include <vector>

#include "engine/core/GameObject.h"
#include "game/locks/LockContainer.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {

/// The wall view. Its `board` also switches the manager's per-frame touch sampling on while
/// the cleaner runs and the clean eraser is not yet used.
class View2 : public GameSprite {
    VEYRA_COMPONENT(View2)
public:
    Ref<GameObject> board, shuji, locker, book, note, trumpet, shoes;
    Ref<GameObject> chair, fude, ink, str, paper, jellyfish, desk, bubble;

    void Reflect(FieldVisitor& f) override;
    void Load() override;

protected:
    void OnStarted() override;
};

/// The blackboard side: the cleaner, its socket, the papers, two shoes, and the speaker
/// above, reached only from the chair (spot 2). Takes the chair dropped anywhere on it.
class BlackBoardView2 : public GameSprite {
    VEYRA_COMPONENT(BlackBoardView2)
public:
    static constexpr int kChairSpot = 2;

    Ref<GameObject> touch, concent, paper, shoes, shoes2, chair, speaker, speaker2, connect, open;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override;
    void Mix() override;

protected:
    void OnStarted() override;
};

/// The speaker: four screws that the screwdriver takes out one by one; the last opens it.
class Speaker2 : public GameSprite {
    VEYRA_COMPONENT(Speaker2)
public:
    static constexpr float kScrewSeconds = 1.0f;
    static constexpr float kLastScrewSeconds = 2.5f;
    static constexpr float kOpenDelay = 1.5f;

    Ref<GameObject> obj1, obj2, obj3, obj4, touch, open, item;

    void Reflect(FieldVisitor& f) override;
    /// Closes the speaker; the screws keep their state while the scene lives.
    void Load() override;
    bool CanMix() override;
    /// Takes out the screw named by the drop target.
    void Mix() override;
    void Open();
    /// The screws still in place.
    int ScrewsLeft() const;

protected:
    void OnStarted() override;
};

/// The calligraphy desk: the brush and the ink set on it write the calligraphy.
class ShujiDesk2 : public GameSprite {
    VEYRA_COMPONENT(ShujiDesk2)
public:
    static constexpr float kWriteDelay = 2.0f;

    Ref<GameObject> touch, fude, ink, str, empty;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override;
    void Mix() override;

protected:
    void OnStarted() override;

private:
    void Tap();
};

/// Five books: each tap takes one; the fifth shows the staples behind them, the sixth puts
/// them back.
class BookDesk2 : public GameSprite {
    VEYRA_COMPONENT(BookDesk2)
public:
    static constexpr int kBooks = 5;
    static constexpr float kBookVolume = 0.5f;

    std::vector<Ref<GameObject>> bookList;
    Ref<GameObject> touch, item;
    /// Books taken (not saved).
    int count = 0;

    void Reflect(FieldVisitor& f) override;
    void Load() override;

protected:
    void OnStarted() override;

private:
    void Tap();
};

/// The locker behind the letter lock `LockerInput2`, holding the chair.
class Locker2 : public GameSprite, public LockContainer {
    VEYRA_COMPONENT(Locker2)
public:
    static constexpr float kLockerVolume = 0.4f;
    static constexpr float kOpenDelay = 1.0f;

    Ref<GameObject> touch, open, item, suitcase;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    void Open();
    /// The letter lock's hand-over: `Open` 1 s later.
    void OpenAction(int which = 0) override;

protected:
    void OnStarted() override;
};

}  // namespace veyra::game
