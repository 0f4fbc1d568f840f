/*
 * Runs the views of wall 2: the wall itself, the blackboard with its speaker, the calligraphy
 * desk, the pile of books and the locker. Each view wires its taps in `OnStarted`, sets `init` and
 * calls `Load`, which derives pictures from the used flags and from where the movable chair
 * stands. The views depend on one another through that state: the locker yields the chair, the
 * chair placed at the blackboard gives access to the speaker, and the ink and brush used on the
 * desk also appear on the wall view. Handlers and delayed steps that need the view hold a `Ref` to
 * it and check it before use.
 */
#include "game/room1/WallTwoViews.h"

#include <string>

#include "game/core/ActionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/VibrationManager.h"
#include "game/room1/MovableChair.h"
#include "game/room1/RoomView.h"
#include "game/rooms/Draggable.h"
#include "game/rooms/GameManager.h"

namespace veyra::game {

using namespace room;

namespace {

// Does nothing when there is no action manager; the picture then keeps its present state until a
// `Load` sets it.
void FadeIn(const Ref<GameObject>& picture, float seconds) {
    if (ActionManager* actions = ActionManager::instance()) actions->FadeIn(picture.Get(), seconds);
}

void SetupPickUp(ItemType type, const Ref<GameObject>& pickup) {
    if (ItemManager* items = ItemManager::instance()) items->SetupItem(type, pickup.Get());
}

}  // namespace

// --- View2 ---

void View2::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"board", &board},
                             {"shuji", &shuji},
                             {"locker", &locker},
                             {"book", &book},
                             {"note", &note},
                             {"trumpet", &trumpet},
                             {"shoes", &shoes},
                             {"chair", &chair},
                             {"fude", &fude},
                             {"ink", &ink},
                             {"str", &str},
                             {"paper", &paper},
                             {"jellyfish", &jellyfish},
                             {"desk", &desk},
                             {"bubble", &bubble}})
        f.Field(name, *ref, Binding::Optional);
}

void View2::OnStarted() {
    OnTap(board.Get(), [] {
        Push("BlackBoardView2");
        // The touch point is sampled while the cleaner runs and the board is still dirty.
        if (GameManager* manager = GameManager::instance())
            manager->isPlaying = IsComplete(ConditionType::SwitchOn2) && !IsUsed(ItemType::Clearner1);
    });
    Pushes(shuji, "ShujiDesk2");
    Pushes(locker, "Locker2");
    Pushes(book, "BookDesk2");
    Pushes(note, "DeskPocket2");
    OpensCloseUp(trumpet, ItemType::Trumpet3d);
    OpensCloseUp(shoes, ItemType::Shoes3d);
    init = true;
    Load();
}

// The chair is drawn here only while it stands at the blackboard's spot, the same test
// `BlackBoardView2` makes. `str` needs both the brush and the ink to have been used; either alone
// shows just its own picture.
void View2::Load() {
    SetShown(chair, MovableChair::Spot() == BlackBoardView2::kChairSpot);
    SetShown(fude, IsUsed(ItemType::Fude1));
    SetShown(ink, IsUsed(ItemType::Ink1));
    SetShown(str, IsUsed(ItemType::Fude1) && IsUsed(ItemType::Ink1));
    SetShown(paper, false);
}

// --- BlackBoardView2 ---

void BlackBoardView2::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"touch", &touch},
                             {"concent", &concent},
                             {"paper", &paper},
                             {"shoes", &shoes},
                             {"shoes2", &shoes2},
                             {"chair", &chair},
                             {"speaker", &speaker},
                             {"speaker2", &speaker2},
                             {"connect", &connect},
                             {"open", &open}})
        f.Field(name, *ref, Binding::Optional);
}

void BlackBoardView2::OnStarted() {
    Pushes(touch, "CleanerView2");
    Pushes(concent, "Concent2");
    Pushes(paper, "Papers2");
    OpensCloseUp(shoes, ItemType::SchoolShoes3d);
    OpensCloseUp(shoes2, ItemType::SchoolShoes3d);
    Ref<BlackBoardView2> self(this);
    // The fall-back action for a tap on the placed chair is to take it back, so the chair can be
    // moved again.
    OnTap(chair.Get(), [self] {
        if (!self) return;
        UseOrFallBack(*self.Get(), self->chair->name, [self] { MovableChair::TakeBack(self->chair.Get()); });
    });
    OnTap(speaker.Get(), [self] {
        if (!self) return;
        UseOrFallBack(*self.Get(), self->speaker->name, [self] {
            // The speaker is within reach only with the chair standing here; otherwise the tap
            // answers with a message and stays in this view.
            if (IsShown(self->chair))
                Push("Speaker2");
            else
                Toast(self->gameObject(), static_cast<int>(SentenceManager::SentenceType::Message2));
        });
    });
    OnTap(speaker2.Get(), [self] {
        if (self) UseOrFallBack(*self.Get(), self->speaker2->name, {});
    });
    init = true;
    Load();
}

