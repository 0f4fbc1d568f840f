/*
 * Runs the views of wall 3: taps lead to other views or close-ups, open doors and drawers, or use
 * the selected item on a picture. In `OnStarted` a view wires its taps and pick-ups, sets `init`,
 * then calls its own `Load`, which redraws the pictures from the saved flags. Where a view takes
 * items, `CanMix` decides whether the selected one fits and `Mix` animates and spends it; the
 * pictures `Mix` ends on must agree with what `Load` draws for the same flags. The lockers and
 * drawers share the `Compartments` logic and supply a table row each. Delayed openings hold a
 * `Ref` to the view and test it before acting, since the view may be gone by then.
 */
#include "game/room1/WallThreeViews.h"

#include "engine/tween/Tween.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/SoundManager.h"
#include "game/room1/CloseUpPictures.h"
#include "game/room1/RoomSteps.h"
#include "game/room1/RoomView.h"

namespace veyra::game {

using namespace room;

// --- View3 ---

void View3::Reflect(FieldVisitor& f) {
    // A picture is reflected only if it has a row here, so a new member needs its own entry beside
    // the declaration.
    for (auto [name, ref] : {std::pair{"door", &door},
                             {"book", &book},
                             {"locker", &locker},
                             {"shelf", &shelf},
                             {"shark", &shark},
                             {"amida", &amida},
                             {"desk", &desk},
                             {"bag", &bag},
                             {"pen_case", &pen_case},
                             {"shoes", &shoes},
                             {"black", &black},
                             {"empty", &empty},
                             {"paper", &paper},
                             {"recorder", &recorder},
                             {"str", &str},
                             {"tv_on", &tv_on},
                             {"jellyfish", &jellyfish}})
        f.Field(name, *ref, Binding::Optional);
}

// The strings name views, not members, and the two can differ: `amida` leads to "DeskAdmin3", the
// object that carries `DeskAmida3`.
void View3::OnStarted() {
    Pushes(door, "Door3");
    Pushes(book, "NoteFloating3");
    Pushes(locker, "Locker3");
    Pushes(shelf, "BookShelfView3");
    Pushes(shark, "Shark3");
    Pushes(amida, "DeskAdmin3");
    Pushes(desk, "DeskPaper3");
    OpensCloseUp(pen_case, ItemType::PenCase3d);
    OpensCloseUp(bag, ItemType::SchoolBag3d3);
    OpensCloseUp(shoes, ItemType::Shoes);
    init = true;
    Load();
}

// Repeats in small what the detail views change, from the same flags: once Eraser1 is used on the
// floating note, `black` is gone here too. `empty` follows whether Ink1 was picked up, not whether
// it was used, because the ink leaves its place at the pick-up.
void View3::Load() {
    SetShown(black, !IsUsed(ItemType::Eraser1));
    SetShown(empty, IsGot(ItemType::Ink1));
    SetShown(paper, !IsUsed(ItemType::StaplerSet1));
    SetShown(recorder, IsUsed(ItemType::Recorder1));
    SetShown(str, IsUsed(ItemType::Pencil1));
    SetShown(tv_on, IsComplete(ConditionType::RemoconOn));
}

// --- BookShelfView3 ---

void BookShelfView3::Reflect(FieldVisitor& f) {
    for (auto [name, ref] :
         {std::pair{"touch", &touch}, {"drawer", &drawer}, {"key", &key}, {"open", &open}, {"item", &item}})
        f.Field(name, *ref, Binding::Optional);
}

void BookShelfView3::OnStarted() {
    Pushes(touch, "BookShelf3");
    Pushes(drawer, "BookShelfDrawer3");
    SetupPickup(ItemType::Remocon3d1, item);
    init = true;
    Load();
}

// `key` shows until the book's code is solved. The open door has no flag of its own, so any reload
// shuts it and hides the remote.
void BookShelfView3::Load() {
    SetShown(key, !IsComplete(ConditionType::InputSilverKeyBook3));
    SetShown(touch, true);
    SetShown(open, false);
    SetShown(item, false);
}

void BookShelfView3::Open() {
    Play(SoundManager::DOOR_OPEN_LIGHT);
    SetShown(open, true);
    SetShown(touch, false);
    SetShown(item, !IsGot(ItemType::Remocon3d1));
    // Showing the remote does not make it collectable: taps stay off until
    // `SetItemTakesTaps(true)`.
    SetTaps(item, false);
}

// Opens without looking at the lock, so the caller must have settled that first.
void BookShelfView3::OpenAction() {
    Ref<BookShelfView3> self(this);
    StartRoutine(ActionManager::DelayMethod(kOpenDelay, [self] {
        if (self) self->Open();
    }));
}

void BookShelfView3::SetItemTakesTaps(bool on) {
    SetTaps(item, on);
}

// --- BookShelf3 ---

void BookShelf3::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"touch", &touch}, {"key", &key}, {"open", &open}, {"item", &item}})
        f.Field(name, *ref, Binding::Optional);
    f.Field(VEYRA_FIELD(bookList));
}

