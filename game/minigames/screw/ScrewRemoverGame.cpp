/*
 * Runs a level of bolts, holes and hinged plates. Setup collects the stage's objects by tag and
 * attaches the tap handlers; a first tap lifts a bolt, a second one either moves it to a free
 * hole, which destroys the hinges at the hole it left, or puts it back. Physics then drops the
 * plates, and Update watches for the moment when all are switched off. A hole's CanvasGroup alpha
 * doubles as its state: 0 is set where a bolt comes to rest, 1 when it is lifted out. _stageName
 * picks the level, so it must be set before a load.
 */
#include "game/minigames/screw/ScrewRemoverGame.h"

#include <algorithm>
#include <charconv>

#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ActionManager.h"
#include "game/core/ButtonPushu.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/DataManager.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/minigames/screw/ScrewPieces.h"
#include "game/rooms/GameManager.h"

namespace veyra::game {
namespace {

constexpr const char* kBoltPicture = "ScrewRemoverGame_screw";
constexpr const char* kLiftedBoltPicture = "ScrewRemoverGame_screw_up";

void LoadBoltPicture(GameObject* bolt, const char* picture) {
    Common::LoadTexture(picture, bolt, [](GameObject* o) {
        if (auto* image = o->GetComponent<Image>()) image->SetNativeSize();
    });
}

CanvasGroup* GroupOf(GameObject* hole) {
    if (!hole) return nullptr;
    auto* group = hole->GetComponent<CanvasGroup>();
    return group ? group : hole->AddComponent<CanvasGroup>();
}

}  // namespace

void ScrewRemoverGame::Reflect(FieldVisitor& f) {
    MiniGame::Reflect(f);
    f.Field(VEYRA_FIELD(_stageButtonList));
}

int ScrewRemoverGame::GetClearCount() { return SavedCount(kSaveKey); }

void ScrewRemoverGame::SetClearCount(int stageNumber) { RaiseSavedCount(kSaveKey, stageNumber); }

int ScrewRemoverGame::RoomStartLevel() { return NextRoomLevel(GetClearCount(), kLastLevel); }

void ScrewRemoverGame::OnStarted() {
    TuorialCondition = ConditionType::TutorialScrewRemoverGame;
    MiniGame::OnStarted();
    LabelTutorialPages(SentenceManager::SentenceType::ScrewRemoverGame1);
    Load();
    if (_isEscape) {
        LoadStageSelect();
        if (_stageSelect) _stageSelect->SetActive(true);
    } else {
        _stageName = std::to_string(RoomStartLevel());
        LoadLevel();
    }
    init = true;
}

void ScrewRemoverGame::LoadLevel() { CreateStageAndSetup(kLevelKey + _stageName); }

void ScrewRemoverGame::Setup() {
    MiniGame::Setup();
    currentBolt.Reset();
    currentHole.Reset();
    plateList.clear();
    boltList.clear();
    holeList.clear();
    hintHole.Reset();
    GameObject* stage = _stage.Get();
    if (!stage) return;
    std::vector<GameObject*> open{stage};
    while (!open.empty()) {
        GameObject* o = open.back();
        open.pop_back();
        // Pushed last to first, so the stack hands the children back in tree order and the lists
        // follow it.
        for (size_t i = o->ChildCount(); i-- > 0;) open.push_back(o->Child(i));
        if (!o->ActiveInHierarchy() || o->IsDestroying()) continue;
        if (o->tag == "Plate") plateList.emplace_back(o);
        else if (o->tag == "Bolt") boltList.emplace_back(o);
        else if (o->tag == "Hole") holeList.emplace_back(o);
    }
    // The handlers outlive this call, so they hold Refs and test them at tap time; a tap is
    // ignored while the tutorial is open.
    Ref<ScrewRemoverGame> self(this);
    auto tutorialShut = [self] { return self && !(self->_tutorial && self->_tutorial->ActiveSelf()); };
    for (const Ref<GameObject>& bolt : boltList)
        Common::AddEventTrigger(bolt.Get(), [self, bolt, tutorialShut] {
            if (tutorialShut() && bolt) self->TouchBolt(bolt.Get());
        });
    for (const Ref<GameObject>& hole : holeList) {
        Common::AddEventTrigger(hole.Get(), [self, hole, tutorialShut] {
            if (tutorialShut() && hole) self->TouchHole(hole.Get());
        });
        if (hole->name == "hint") hintHole = hole;
    }
    // Hidden only now, because the walk above skips inactive objects: the hint hole needs its
    // place in holeList and its tap handler before Incentive shows it.
    if (hintHole) hintHole->SetActive(false);
}

glm::vec2 ScrewRemoverGame::PlaceOf(const GameObject* o) const {
    if (!o) return glm::vec2(0.0f);
    if (const PhysicsWorld2D* world = PhysicsWorld2D::Of(_stage.Get())) return world->PositionOf(o);
    return glm::vec2(o->transform().Position()) / PhysicsWorld2D::kUnitsPerPhysicsUnit;
}

// A bolt does not store its hole; the match is by distance. ScrewLevel's minimum spacing of 52
// reference units is 52 / 130 = 0.4 physics units, twice kSamePlace, so a bolt cannot be within
// reach of two holes spaced that far apart.
GameObject* ScrewRemoverGame::HoleAt(const GameObject* bolt) const {
    glm::vec2 at = PlaceOf(bolt);
    for (const Ref<GameObject>& hole : holeList)
        if (hole && glm::distance(PlaceOf(hole.Get()), at) < kSamePlace) return hole.Get();
    return nullptr;
}

void ScrewRemoverGame::TouchBolt(GameObject* bolt) {
    if (currentBolt) {
        Cancel();  // the tapped bolt is not lifted
        return;
    }
    LoadBoltPicture(bolt, kLiftedBoltPicture);
    if (GameObject* hole = HoleAt(bolt)) {
        currentBolt = bolt;
        currentHole = hole;
        GroupOf(hole)->alpha = 1.0f;
    }
}

// The hole must be empty (alpha 1) and ready for a bolt (canAddBolt). A refused tap still puts the
// lifted bolt down.
void ScrewRemoverGame::TouchHole(GameObject* hole) {
    GameObject* bolt = currentBolt.Get();
    CanvasGroup* group = GroupOf(hole);
    HoleStatus* status = hole ? hole->GetComponent<HoleStatus>() : nullptr;
    if (bolt && group && group->alpha == 1.0f && status && status->canAddBolt) {
        glm::vec3 to = hole->transform().LocalPosition();
        bolt->transform().SetLocalPosition({to.x, to.y, 0.0f});
        // Hinges are matched to the hole the bolt came from, so this has to be read before Cancel
        // resets currentHole. A hinge whose anchor is 0.05 units away goes, one 0.4 away stays;
        // stacked plates pinned by the same bolt each lose theirs.
        glm::vec2 left = PlaceOf(currentHole.Get());
        for (const Ref<GameObject>& plate : plateList) {
            if (!plate) continue;
            for (HingeJoint2D* hinge : plate->GetComponents<HingeJoint2D>())
                if (glm::distance(hinge->connectedAnchor, left) < kSamePlace) Destroy(hinge);
        }
    }
    // Cancel looks up the hole under the bolt's present position: the new one after a move, the
    // old one after a refusal. That hole gets alpha 0, and after a move the old one keeps the 1
    // from TouchBolt and is free again.
    if (currentBolt) Cancel();
}

void ScrewRemoverGame::Cancel() {
    GameObject* bolt = currentBolt.Get();
    if (!bolt) return;
    LoadBoltPicture(bolt, kBoltPicture);
    if (GameObject* hole = HoleAt(bolt)) {
        GroupOf(hole)->alpha = 0.0f;
        currentBolt.Reset();
        currentHole.Reset();
    }
}

bool ScrewRemoverGame::IsCorrect() const {
    if (plateList.empty()) return false;
    for (const Ref<GameObject>& plate : plateList)
        if (!plate || plate->ActiveSelf()) return false;
    return true;
}

void ScrewRemoverGame::Update() {
    if (IsCorrect()) ClearAnimation();
}

void ScrewRemoverGame::ClearAnimation() {
    // Makes IsCorrect false from the next Update on, until Setup fills the list again, so one
    // clear is not counted and sounded every frame.
    plateList.clear();
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::SWITCH1, 1.0f);
    SetClearCount(LevelNumber(_stageName));
    Common::TouchBlockWithTime(1.0f);
    if (_isEscape) {
        After(1.0f, [this] {
            LoadStageSelect();
            if (_stageSelect) _stageSelect->SetActive(true);
        });
        return;
    }
    if (GetClearCount() >= kLastLevel) {
        CloseLayer();
        return;
    }
    // The count was raised above, so it gives the next level: clearing level 1 with a saved 0
    // makes it 1 and loads "2".
    _stageName = std::to_string(GetClearCount() + 1);
    Restart();
}

