#pragma once
/// Wall 3: the wall view, the bookshelf hub, the shelf and its drawers, the locker hub and
/// its two lockers, the shark, the floating note, the desk paper and two picture views.
///
/// Each view restores its pictures from the saved flags in `Load`; open compartments,
/// drawers, hidden books and the shark's snap are transient and close again at the next
/// `Load`. Each pick-up sits inside its compartment's picture, so a compartment hands out
/// only its own contents.

#include <array>

#include "engine/core/GameObject.h"
#include "game/core/ConditionType.h"
#include "game/core/ItemType.h"
#include "game/locks/LockContainer.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {

class View3 : public GameSprite {
    VEYRA_COMPONENT(View3)
public:
    Ref<GameObject> door, book, locker, shelf, shark, amida, desk, bag, pen_case, shoes;
    Ref<GameObject> black, empty, paper, recorder, str, tv_on, jellyfish;

    void Reflect(FieldVisitor& f) override;
    void Load() override;

protected:
    void OnStarted() override;
};

/// The bookshelf hub: the shelf, the drawers, and a second pick-up of the remote.
class BookShelfView3 : public GameSprite {
    VEYRA_COMPONENT(BookShelfView3)
public:
    static constexpr float kOpenDelay = 1.0f;
    Ref<GameObject> touch, drawer, key, open, item;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    void Open();
    void OpenAction();
    /// Whether the hub's remote takes taps: set after each paper piece dropped on the grid
    /// (it does while the grid's second point is empty).
    void SetItemTakesTaps(bool on);

protected:
    void OnStarted() override;
};

/// The shelf: the locked book's close-up, the compartment behind it and loose books.
class BookShelf3 : public GameSprite {
    VEYRA_COMPONENT(BookShelf3)
public:
    static constexpr float kOpenDelay = 1.0f;
    Ref<GameObject> touch, key, open, item;
    std::vector<Ref<GameObject>> bookList;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    void Open();
    /// 1 s later, `Open` (the book's close-up calls it once its code is solved).
    void OpenAction();

protected:
    void OnStarted() override;
};

/// Compartments behind doors, one of them locked: the wall-3 lockers, the drawers and the
/// wall-4 locker differ only in their table row.
class Compartments : public GameSprite, public LockContainer {
    VEYRA_COMPONENT(Compartments)
public:
    static constexpr float kOpenBlock = 0.2f;
    static constexpr float kOpenDelay = 1.0f;

    Ref<GameObject> _open1, _open2, _open3, _open4;
    Ref<GameObject> _touch1, _touch2, _touch3, _touch4;
    Ref<GameObject> _item1, _item2, _item3, _item4;
    Ref<GameObject> tv_on;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    /// The tap on compartment `n` (1 to 4).
    virtual void Touch(int n);
    /// Opens compartment `n`; nothing when it is open already.
    virtual void Open(int n);
    /// Reloads, then opens compartment `n` 1 s later.
    void OpenAction(int n) override;
    void OpenAction1() { OpenAction(1); }
    void OpenAction2() { OpenAction(2); }
    void OpenAction3() { OpenAction(3); }

    bool IsOpen(int n) const;

protected:
    struct Lock {
        int compartment;
        ConditionType flag;
        const char* view;
    };
    struct Row {
        std::array<ItemType, 4> items{ItemType::Not, ItemType::Not, ItemType::Not, ItemType::Not};
        std::vector<Lock> locks;
        const char* sound = "";
        float volume = 1.0f;
        /// `Load` sets the pick-ups to take no taps (the wall-4 locker leaves them).
        bool loadClearsTaps = true;
        bool hasScreen = false;
    };
    virtual const Row& Table() const = 0;

    void OnStarted() override;
    Ref<GameObject>& OpenPicture(int n) { return *std::array{&_open1, &_open2, &_open3, &_open4}[n - 1]; }
    Ref<GameObject>& Item(int n) { return *std::array{&_item1, &_item2, &_item3, &_item4}[n - 1]; }
    Ref<GameObject>& TouchSpot(int n) { return *std::array{&_touch1, &_touch2, &_touch3, &_touch4}[n - 1]; }
    const Ref<GameObject>& OpenPicture(int n) const { return *std::array{&_open1, &_open2, &_open3, &_open4}[n - 1]; }
};

class LockerLeft3 : public Compartments {
    VEYRA_COMPONENT(LockerLeft3)
protected:
    const Row& Table() const override;
};

class LockerRight3 : public Compartments {
    VEYRA_COMPONENT(LockerRight3)
protected:
    const Row& Table() const override;
};

/// Three drawers, one open at a time; a tap while one is open closes them all.
class BookShelfDrawer3 : public Compartments {
    VEYRA_COMPONENT(BookShelfDrawer3)
public:
    void Touch(int n) override;
    void Open(int n) override;
    void CloseAll();

protected:
    void OnStarted() override;
    const Row& Table() const override;
};

class Locker3 : public GameSprite {
    VEYRA_COMPONENT(Locker3)
public:
    Ref<GameObject> touch, left, right, tv_on;

    void Reflect(FieldVisitor& f) override;
    void Load() override;

protected:
    void OnStarted() override;
};

class Shark3 : public GameSprite {
    VEYRA_COMPONENT(Shark3)
public:
    static constexpr float kSnap = 1.5f;
    Ref<GameObject> touch, open, ink, recorder;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override;
    void Mix() override;

protected:
    void OnStarted() override;
};

class NoteFloating3 : public GameSprite {
    VEYRA_COMPONENT(NoteFloating3)
public:
    Ref<GameObject> touch, black, str;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override;
    void Mix() override;

protected:
    void OnStarted() override;
};

class DeskPaper3 : public GameSprite {
    VEYRA_COMPONENT(DeskPaper3)
public:
    Ref<GameObject> touch, paper;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override;
    void Mix() override;

protected:
    void OnStarted() override;
};

/// The second desk: a picture view whose object is named "DeskAdmin3", where the memo's
/// close-up lets its part snap into place.
class DeskAmida3 : public GameSprite {
    VEYRA_COMPONENT(DeskAmida3)
public:
    Ref<GameObject> touch, action;

    void Reflect(FieldVisitor& f) override;
    void Load() override;

protected:
    void OnStarted() override;
};

}  // namespace veyra::game
