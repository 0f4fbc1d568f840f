#include "game/room1/CloseUpPictures.h"

#include <vector>

#include "engine/core/ProcessState.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/room1/RoomView.h"
#include "game/rooms/CloseUpRouter.h"
#include "game/rooms/GameManager.h"

namespace veyra::game::room {
namespace {

GameObject* Field(const char* name) {
    GameManager* manager = GameManager::instance();
    return manager ? manager->View(name) : nullptr;
}

bool Solved(ConditionType flag) {
    ConditionManager* conditions = ConditionManager::instance();
    return conditions && conditions->IsComplate(flag);
}

GameObject* CurrentWall() {
    GameManager* manager = GameManager::instance();
    if (!manager) return nullptr;
    const auto index = static_cast<size_t>(manager->_currentViewTyep);
    return index < manager->_slideObjects.size() ? manager->_slideObjects[index].Get() : nullptr;
}

// Where each close-up's picture is when the close-up goes.
const CloseUpPicture kRows[] = {
    {ItemType::WallClock3d, [] { return Field("Clock1"); }, "obj"},
    {ItemType::Globe3d, [] { return Field("Globe1"); }, "obj"},
    {ItemType::Sharpener3d, [] { return Field("Sharpener1"); }, "obj"},
    {ItemType::JewelryBox, [] { return Field("BoxDesk1"); }, "obj"},
    // Wall 1's bag while wall 1 shows, else wall 3's.
    {ItemType::SchoolBag3d, [] { return Field(CurrentWall() == Field("View1") ? "View1" : "View3"); }, "bag"},
    {ItemType::Shoes3d, CurrentWall, "shoes"},
    // Wall 2.
    // Back on the wall unless its valves were set while it was open (a solved trumpet opened
    // again after a restart comes back like an unsolved one).
    {ItemType::Trumpet3d, [] { return Field("View2"); }, "trumpet", nullptr, false, ConditionType::InputTrumpet2},
    {ItemType::SchoolShoes3d, [] { return Field("BlackBoardView2"); }, "shoes", "shoes2"},
    {ItemType::Shuji3d, [] { return Field("ShujiDesk2"); }, "empty", nullptr, true},
    {ItemType::Suitcase3d, [] { return Field("Locker2"); }, "suitcase"},
    {ItemType::PenCase3d, [] { return Field("View3"); }, "pen_case"},
    {ItemType::SchoolBag3d3, [] { return Field("View3"); }, "bag"},
    {ItemType::Shoes, [] { return Field("View3"); }, "shoes"},
    {ItemType::PictureStand3d, [] { return Field("View4"); }, "frame"},
    // The locked book stays hidden once its code is solved.
    {ItemType::SilverKeyBook3d3,
     [] { return Solved(ConditionType::InputSilverKeyBook3) ? nullptr : Field("BookShelf3"); }, "key"},
};

// The close-ups that opened with their puzzle still to solve and have not gone yet (one
// may still be closing as the next opens).
std::vector<ItemType> g_openedUnsolved;

bool CloseUpBusy() {
    ItemManager* items = ItemManager::instance();
    return veyra::game::CloseUpRouter::Pending() || (items && items->_itemSprite);
}

}  // namespace

const CloseUpPicture* CloseUpPictureRow(ItemType kind) {
    for (const CloseUpPicture& row : kRows)
        if (row.kind == kind) return &row;
    return nullptr;
}

GameObject* CloseUpPictureOf(ItemType kind) {
    const CloseUpPicture* row = CloseUpPictureRow(kind);
    GameObject* view = row ? row->view() : nullptr;
    return view ? view->FindDescendant(row->picture) : nullptr;
}

void OpenCloseUpFrom(GameObject* picture, ItemType kind) {
    if (CloseUpBusy()) return;
    if (picture) picture->SetActive(false);
    ShowCloseUp(kind);
}

void CloseUpOpening(ItemType kind) {
    const CloseUpPicture* row = CloseUpPictureRow(kind);
    std::erase(g_openedUnsolved, kind);
    if (row && row->solvedBy != ConditionType::Not && !Solved(row->solvedBy)) g_openedUnsolved.push_back(kind);
}

void CloseUpGone(ItemType kind) {
    const bool openedUnsolved = std::erase(g_openedUnsolved, kind) > 0;
    const CloseUpPicture* row = CloseUpPictureRow(kind);
    if (row && openedUnsolved && Solved(row->solvedBy)) return;
    GameObject* view = row ? row->view() : nullptr;
    if (!view) return;
    // The room may be going too (a scene change): a picture already gone is skipped.
    for (const char* name : {row->picture, row->picture2})
        if (GameObject* picture = name ? view->FindDescendant(name) : nullptr)
            if (!picture->IsDestroying()) picture->SetActive(!row->hides);
}

VEYRA_PROCESS_RESET(close_up_opened_unsolved) {
    g_openedUnsolved.clear();
}

}  // namespace veyra::game::room
