/*
 * Shows the first wall from afar, its desk at two distances, and the furniture views with a 3D
 * close-up. Each OnStarted wires its spots to named views or close-ups and then calls Load, which
 * sets the pictures from the item flags, the PC's condition and the chair's current spot. These
 * views use up no items themselves: they mirror what was done in the device views, so a picture
 * that appears at several distances has to follow the same flag in each of them.
 */
#include "game/room1/WallOneViews.h"

#include "game/core/DataManager.h"
#include "game/room1/MovableChair.h"
#include "game/room1/RoomView.h"

namespace veyra::game {

using namespace room;

namespace {

/// Seconds of bubbles made before the first frame, so that the stream shows full at once.
constexpr float kBubbleLead = 5.0f;

// Spot 1 is this wall's place for the movable chair. The spot is asked for afresh at each Load, so
// the chair disappears from all these views once it stands elsewhere.
bool ChairHere() {
    return MovableChair::Spot() == 1;
}

}  // namespace

void View1::Reflect(FieldVisitor& f) {
    // Only the first entry spells out std::pair; it fixes the element type of the list, and the
    // other braces convert to it. Entries must therefore all point to refs of the same type, and
    // bubble is bound separately below.
    for (auto [name, ref] : {std::pair{"desk", &desk},
                             {"window", &window},
                             {"screen", &screen},
                             {"box", &box},
                             {"fish", &fish},
                             {"note", &note},
                             {"bag", &bag},
                             {"shoes", &shoes},
                             {"chair", &chair},
                             {"curtain", &curtain},
                             {"dirty", &dirty},
                             {"str", &str},
                             {"octopus", &octopus},
                             {"tape", &tape},
                             {"empty", &empty},
                             {"jellyfish", &jellyfish}})
        f.Field(name, *ref, Binding::Optional);
    f.Field(VEYRA_FIELD(bubble), Binding::Optional);
}

void View1::OnStarted() {
    Pushes(desk, "DeskView1");
    Pushes(window, "WhaleView1");
    Pushes(screen, "ScreenView1");
    Pushes(box, "BoxDesk1");
    Pushes(fish, "Fish1");
    Pushes(note, "NoteDesk1");
    OpensCloseUp(bag, ItemType::SchoolBag3d);
    OpensCloseUp(shoes, ItemType::Shoes3d);
    if (bubble) {
        // The lead time is simulated before Play, so the visible stream continues from the
        // advanced state instead of starting empty.
        bubble->Simulate(kBubbleLead, true, false);
        bubble->Play();
    }
    init = true;
    Load();
}

// Negated flags stand for things that a use takes away, plain ones for things that it adds. Using
// the light, for example, hides the octopus here and in DeskView1, while using the tape makes it
// appear here as tape and there as paper.
void View1::Load() {
    SetShown(chair, ChairHere());
    SetShown(curtain, !IsUsed(ItemType::CurtainHold1));
    SetShown(dirty, !IsUsed(ItemType::Clearner1));
    SetShown(str, IsUsed(ItemType::Chalk1));
    SetShown(octopus, !IsUsed(ItemType::LightOn1));
    SetShown(tape, IsUsed(ItemType::TapeSet1));
    SetShown(empty, IsUsed(ItemType::KeyHeart1));
}

void DeskView1::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"desk", &desk},
                             {"locker", &locker},
                             {"time", &time},
                             {"board", &board},
                             {"screen", &screen},
                             {"paper", &paper},
                             {"dirty", &dirty},
                             {"chair", &chair},
                             {"str", &str},
                             {"lever", &lever},
                             {"octopus", &octopus}})
        f.Field(name, *ref, Binding::Optional);
}

void DeskView1::OnStarted() {
    Pushes(desk, "Desk1");
    Pushes(locker, "Locker1");
    Pushes(time, "TimeTable1");
    Pushes(board, "BlackBoard1");
    Pushes(screen, "ScreenView1");
    init = true;
    Load();
}

void DeskView1::Load() {
    SetShown(paper, IsUsed(ItemType::TapeSet1));
    SetShown(dirty, !IsUsed(ItemType::Clearner1));
    SetShown(chair, ChairHere());
    SetShown(str, IsUsed(ItemType::Chalk1));
    SetShown(lever, IsUsed(ItemType::Lever1));
    SetShown(octopus, !IsUsed(ItemType::LightOn1));
}

void Desk1::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"touch", &touch},
                             {"globe", &globe},
                             {"sharpener", &sharpener},
                             {"pc", &pc},
                             {"chair", &chair},
                             {"data", &data},
                             {"clean", &clean},
                             {"str", &str},
                             {"lever", &lever},
                             {"close", &close},
                             {"disp", &disp}})
        f.Field(name, *ref, Binding::Optional);
}

void Desk1::OnStarted() {
    Pushes(touch, "BlackBoard1");
    Pushes(globe, "Globe1");
    Pushes(sharpener, "Sharpener1");
    Pushes(pc, "PcView1");
    Ref<Desk1> self(this);
    // The chair is picked up on the spot instead of opening a view, so it gets its own handler. It
    // can be tapped here only while Load shows it, that is, at spot 1.
    OnTap(chair.Get(), [self] {
        if (self) MovableChair::TakeBack(self->chair.Get());
    });
    init = true;
    Load();
}

void Desk1::Load() {
    const bool pcSolved = IsComplete(ConditionType::InputPc1);
    const bool disc = IsUsed(ItemType::Disc1);
    SetShown(chair, ChairHere());
    SetShown(data, disc);
    SetShown(clean, IsUsed(ItemType::Clearner1));
    SetShown(str, IsUsed(ItemType::Chalk1));
    SetShown(lever, IsUsed(ItemType::Lever1));
    // The exact opposite of the open tray in PcView1, which needs the PC solved and the disc not
    // yet used. Unsolved gives closed, solved gives open, and a used disc gives closed again.
    // Change both conditions together, or the desk and the PC view will disagree about the tray.
    SetShown(close, !pcSolved || disc);
    SetShown(disp, pcSolved);
}

void FurnitureView::Reflect(FieldVisitor& f) {
    // Only obj is bound without the optional mark, because it is the spot that opens the close-up.
    // The other pictures may be missing, which lets furniture with different details share this
    // class.
    f.Field(VEYRA_FIELD(obj));
    for (auto [name, ref] : {std::pair{"clean", &clean}, {"chair", &chair}, {"handle", &handle}, {"empty", &empty}})
        f.Field(name, *ref, Binding::Optional);
}

void FurnitureView::OnStarted() {
    // Kind supplies the item whose close-up opens, so the wiring is the same for each piece of
    // furniture.
    OpensCloseUp(obj, Kind());
    init = true;
    Load();
}

void FurnitureView::Load() {
    SetShown(clean, IsUsed(ItemType::Clearner1));
    SetShown(chair, ChairHere());
    // Follows the same lever flag as the lever pictures in DeskView1 and Desk1.
    SetShown(handle, IsUsed(ItemType::Lever1));
    SetShown(empty, IsUsed(ItemType::KeyHeart1));
}

}  // namespace veyra::game