// The chair's place is a position, not a used flag, because it can be put down and taken back.
// `connect` and `open` reflect uses of Cable1 and MinusDriver1.
void BlackBoardView2::Load() {
    SetShown(chair, MovableChair::Spot() == kChairSpot);
    SetShown(connect, IsUsed(ItemType::Cable1));
    SetShown(open, IsUsed(ItemType::MinusDriver1));
}

bool BlackBoardView2::CanMix() {
    return SelectedItem() == ItemType::Chair1;
}

// Places the chair without removing an item here; `MovableChair` is left to handle the move.
void BlackBoardView2::Mix() {
    if (SelectedItem() == ItemType::Chair1) MovableChair::Place(chair.Get(), kChairSpot);
}

// --- Speaker2 ---

void Speaker2::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"obj1", &obj1},
                             {"obj2", &obj2},
                             {"obj3", &obj3},
                             {"obj4", &obj4},
                             {"touch", &touch},
                             {"open", &open},
                             {"item", &item}})
        f.Field(name, *ref);
}

void Speaker2::OnStarted() {
    Ref<Speaker2> self(this);
    for (Ref<GameObject>* screw : {&obj1, &obj2, &obj3, &obj4}) {
        // Each handler gets its own copy of the screw's reference, so the name it passes on is
        // that of the tapped screw.
        Ref<GameObject> spot = *screw;
        OnTap(spot.Get(), [self, spot] {
            if (self && spot) UseOrFallBack(*self.Get(), spot->name, {});
        });
    }
    OnTap(touch.Get(), [self] {
        if (self) self->Open();
    });
    SetupPickUp(ItemType::MusicNote1, item);
    init = true;
    Load();
}

// Leaves the four screws as they are and only shuts the cover. `touch`, which reopens the cover,
// appears once MinusDriver1 has been used up.
void Speaker2::Load() {
    SetShown(open, false);
    SetShown(item, false);
    SetShown(touch, IsUsed(ItemType::MinusDriver1));
}

bool Speaker2::CanMix() {
    return SelectedItem() == ItemType::MinusDriver1;
}

// Counts the screws still shown; no separate counter is kept.
int Speaker2::ScrewsLeft() const {
    int n = 0;
    for (const Ref<GameObject>* screw : {&obj1, &obj2, &obj3, &obj4})
        if (IsShown(*screw)) ++n;
    return n;
}

void Speaker2::Mix() {
    VibrationManager::ShortVibration();
    // Counted before the fade starts, so the screw being removed is included and 1 means the last
    // one. With all four shown, `left` is 4 and nothing follows the fade; with one shown, `left`
    // is 1, the longer block applies and the cover opens after the delay.
    const int left = ScrewsLeft();
    Block(left == 1 ? kLastScrewSeconds : kScrewSeconds);
    // The screw is found by comparing names with the current drag target, so the four objects must
    // have different names or more than one would fade.
    for (Ref<GameObject>* screw : {&obj1, &obj2, &obj3, &obj4})
        if (*screw && (*screw)->name == Draggable::target)
            if (ActionManager* actions = ActionManager::instance()) actions->FadeOut(screw->Get(), kScrewSeconds);
    Play(SoundManager::SCWREW);
    Ref<Speaker2> self(this);
    StartRoutine(ActionManager::DelayMethod(kOpenDelay, [self, left] {
        // Only the last screw spends the screwdriver, which must stay available for the earlier
        // ones.
        if (!self || left != 1) return;
        if (ItemManager* items = ItemManager::instance()) items->RemoveItem(ItemType::MinusDriver1);
        self->Open();
    }));
}

// Hides `touch` so the open cover cannot be opened again; the note shows only if it has not been
// collected.
void Speaker2::Open() {
    Play(SoundManager::DOOR_OPEN_LIGHT);
    SetShown(open, true);
    SetShown(item, !IsGot(ItemType::MusicNote1));
    SetShown(touch, false);
}

// --- ShujiDesk2 ---

void ShujiDesk2::Reflect(FieldVisitor& f) {
    for (auto [name, ref] :
         {std::pair{"touch", &touch}, {"fude", &fude}, {"ink", &ink}, {"str", &str}, {"empty", &empty}})
        f.Field(name, *ref);
}

void ShujiDesk2::OnStarted() {
    Ref<ShujiDesk2> self(this);
    OnTap(touch.Get(), [self] {
        if (self) self->Tap();
    });
    init = true;
    Load();
}

void ShujiDesk2::Load() {
    SetShown(fude, IsUsed(ItemType::Fude1));
    SetShown(ink, IsUsed(ItemType::Ink1));
    SetShown(str, IsUsed(ItemType::Fude1) && IsUsed(ItemType::Ink1));
}

