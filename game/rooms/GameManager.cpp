/*
 * Binds the first room's views, finds them by name and runs the scene's start. Two tables of name
 * and member pointer drive both `Reflect` and `View`, so one row makes a view bindable and
 * openable alike. `OnStarted` reads the `Opening1` flag once, sets up panels and canvas from it,
 * and passes it to `StartBeforeFirstFrame`. There a first visit gets the tutorial and a later one
 * gets only the music.
 */
#include "game/rooms/GameManager.h"

#include <span>
#include <utility>

#include "game/core/ActionManager.h"
#include "game/core/BonusManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/rooms/TutorialLayer.h"

namespace veyra::game {
namespace {

using ViewField = std::pair<const char*, Ref<GameObject> GameManager::*>;

// The view fields that a room object may open by name: the walls, then one row per closer
// view or lock (a new view is its member and one row here).
constexpr ViewField kWalls[] = {
    {"View1", &GameManager::View1},
    {"View2", &GameManager::View2},
    {"View3", &GameManager::View3},
    {"View4", &GameManager::View4},
};
// Each string is both the field name given to the visitor and the key that `View` compares, so
// renaming one changes what scenes bind and what room objects can open. A member without a row is
// neither bound by the loop in `Reflect` nor found by `View`.
constexpr ViewField kViews[] = {
    {"DeskView1", &GameManager::DeskView1},
    {"Desk1", &GameManager::Desk1},
    {"BlackBoard1", &GameManager::BlackBoard1},
    {"Clock1", &GameManager::Clock1},
    {"Globe1", &GameManager::Globe1},
    {"Sharpener1", &GameManager::Sharpener1},
    {"BoxDesk1", &GameManager::BoxDesk1},
    {"Locker1", &GameManager::Locker1},
    {"Fish1", &GameManager::Fish1},
    {"NoteDesk1", &GameManager::NoteDesk1},
    {"Love1", &GameManager::Love1},
    {"ScreenView1", &GameManager::ScreenView1},
    {"TimeTable1", &GameManager::TimeTable1},
    {"PcView1", &GameManager::PcView1},
    {"WhaleView1", &GameManager::WhaleView1},
    {"PcDisp1", &GameManager::PcDisp1},
    {"Screen1", &GameManager::Screen1},
    {"Printer1", &GameManager::Printer1},
    {"WhaleEye1", &GameManager::WhaleEye1},
    {"DoorSwitchView1", &GameManager::DoorSwitchView1},
    {"Concent1", &GameManager::Concent1},
    {"CurtainRope1", &GameManager::CurtainRope1},
    {"TimeTableBig1", &GameManager::TimeTableBig1},
    {"BlackBoardCase1", &GameManager::BlackBoardCase1},
    {"LockerInput1_1", &GameManager::LockerInput1_1},
    {"LockerInput1_2", &GameManager::LockerInput1_2},
    {"LockerInput1_3", &GameManager::LockerInput1_3},
    // wall 2, then the locks of walls 2 to 4
    {"BlackBoardView2", &GameManager::BlackBoardView2},
    {"Speaker2", &GameManager::Speaker2},
    {"ShujiDesk2", &GameManager::ShujiDesk2},
    {"BookDesk2", &GameManager::BookDesk2},
    {"Locker2", &GameManager::Locker2},
    {"DeskPocket2", &GameManager::DeskPocket2},
    {"Papers2", &GameManager::Papers2},
    {"Concent2", &GameManager::Concent2},
    {"CleanerButton2", &GameManager::CleanerButton2},
    {"CleanerView2", &GameManager::CleanerView2},
    {"LockerInput2", &GameManager::LockerInput2},
    {"SafeInput2", &GameManager::SafeInput2},
    {"DoorSwitch3", &GameManager::DoorSwitch3},
    {"DrawerInput3", &GameManager::DrawerInput3},
    {"LockerInputLeft3", &GameManager::LockerInputLeft3},
    {"LockerRightInput3", &GameManager::LockerRightInput3},
    {"FanInput4", &GameManager::FanInput4},
    {"LockerInput4", &GameManager::LockerInput4},
    {"LockerInput4_4", &GameManager::LockerInput4_4},
    {"ToolboxInput4", &GameManager::ToolboxInput4},
    {"BookShelfView3", &GameManager::BookShelfView3},
    {"BookShelf3", &GameManager::BookShelf3},
    {"BookShelfDrawer3", &GameManager::BookShelfDrawer3},
    {"Locker3", &GameManager::Locker3},
    {"LockerLeft3", &GameManager::LockerLeft3},
    {"LockerRight3", &GameManager::LockerRight3},
    {"Shark3", &GameManager::Shark3},
    {"NoteFloating3", &GameManager::NoteFloating3},
    {"DeskPaper3", &GameManager::DeskPaper3},
    {"DeskAdmin3", &GameManager::DeskAdmin3},
    {"PaperMark3", &GameManager::PaperMark3},
    {"Display3", &GameManager::Display3},
    {"Door3", &GameManager::Door3},
    {"DoorHole3", &GameManager::DoorHole3},
    {"BoardView4", &GameManager::BoardView4},
    {"Board4", &GameManager::Board4},
    {"Book4", &GameManager::Book4},
    {"BookShelf4", &GameManager::BookShelf4},
    {"Cardboard4", &GameManager::Cardboard4},
    {"DeskNote4", &GameManager::DeskNote4},
    {"Locker4", &GameManager::Locker4},
    {"ToolBox4", &GameManager::ToolBox4},
    {"Window4", &GameManager::Window4},
    {"WindowFish4", &GameManager::WindowFish4},
    {"PcInput1", &GameManager::PcInput1},
};

}  // namespace


const PlaySceneManager::Policy& GameManager::policy() const {
    // Built on the first call and kept, so the returned reference stays valid; settings not named
    // here keep the defaults of `Policy`.
    static const Policy policy{.slideDistance = kSlideDistance};
    return policy;
}

void GameManager::Reflect(FieldVisitor& f) {
    for (auto [name, member] : kWalls) f.Field(name, this->*member);
    // Scenes that stand in for the room (test benches) hold none of its closer views.
    for (auto [name, member] : kViews) f.Field(name, this->*member, Binding::Optional);
    // Bound on its own and in neither table, so `View("ScrewRemoverGame")` returns null; code that
    // opens the game has to use the member.
    f.Field(VEYRA_FIELD(ScrewRemoverGame));
    ReflectShared(f, true);
}

// Compares whole names, case included, in table order, walls first. `View("Desk1")` passes the
// four walls and `DeskView1`, then returns what the second row of `kViews` holds. A matching row
// with an empty reference ends the search with null, just as an unknown or empty name does.
GameObject* GameManager::View(std::string_view name) const {
    for (const auto& table : {std::span<const ViewField>(kWalls), std::span<const ViewField>(kViews)})
        for (auto [field, member] : table)
            if (name == field) return (this->*member).Get();
    return nullptr;
}

// Static, so callers need no manager at hand: without an instance it does nothing. A wall that is
// unset or has no `jellyfish` is skipped and the others are still handled.
void GameManager::ShowJellyfish() {
    GameManager* manager = instance();
    if (!manager) return;
    for (const Ref<GameObject>& wall : {manager->View1, manager->View2, manager->View3, manager->View4})
        if (GameObject* fish = wall ? wall->FindDescendant("jellyfish") : nullptr) fish->SetActive(true);
}

// `Escape` and `EnglishBook1` are reset on each run, whatever earlier play left in them.
// `Opening1` is not touched, so `OnStarted` can still tell a first visit from a later one. A
// service without an instance only loses its own step.
void GameManager::StartScene() {
    if (ItemManager* items = ItemManager::instance()) items->SetItemList();
    if (BonusManager* bonus = BonusManager::instance()) bonus->Setup();
    if (ConditionManager* conditions = ConditionManager::instance()) conditions->ResetCondition(ConditionType::Escape);
    if (ItemManager* items = ItemManager::instance()) items->ResetItem(ItemType::EnglishBook1);
}

void GameManager::OnStarted() {
    _touch_manager = std::make_unique<StateManager::TouchManager>();
    ConditionManager* conditions = ConditionManager::instance();
    // Read before `StartBeforeFirstFrame`, which sets this same flag; read afterwards, a first
    // visit would look like a later one and show the panels. Without a condition manager the visit
    // counts as the first.
    const bool opened = conditions && conditions->IsComplate(ConditionType::Opening1);
    SetPanelsShown(opened);
    SetupCanvas();
    Common::TouchBlockWithTime(2.0f);
    StartBeforeFirstFrame(opened);
}

void GameManager::StartBeforeFirstFrame(bool opened) {
    if (opened) {
        // The delay equals the 2 s touch block in `OnStarted`, so the music starts about when
        // touches come back.
        StartRoutine(ActionManager::DelayMethod(2.0f, [] { TutorialLayer::StartRoomMusic(); }));
        return;
    }
    // The flag is set as soon as the tutorial is created, not when it ends, so a later start that
    // finds it set skips the tutorial even if this one was cut short.
    TutorialLayer::Create();
    if (ConditionManager* conditions = ConditionManager::instance())
        conditions->ComplateCondition(ConditionType::Opening1);
}

}  // namespace veyra::game
