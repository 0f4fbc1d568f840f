/*
 * Drives the views of wall 4: the wall itself, the fan board, the shelf with its cardboard box,
 * the desk note, the locker, the toolbox and the window. Progress lives in condition flags, used
 * items and the chair's saved spot, and most Load methods rebuild their pictures from these. That
 * is how a use in one view shows up in another: cutting the box in Cardboard4 also opens it in
 * BookShelf4 and View4. Item uses pass through CanMix and Mix, and timed scenes run as routines or
 * tweens that hold a Ref or are stopped on reload.
 */
#include "game/room1/WallFourViews.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/ActionManager.h"
#include "game/core/ConditionManager.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/locks/LockAnswers.h"
#include "game/room1/CloseUpPictures.h"
#include "game/room1/MovableChair.h"
#include "game/room1/RoomSteps.h"
#include "game/room1/RoomView.h"
#include "game/rooms/GameManager.h"

namespace veyra::game {

using namespace room;

namespace {

bool FanRun() {
    return IsComplete(ConditionType::InputFan4);
}

bool ChairAt(int spot) {
    return MovableChair::Spot() == spot;
}

// An unbound spot gives an empty name, so a drop target can be formed without a check at the call.
std::string NameOf(const Ref<GameObject>& o) {
    return o ? o->name : "";
}

}  // namespace

// --- View4 ---

void View4::Reflect(FieldVisitor& f) {
    // Only the first entry spells out std::pair; it gives the whole list its element type. The
    // strings are the binding names and must match the scene's fields.
    for (auto [name, ref] : {std::pair{"book", &book},
                             {"window", &window},
                             {"frame", &frame},
                             {"shoes", &shoes},
                             {"board", &board},
                             {"desk", &desk},
                             {"bookshelf", &bookshelf},
                             {"fan", &fan},
                             {"fish", &fish},
                             {"paper", &paper},
                             {"chair", &chair},
                             {"open", &open},
                             {"red", &red},
                             {"jellyfish", &jellyfish}})
        f.Field(name, *ref, Binding::Optional);
}

void View4::OnStarted() {
    Pushes(book, "Book4");
    Pushes(window, "Window4");
    Pushes(board, "BoardView4");
    Pushes(desk, "DeskNote4");
    Pushes(bookshelf, "BookShelf4");
    OpensCloseUp(frame, ItemType::PictureStand3d);
    OpensCloseUp(shoes, ItemType::Shoes3d);
    init = true;
    Load();
}

// Safe to repeat, since each picture is set both ways from saved progress and none depends on what
// was shown before.
void View4::Load() {
    SetShown(fan, !FanRun());
    SetShown(fish, !FanRun());
    flg = FanRun();
    SetShown(paper, IsUsed(ItemType::PaperClose1));
    SetShown(chair, ChairAt(BookShelf4::kChairSpot));
    SetShown(open, IsUsed(ItemType::Cutter1));
    SetShown(red, IsUsed(ItemType::LipstickOpen1));
}

// --- BoardView4 ---

void BoardView4::Reflect(FieldVisitor& f) {
    for (auto [name, ref] :
         {std::pair{"fan", &fan}, {"locker", &locker}, {"board", &board}, {"fish", &fish}, {"action", &action}})
        f.Field(name, *ref, Binding::Optional);
}

void BoardView4::OnStarted() {
    Pushes(fan, "FanInput4");
    Pushes(locker, "Locker4");
    Pushes(board, "Board4");
    // A fan that ran before the scene was loaded runs on.
    flg = FanRun();
    Ref<BoardView4> self(this);
    // One endless loop made at start: every kFlicker seconds it toggles the action picture, but
    // only while flg is set. Starting the fan therefore needs no new tween, just the flag.
    flicker_ = veyra::Sequence::Create()
                   .AppendCallback([self] {
                       if (self && self->flg && self->action) self->action->SetActive(!self->action->ActiveSelf());
                   })
                   .AppendInterval(kFlicker)
                   .SetLoops(-1);
    init = true;
    Load();
}

void BoardView4::OnDestroy() {
    // The sequence loops without end, so it has to be killed with the view.
    flicker_.Kill();
    GameSprite::OnDestroy();
}

void BoardView4::Load() {
    SetShown(fan, !FanRun());
    SetShown(fish, !FanRun());
}

void BoardView4::StartAction() {
    StartRoutine(FanSequence());
}

Routine BoardView4::FanSequence() {
    // Starts the flicker at once, kFlagAt seconds before the condition is completed.
    flg = true;
    co_await WaitSeconds(kFlagAt);
    flg = true;
    // Completed before the pictures change, so a Load from here on already hides the fan and the
    // fish by itself.
    if (ConditionManager* conditions = ConditionManager::instance())
        conditions->ComplateCondition(ConditionType::InputFan4);
    Play("扇風機", kFanVolume);
    // Waits add up, so subtracting kFlagAt makes the fish start to fade kFishAt seconds after the
    // routine began.
    co_await WaitSeconds(kFishAt - kFlagAt);
    FadeOut(fish, 1.0f);
    SetShown(fan, false);
    co_await WaitSeconds(1.0f);
}

// --- Board4 ---

void Board4::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(fish), Binding::Optional);
}