// Remocon3d1 is set up both here and in `BookShelfView3`; both `Open` methods test the same got
// flag, so once taken in one view it no longer appears in the other.
void BookShelf3::OnStarted() {
    SetupPickup(ItemType::Remocon3d1, item);
    // Each handler holds its own copy of the reference, so a tap hides just that book. It stays
    // hidden until the next `Load`.
    for (const Ref<GameObject>& book : bookList)
        OnTap(book.Get(), [book] {
            SetShown(book, false);
            Play(SoundManager::CLOSE_BOOK);
        });
    // The locked book's close-up shows `key` again when it closes unsolved.
    OnTapSelf(this, touch, [](BookShelf3& v) {
        // `key` doubles as the lock state: `Load` hides it once InputSilverKeyBook3 is complete,
        // so a tap then opens the compartment at once. While it shows, the tap opens the book's
        // close-up instead.
        if (!IsShown(v.key))
            v.Open();
        else
            OpenCloseUpFrom(v.key.Get(), ItemType::SilverKeyBook3d3);
    });
    init = true;
    Load();
}

void BookShelf3::Load() {
    SetShown(key, !IsComplete(ConditionType::InputSilverKeyBook3));
    SetShown(touch, true);
    SetShown(open, false);
    SetShown(item, false);
    for (const Ref<GameObject>& book : bookList) SetShown(book, true);
}

// Unlike the hub's `Open`, this leaves the remote's taps as they are.
void BookShelf3::Open() {
    Play(SoundManager::DOOR_OPEN_LIGHT);
    SetShown(open, true);
    SetShown(touch, false);
    SetShown(item, !IsGot(ItemType::Remocon3d1));
}

void BookShelf3::OpenAction() {
    Ref<BookShelf3> self(this);
    StartRoutine(ActionManager::DelayMethod(kOpenDelay, [self] {
        if (self) self->Open();
    }));
}

// --- compartments ---

void Compartments::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"_open1", &_open1},
                             {"_open2", &_open2},
                             {"_open3", &_open3},
                             {"_open4", &_open4},
                             {"_touch1", &_touch1},
                             {"_touch2", &_touch2},
                             {"_touch3", &_touch3},
                             {"_touch4", &_touch4},
                             {"_item1", &_item1},
                             {"_item2", &_item2},
                             {"_item3", &_item3},
                             {"_item4", &_item4},
                             {"tv_on", &tv_on}})
        f.Field(name, *ref, Binding::Optional);
}