void ScrewRemoverGame::CloseLayer() {
    Tween::DelayedCall(0.8f, [] {
        GameController* controller = GameController::instance();
        if (!controller) return;
        controller->BlackFadeInOut(
            [] {
                if (ConditionManager* conditions = ConditionManager::instance())
                    conditions->ComplateCondition(ConditionType::ClearScrewRemoverGame);
                if (GameManager* room = GameManager::instance()) room->CloseObject(2);
            },
            2.0f);
    }).SetUpdate(true);
}

void ScrewRemoverGame::Incentive() {
    if (ClearFlg) {
        // With the last level saved, ClearAnimation takes the closing path in room mode instead of
        // loading another level.
        SetClearCount(kLastLevel);
        ClearAnimation();
        return;
    }
    if (!_stage) return;  // no level on the board: nothing to hint at
    SpendHintButton();
    if (hintHole) hintHole->SetActive(true);
}

void ScrewRemoverGame::Restart() {
    MiniGame::Restart();
    Ref<ScrewRemoverGame> self(this);
    auto reload = [self] {
        if (!self) return;
        if (self->_stage) Destroy(self->_stage.Get());
        self->_stage.Reset();
        self->LoadLevel();
    };
    if (GameController* controller = GameController::instance()) controller->BlackFadeInOut(reload, 2.0f);
}

void ScrewRemoverGame::LoadStageSelect() {
    Ref<ScrewRemoverGame> self(this);
    FillColouredStageSelect(_stageButtonList, GetClearCount(), [self](GameObject* button) {
        if (self) self->PushStageButton(button);
    });
}

void ScrewRemoverGame::PushStageButton(GameObject* button) {
    // A button is named after its level number: "2" loads "ScrewRemoverGame2".
    _stageName = button->name;
    Restart();
    After(1.1f, [this] {
        if (_stageSelect) _stageSelect->SetActive(false);
    });
}

}  // namespace veyra::game