// Brush and ink are accepted in either order.
bool ShujiDesk2::CanMix() {
    const ItemType item = SelectedItem();
    return item == ItemType::Fude1 || item == ItemType::Ink1;
}

// The fall-back depends on progress: without ink it shows a message, with ink but no writing it
// does nothing, and once `str` shows it opens the Shuji3d close-up and puts up `empty`.
void ShujiDesk2::Tap() {
    UseOrFallBack(*this, touch ? touch->name : "", [this] {
        if (!IsShown(ink)) {
            Toast(gameObject(), static_cast<int>(SentenceManager::SentenceType::Message8));
        } else if (IsShown(str)) {
            ShowCloseUp(ItemType::Shuji3d);
            SetShown(empty, true);
        }
    });
}

void ShujiDesk2::Mix() {
    const ItemType item = SelectedItem();
    if (item != ItemType::Fude1 && item != ItemType::Ink1) return;
    VibrationManager::ShortVibration();
    // The other half of the pair already on the desk: this use writes the calligraphy.
    const bool both = IsShown(fude) || IsShown(ink);
    // Touches stay blocked longer when the writing is to follow. `both` was read before either
    // fade, while the half now being placed was still hidden: using the brush with the ink already
    // down gives true, using it first gives false.
    Block(both ? 3.0f : 1.0f);
    ItemManager* items = ItemManager::instance();
    if (item == ItemType::Fude1) {
        if (items) items->RemoveItem(ItemType::Fude1);
        FadeIn(fude, 1.0f);
    } else {
        Play(SoundManager::INK);
        FadeIn(ink, 1.0f);
        if (items) items->RemoveItem(ItemType::Ink1);
    }
    Ref<ShujiDesk2> self(this);
    // The delay runs after either use, but `both` lets only the second one bring in the writing.
    // `str` then matches what `Load` shows when both items are used.
    StartRoutine(ActionManager::DelayMethod(kWriteDelay, [self, both] {
        if (self && both) FadeIn(self->str, 1.0f);
    }));
}

// --- BookDesk2 ---

void BookDesk2::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(bookList));
    f.Field(VEYRA_FIELD(touch));
    f.Field(VEYRA_FIELD(item));
}

void BookDesk2::OnStarted() {
    Ref<BookDesk2> self(this);
    OnTap(touch.Get(), [self] {
        if (self) self->Tap();
    });
    SetupPickUp(ItemType::StaplerCore1, item);
    init = true;
    Load();
}

// Restacks the pile and resets `count` with it; the two must change together, since `count` is the
// index of the next book to hide.
void BookDesk2::Load() {
    for (const Ref<GameObject>& b : bookList) SetShown(b, true);
    SetShown(item, false);
    count = 0;
}

// Each tap removes one book. The tap that brings `count` to `kBooks` also reveals StaplerCore1 if
// it has not been taken, and the tap after that restacks the pile through `Load`. The size test
// lets `count` go on even if the list holds fewer books than `kBooks`.
void BookDesk2::Tap() {
    if (count >= kBooks) {
        Load();
    } else {
        if (count < static_cast<int>(bookList.size())) SetShown(bookList[count], false);
        ++count;
        SetShown(item, count == kBooks && !IsGot(ItemType::StaplerCore1));
    }
    Play(SoundManager::CLOSE_BOOK, kBookVolume);
}

// --- Locker2 ---

void Locker2::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"touch", &touch}, {"open", &open}, {"item", &item}, {"suitcase", &suitcase}})
        f.Field(name, *ref);
}

void Locker2::OnStarted() {
    Ref<Locker2> self(this);
    OnTap(touch.Get(), [self] {
        if (!self) return;
        // Once the code is solved the locker opens directly; before that the tap leads to the
        // input view.
        if (IsComplete(ConditionType::InputLocker2))
            self->Open();
        else
            Push("LockerInput2");
    });
    OpensCloseUp(suitcase, ItemType::Suitcase3d);
    SetupPickUp(ItemType::Chair1, item);
    init = true;
    Load();
}

// The open door is not saved, so every reload closes it again, even after the code is solved.
void Locker2::Load() {
    SetShown(touch, true);
    SetShown(open, false);
    SetShown(item, false);
}

void Locker2::Open() {
    Play(SoundManager::LOCKER, kLockerVolume);
    SetShown(open, true);
    SetShown(touch, false);
    SetShown(item, !IsGot(ItemType::Chair1));
}

// The compartment number is ignored because this locker has a single door. The lock flag is not
// checked here, so the call belongs after the code has been solved.
void Locker2::OpenAction(int) {
    Ref<Locker2> self(this);
    StartRoutine(ActionManager::DelayMethod(kOpenDelay, [self] {
        if (self) self->Open();
    }));
}

}  // namespace veyra::game