void Board4::OnStarted() {
    init = true;
    Load();
}

void Board4::Load() {
    SetShown(fish, !FanRun());
}

// --- BookShelf4 ---

void BookShelf4::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"toolbox", &toolbox},
                             {"cardboard", &cardboard},
                             {"cardboard2", &cardboard2},
                             {"touch", &touch},
                             {"chair", &chair},
                             {"open", &open}})
        f.Field(name, *ref, Binding::Optional);
}

void BookShelf4::OnStarted() {
    Pushes(toolbox, "ToolBox4");
    OnTapSelf(this, cardboard, [](BookShelf4& v) {
        // Three outcomes: with the chair selected it is set down, with the chair already standing
        // the box view opens, and otherwise a message appears.
        UseOrFallBack(v, NameOf(v.cardboard), [&v] {
            if (IsShown(v.chair))
                Push("Cardboard4");
            else
                Toast(v.gameObject(), kNoChairSentence);
        });
    });
    // These spots only accept the chair, hence the empty fallback. The captured pointer refers to
    // a member of the view, which holds because OnTapSelf runs the action only while the view
    // lives.
    for (const Ref<GameObject>* spot : {&cardboard2, &touch})
        OnTapSelf(this, *spot, [spot](BookShelf4& v) { UseOrFallBack(v, NameOf(*spot), {}); });
    OnTapSelf(this, chair, [](BookShelf4& v) { MovableChair::TakeBack(v.chair.Get()); });
    init = true;
    Load();
}

// The same two facts that View4 reads, so the shelf looks alike from near and far.
void BookShelf4::Load() {
    SetShown(open, IsUsed(ItemType::Cutter1));
    SetShown(chair, ChairAt(kChairSpot));
}

bool BookShelf4::CanMix() {
    return SelectedItem() == ItemType::Chair1;
}

void BookShelf4::Mix() {
    if (SelectedItem() == ItemType::Chair1) MovableChair::Place(chair.Get(), kChairSpot);
}

// --- Cardboard4 ---

void Cardboard4::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"touch", &touch}, {"open", &open}, {"binoculars", &binoculars}})
        f.Field(name, *ref, Binding::Optional);
}

void Cardboard4::OnStarted() {
    SetupPickup(ItemType::Binoculars1, binoculars);
    OnTapSelf(this, touch, [](Cardboard4& v) { UseOrFallBack(v, NameOf(v.touch), {}); });
    init = true;
    Load();
}

bool Cardboard4::CanMix() {
    return SelectedItem() == ItemType::Cutter1;
}