// Compartments count from 1 but `row.items` from 0, hence `n - 1`. `ItemType::Not` marks a
// compartment without a pick-up, and a missing touch spot is skipped. The handler calls the
// virtual `Touch`, so a subclass's override takes effect.
void Compartments::OnStarted() {
    const Row& row = Table();
    for (int n = 1; n <= 4; ++n) {
        if (row.items[n - 1] != ItemType::Not) SetupPickup(row.items[n - 1], Item(n));
        if (TouchSpot(n)) OnTapSelf(this, TouchSpot(n), [n](Compartments& v) { v.Touch(n); });
    }
    init = true;
    Load();
}

// Closes every compartment by hiding its open picture. The items' own shown state is left alone;
// they vanish because they sit inside those pictures.
void Compartments::Load() {
    const Row& row = Table();
    for (int n = 1; n <= 4; ++n) {
        SetShown(OpenPicture(n), false);
        if (row.loadClearsTaps) SetTaps(Item(n), false);
    }
    if (row.hasScreen) SetShown(tv_on, IsComplete(ConditionType::RemoconOn));
}

// The open picture is the only record of a compartment being open, so hiding it by any route
// closes the compartment.
bool Compartments::IsOpen(int n) const {
    return IsShown(OpenPicture(n));
}

// An unsolved lock on this compartment pushes its input view and stops; otherwise the compartment
// opens. In `LockerLeft3`, tapping 3 before InputLockerLeft3 is complete pushes
// "LockerInputLeft3", while tapping 1 matches no lock and goes straight to `Open(1)`.
void Compartments::Touch(int n) {
    for (const Lock& lock : Table().locks)
        if (lock.compartment == n && !IsComplete(lock.flag)) {
            Push(lock.view);
            return;
        }
    Open(n);
}

void Compartments::Open(int n) {
    if (!OpenPicture(n) || IsOpen(n)) return;
    const Row& row = Table();
    Common::TouchBlockWithTime(kOpenBlock);
    Play(row.sound, row.volume);
    // Refreshes all four items, not just the one in `n`. This relies on each item being nested in
    // its compartment's picture: those behind closed doors stay out of sight even though they are
    // set shown here.
    for (int i = 1; i <= 4; ++i) {
        if (row.items[i - 1] == ItemType::Not) continue;
        const bool here = !IsGot(row.items[i - 1]);
        SetShown(Item(i), here);
        SetTaps(Item(i), here);
    }
    SetShown(OpenPicture(n), true);
}

// The range test comes first because the picture lookup indexes an array with `n - 1`. `Load` then
// shuts whatever is open before the delay starts. `Open` does not consult the locks, so this must
// be called only when the compartment may open.
void Compartments::OpenAction(int n) {
    if (n < 1 || n > 4) return;
    Load();
    Ref<Compartments> self(this);
    StartRoutine(ActionManager::DelayMethod(kOpenDelay, [self, n] {
        if (self) self->Open(n);
    }));
}

// The row is a function static, built on the first call, so the returned reference stays valid.
// Items are listed by position: Lever1 stands third and therefore lies in compartment 3, the
// locked one.
const Compartments::Row& LockerLeft3::Table() const {
    static const Row row{.items = {ItemType::Not, ItemType::Not, ItemType::Lever1, ItemType::Not},
                         .locks = {{3, ConditionType::InputLockerLeft3, "LockerInputLeft3"}},
                         .sound = SoundManager::DOOR_OPEN_LIGHT,
                         .hasScreen = true};
    return row;
}

// Compartment 1 gives CurtainHold1 without a lock; Recorder1 in compartment 3 waits behind
// "LockerRightInput3".
const Compartments::Row& LockerRight3::Table() const {
    static const Row row{.items = {ItemType::CurtainHold1, ItemType::Not, ItemType::Recorder1, ItemType::Not},
                         .locks = {{3, ConditionType::InputLockerRight3, "LockerRightInput3"}},
                         .sound = SoundManager::DOOR_OPEN_LIGHT,
                         .hasScreen = true};
    return row;
}

// `hasScreen` keeps its default of false, so `Load` leaves `tv_on` alone for the drawers.
const Compartments::Row& BookShelfDrawer3::Table() const {
    static const Row row{.items = {ItemType::Not, ItemType::KeyHeart1, ItemType::Not, ItemType::Not},
                         .locks = {{2, ConditionType::InputDrawer3, "DrawerInput3"}},
                         .sound = SoundManager::DRAWER_OPEN,
                         .volume = 0.4f};
    return row;
}

void BookShelfDrawer3::OnStarted() {
    // A tap on the view outside the drawers also closes an open drawer.
    OnTapSelf(this, Ref<GameObject>(gameObject()), [](BookShelfDrawer3& v) {
        if (v.IsOpen(1) || v.IsOpen(2) || v.IsOpen(3)) v.CloseAll();
    });
    // The base call is still needed: it wires the drawers and the pick-up, sets `init` and loads.
    Compartments::OnStarted();
}

// A tap while a drawer is open only closes. With drawer 1 open, tapping 3 shuts 1, and a second
// tap is needed to open 3.
void BookShelfDrawer3::Touch(int n) {
    if (IsOpen(1) || IsOpen(2) || IsOpen(3))
        CloseAll();
    else
        Compartments::Touch(n);
}

// Does not close the other drawers itself; `Touch` and the `Load` in `OpenAction` keep them to one
// at a time. Sound and volume are set here, as this override does not read them from the row.
void BookShelfDrawer3::Open(int n) {
    if (!OpenPicture(n) || IsOpen(n)) return;
    Common::TouchBlockWithTime(kOpenBlock);
    Play(SoundManager::DRAWER_OPEN, 0.4f);
    const bool here = !IsGot(ItemType::KeyHeart1);
    SetShown(_item2, here);
    SetShown(OpenPicture(n), true);
    // The key takes taps only when drawer 2 is the one opening: with KeyHeart1 not yet taken,
    // `Open(1)` leaves it untappable and `Open(2)` makes it collectable.
    SetTaps(_item2, here && n == 2);
}

// Ends in the same closed state as `Load`, but with the closing sound and a short touch block.
void BookShelfDrawer3::CloseAll() {
    Common::TouchBlockWithTime(kOpenBlock);
    Play(SoundManager::DOOR_CLOSE_LIGHT);
    for (int n = 1; n <= 3; ++n) SetShown(OpenPicture(n), false);
    SetTaps(_item2, false);
}

// --- Locker3 ---

void Locker3::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"touch", &touch}, {"left", &left}, {"right", &right}, {"tv_on", &tv_on}})
        f.Field(name, *ref, Binding::Optional);
}

void Locker3::OnStarted() {
    Pushes(touch, "Display3");
    Pushes(left, "LockerLeft3");
    Pushes(right, "LockerRight3");
    init = true;
    Load();
}

void Locker3::Load() {
    SetShown(tv_on, IsComplete(ConditionType::RemoconOn));
}

// --- Shark3 ---

void Shark3::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"touch", &touch}, {"open", &open}, {"ink", &ink}, {"recorder", &recorder}})
        f.Field(name, *ref, Binding::Optional);
}

void Shark3::OnStarted() {
    SetupPickup(ItemType::Ink1, ink);
    OnTapSelf(this, touch, [](Shark3& v) {
        UseOrFallBack(v, v.touch ? v.touch->name : "", [&v] {
            // With the recorder in the mouth the shark no longer snaps.
            if (IsShown(v.recorder)) return;
            // For the 1.5 s of the snap the ink takes no taps, and hiding `touch` keeps a second
            // snap from starting on top of the first.
            SetTaps(v.ink, false);
            SetShown(v.touch, false);
            SetShown(v.open, false);
            Play("サメ口");
            // The tween library's delayed call: the mouth opens again even if the view is left.
            Ref<Shark3> self(&v);
            Tween::DelayedCall(kSnap, [self] {
                if (!self) return;
                SetShown(self->touch, true);
                SetShown(self->open, true);
                SetTaps(self->ink, true);
            });
        });
    });
    init = true;
    Load();
}