void Cardboard4::Mix() {
    BeginUse(1.0f);
    FadeIn(open, 1.0f);
    // Using up the cutter is also the saved record of the cut: the Load methods here, in
    // BookShelf4 and in View4 test for it.
    UseUp(ItemType::Cutter1);
    Play(SoundManager::CUTTER);
}

void Cardboard4::Load() {
    SetShown(open, IsUsed(ItemType::Cutter1));
}

// --- DeskNote4 ---

void DeskNote4::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"touch", &touch}, {"red", &red}, {"action", &action}})
        f.Field(name, *ref, Binding::Optional);
}

void DeskNote4::OnStarted() {
    OnTapSelf(this, touch, [](DeskNote4& v) { UseOrFallBack(v, NameOf(v.touch), {}); });
    init = true;
    Load();
}

bool DeskNote4::CanMix() {
    return SelectedItem() == ItemType::LipstickOpen1;
}

// Plays in three steps, all timed from the tap: the action picture fades in, the red mark follows
// at kRedAt with its sound, and the action picture fades out at kActionOutAt.
void DeskNote4::Mix() {
    BeginUse(kBlock);
    FadeIn(action, 1.0f);
    // Used up before the delayed steps, so a Load in between already shows the red mark.
    UseUp(ItemType::LipstickOpen1);
    Ref<DeskNote4> self(this);
    StartRoutine(ActionManager::DelayMethod(kRedAt, [self] {
        if (!self) return;
        Play(SoundManager::LIPSTICK);
        FadeIn(self->red, 1.0f);
    }));
    StartRoutine(ActionManager::DelayMethod(kActionOutAt, [self] {
        if (self) FadeOut(self->action, 1.0f);
    }));
}

void DeskNote4::Load() {
    SetShown(red, IsUsed(ItemType::LipstickOpen1));
}

// --- Locker4 ---

const Compartments::Row& Locker4::Table() const {
    // Static because the caller receives a reference that must outlive the call. The items stand
    // in compartment order with Not for an empty one, so locks 2 and 4 guard ClearnerDirty1 and
    // Lipstick1.
    static const Row row{.items = {ItemType::Not, ItemType::ClearnerDirty1, ItemType::Not, ItemType::Lipstick1},
                         .locks = {{2, ConditionType::InputLocker4, "LockerInput4"},
                                   {4, ConditionType::InputJewelryBox4, "LockerInput4_4"}},
                         .sound = SoundManager::DOOR_OPEN_LIGHT,
                         .loadClearsTaps = false};
    return row;
}

// --- Toolbox4 ---

void Toolbox4::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"touch", &touch}, {"open", &open}, {"item", &item}})
        f.Field(name, *ref, Binding::Optional);
}

void Toolbox4::OnStarted() {
    SetupPickup(ItemType::Fude1, item);
    // The flag is tested on each tap, so the same spot leads to the lock first and opens the box
    // once it is solved.
    OnTapSelf(this, touch, [](Toolbox4& v) {
        if (IsComplete(ConditionType::InputToolbox4))
            v.Open();
        else
            Push("ToolboxInput4");
    });
    init = true;
    Load();
}

// Closes the box on every load, even when its lock is solved; the player then opens it again with
// a tap.
void Toolbox4::Load() {
    SetShown(touch, true);
    SetShown(open, false);
    SetShown(item, false);
}

void Toolbox4::Open() {
    Play(SoundManager::OPEN_RANGE);
    SetShown(open, true);
    // The closed spot gives way to the open picture, so a tap cannot run Open again until Load
    // restores it.
    SetShown(touch, false);
    // A box reopened after the pick-up was taken shows up empty.
    SetShown(item, !IsGot(ItemType::Fude1));
}

void Toolbox4::OpenAction() {
    Ref<Toolbox4> self(this);
    StartRoutine(ActionManager::DelayMethod(kOpenDelay, [self] {
        if (self) self->Open();
    }));
}

// --- Window4 ---

void Window4::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"touch", &touch}, {"obj", &obj}}) f.Field(name, *ref, Binding::Optional);
}