// The recorder fits only while the mouth is open, so it cannot be used in the middle of a snap.
bool Shark3::CanMix() {
    return SelectedItem() == ItemType::Recorder1 && IsShown(open);
}

// Leaves `recorder` shown and `touch` hidden, the state `Load` gives once Recorder1 counts as
// used.
void Shark3::Mix() {
    BeginUse(1.0f);
    FadeIn(recorder, 1.0f);
    SetShown(touch, false);
    UseUp(ItemType::Recorder1);
}

void Shark3::Load() {
    SetShown(touch, !IsUsed(ItemType::Recorder1));
    SetShown(open, true);
    SetTaps(ink, true);
    SetShown(recorder, IsUsed(ItemType::Recorder1));
}

// --- NoteFloating3 ---

void NoteFloating3::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"touch", &touch}, {"black", &black}, {"str", &str}})
        f.Field(name, *ref, Binding::Optional);
}

void NoteFloating3::OnStarted() {
    OnTapSelf(this, touch, [](NoteFloating3& v) { UseOrFallBack(v, v.touch ? v.touch->name : "", {}); });
    init = true;
    Load();
}

// Fixes the order of the two uses: the eraser is accepted first, the pencil only when `black` no
// longer shows.
bool NoteFloating3::CanMix() {
    const ItemType item = SelectedItem();
    return item == ItemType::Eraser1 || (item == ItemType::Pencil1 && !IsShown(black));
}

void NoteFloating3::Mix() {
    const ItemType item = SelectedItem();
    BeginUse(1.0f);
    if (item == ItemType::Eraser1) {
        FadeOut(black, 1.0f);
        UseUp(ItemType::Eraser1);
        Play("消しゴム");
    } else if (item == ItemType::Pencil1) {
        FadeIn(str, 1.0f);
        UseUp(ItemType::Pencil1);
        Play(SoundManager::PENCIL);
    }
}

void NoteFloating3::Load() {
    SetShown(black, !IsUsed(ItemType::Eraser1));
    SetShown(str, IsUsed(ItemType::Pencil1));
}

// --- DeskPaper3 ---

void DeskPaper3::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"touch", &touch}, {"paper", &paper}}) f.Field(name, *ref, Binding::Optional);
}

void DeskPaper3::OnStarted() {
    OnTapSelf(this, touch, [](DeskPaper3& v) {
        UseOrFallBack(v, v.touch ? v.touch->name : "", [&v] {
            // "PaperMark3" can be reached only after the paper has been removed; until then a
            // plain tap does nothing.
            if (!IsShown(v.paper)) Push("PaperMark3");
        });
    });
    init = true;
    Load();
}

bool DeskPaper3::CanMix() {
    return SelectedItem() == ItemType::StaplerSet1;
}

void DeskPaper3::Mix() {
    BeginUse(1.0f);
    FadeOut(paper, 1.0f);
    Play(SoundManager::PAPER);
    // Without a sound manager only these two extra sounds are dropped; the item is still used up.
    if (SoundManager* sound = SoundManager::instance()) {
        sound->PlaySe("audiostock_397500", 1.0f, 0.5f);
        sound->PlaySe("audiostock_397500", 1.0f, 1.5f);
    }
    UseUp(ItemType::StaplerSet1);
}

void DeskPaper3::Load() {
    SetShown(paper, !IsUsed(ItemType::StaplerSet1));
}

// --- DeskAmida3 ---

void DeskAmida3::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"touch", &touch}, {"action", &action}}) f.Field(name, *ref, Binding::Optional);
}

void DeskAmida3::OnStarted() {
    init = true;
    Load();
}

// `action` is transient: whatever showed it, the next reload hides it.
void DeskAmida3::Load() {
    SetShown(action, false);
}

}  // namespace veyra::game