void Window4::OnStarted() {
    OnTapSelf(this, touch, [](Window4& v) {
        if (v.CanMix()) v.Mix();
    });
    init = true;
    Load();
}

bool Window4::CanMix() {
    return SelectedItem() == ItemType::Binoculars1;
}

// Does not use up the binoculars, so the player can look out again.
void Window4::Mix() {
    Push("WindowFish4");
}

// Restarts the drift from kFromY. The old tween goes first, since it would otherwise keep writing
// the position that is being reset. The object then rests for kDriftDelay before moving at a
// steady speed along y.
void Window4::StartAction() {
    if (moveTween.IsActive()) moveTween.Kill();
    if (!obj) return;
    obj->transform().SetLocalPosition({0.0f, kFromY, 0.0f});
    moveTween = tweens::LocalMoveAxis(obj.Get(), 1, kToY, kDriftSeconds);
    moveTween.SetEase(Ease::Linear).SetDelay(kDriftDelay);
}

void Window4::Load() {
    if (moveTween.IsActive()) moveTween.Kill();
    // Drops the old handle, so a missing obj leaves no trace of an earlier tween.
    moveTween = Tween();
    StartAction();
}

// --- WindowFish4 ---

void WindowFish4::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"obj1", &obj1}, {"obj2", &obj2}, {"obj3", &obj3}})
        f.Field(name, *ref, Binding::Optional);
}

void WindowFish4::OnStarted() {
    init = true;
    Load();
}

// Reads the answer of the second locker compartment's lock, so the fish act out that code and
// follow it if it changes. Without an answer the list is empty and no fish passes.
std::vector<int> WindowFish4::PassOrder() {
    std::optional<LockAnswer> answer = LockAnswers::Load(GameController::GAME_SCENE1, "LockerInput1_2");
    return answer ? answer->values : std::vector<int>{};
}

// Numbers count from 1, so 3 gives obj3; anything outside 1 to 3 gives null.
GameObject* WindowFish4::Fish(int n) const {
    const Ref<GameObject>* fish[] = {&obj1, &obj2, &obj3};
    return n >= 1 && n <= 3 ? fish[n - 1]->Get() : nullptr;
}

// Restarts the show from the top. The old routine must stop first, or it would go on moving fish
// and close the view in the middle of the new run. Killing the tweens before the reset keeps the
// fish at rest.
void WindowFish4::Load() {
    if (FishSequence) StopRoutine(FishSequence);
    for (int n = 1; n <= 3; ++n)
        if (GameObject* fish = Fish(n)) {
            Tween::Kill(fish);
            fish->transform().SetLocalPosition({0.0f, kRestY, 0.0f});
        }
    FishSequence = StartRoutine(Passes(PassOrder()));
}

// Takes the order by value, because the routine still reads it after its caller has returned. With
// 2, 3, 1 the passes are obj2, obj3 and obj1, one every kPassEvery seconds.
Routine WindowFish4::Passes(std::vector<int> order) {
    co_await WaitSeconds(kFirstPass);
    Ref<GameObject> last;
    for (int n : order) {
        // Returns the previous fish before the next pass. For a repeated number such as 2, 2 this
        // is what lets the same fish rise a second time.
        if (last) last->transform().SetLocalPosition({0.0f, kRestY, 0.0f});
        last = Fish(n);
        if (last) tweens::LocalMoveAxis(last.Get(), 1, kPassY, kPassSeconds).SetEase(Ease::InQuad);
        // Waits even when the number has no fish, so the rhythm of the remaining passes is kept.
        co_await WaitSeconds(kPassEvery);
    }
    if (last) last->transform().SetLocalPosition({0.0f, kRestY, 0.0f});
    co_await WaitSeconds(kCloseAfter);
    // Cleared before the view closes, so a later Load does not try to stop a routine that has
    // ended.
    FishSequence = {};
    if (GameManager* manager = GameManager::instance()) manager->CloseObject(1);
}

}  // namespace veyra::game
