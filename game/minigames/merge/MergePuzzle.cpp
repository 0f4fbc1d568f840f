/*
 * Runs a falling-block board on which equal numbers merge while a timed gauge pushes new rows in
 * from below. The block objects under the stage are the only board state: column and row are
 * worked out from their positions, and the number is read from each block. Update fills the gauge
 * and calls CreateBlocks, while pointer events go through PressPiece and ReleasePiece to Merge and
 * Settle. The block in `lifted_` is invisible to PieceAt, which both dragging and closing the gap
 * rely on. Setup must run on a loaded stage before play starts.
 */
#include "game/minigames/merge/MergePuzzle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneLoader.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Common.h"
#include "game/core/DataManager.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/minigames/merge/SlidePiece.h"

namespace veyra::game {
namespace {

/// A release nearer than this to the block's home (sideways and upwards) puts it back.
constexpr float kStayDistance = 45.0f;
/// Rows a block may rest on: 0 (y -350) to 7 (y 350); row 8 is y 450, past the top.
constexpr int kRows = 8;

SlidePiece* PieceOf(const GameObject* o) {
    return o ? o->GetComponent<SlidePiece>() : nullptr;
}

// False for null, for a child without a SlidePiece and for a merged block, so callers can pass
// PieceAt's result straight in. The `broken` test takes a merged block off the board at once,
// whenever its object goes away.
bool Live(const GameObject* o) {
    const SlidePiece* p = PieceOf(o);
    return p && !p->broken && !o->IsDestroying();
}

}  // namespace

void MergePuzzle::Reflect(FieldVisitor& f) {
    MiniGame::Reflect(f);
    f.Field(VEYRA_FIELD(gage));
    f.Field(VEYRA_FIELD(baseGage), Binding::Optional);
    f.Field(VEYRA_FIELD(_stageButtonList));
}

int MergePuzzle::GetClearCount() { return SavedCount(kSaveKey); }

void MergePuzzle::SetClearCount(int n) { RaiseSavedCount(kSaveKey, n); }

// The strict comparison keeps the left column on a tie: x = 0 is 51 from columns 2 and 3 and gives
// 2. An x beyond the board gives the outermost column.
int MergePuzzle::ColumnOf(float x) {
    int best = 0;
    for (int c = 1; c < kColumns; ++c)
        if (std::abs(kColumnX[c] - x) < std::abs(kColumnX[best] - x)) best = c;
    return best;
}

// Rounds to the nearest row without clamping: y = 40 gives 3.9 and so row 4, while y = -420 gives
// row -1. Callers must bound the result where they need a real row.
int MergePuzzle::RowOf(float y) {
    return static_cast<int>(std::lround((y - kBottomY) / kRowHeight));
}

void MergePuzzle::OnStarted() {
    TuorialCondition = ConditionType::TurialMergePuzzle;
    MiniGame::OnStarted();
    if (GameObject* label = LabelOf(_selectButton.Get()))
        if (auto* text = label->GetComponent<Text>()) text->color = kGrey;
    LabelTutorialPages(SentenceManager::SentenceType::MergePuzzle1);
    Load();
    _stageName = "1";
    LoadLevel();
    init = true;
}

void MergePuzzle::Load() {
    Pause = false;
    MiniGame::Load();
}

void MergePuzzle::Close() {
    MiniGame::Close();
}

// The key is constant, so the same level is requested whatever `_stageName` holds.
void MergePuzzle::LoadLevel() { CreateStageAndSetup(kLevelKey); }

bool MergePuzzle::TutorialShown() const {
    return _tutorial && _tutorial->ActiveSelf();
}

// Snaps the template's blocks to the grid and gives them random numbers. Nothing is settled here,
// so equal neighbours in the starting stack stay apart until a move or a fall involves one of
// them.
void MergePuzzle::Setup() {
    MiniGame::Setup();
    Pause = false;
    maxIndex = 5;
    gameOverFlg = false;
    cleared_ = false;
    lifted_.Reset();
    GameObject* stage = _stage.Get();
    if (!stage) return;
    Ref<MergePuzzle> self(this);
    for (size_t i = 0; i < stage->ChildCount(); ++i) {
        GameObject* o = stage->Child(i);
        SlidePiece* piece = PieceOf(o);
        if (!piece) continue;
        glm::vec3 p = o->transform().LocalPosition();
        Place(o, ColumnOf(p.x), std::clamp(RowOf(p.y), 0, kRows - 1));
        // A fixed block is known only by its number 0, so writing a number to it would turn it
        // into an ordinary block.
        if (!piece->IsFixed()) piece->SetNumber(Random::Range(1, maxIndex));
    }
    for (size_t i = 0; i < stage->ChildCount(); ++i) {
        GameObject* o = stage->Child(i);
        if (PieceOf(o) && !PieceOf(o)->IsFixed()) BindPiece(o);
    }
    // Needs `gameOverFlg` already cleared above, as StartBar does nothing while it is set.
    StartBar();
}

void MergePuzzle::BindPiece(GameObject* o) {
    Ref<MergePuzzle> self(this);
    Ref<GameObject> piece(o);
    auto* trigger = o->AddComponent<EventTrigger>();
    // Turns the pointer's screen position into the stage's local space, the one the grid is
    // measured in; it fails when the stage is gone.
    auto local = [self](const PointerEventData& data, glm::vec2& at) {
        GameObject* stage = self ? self->_stage.Get() : nullptr;
        auto* rect = stage ? stage->GetComponent<RectTransform>() : nullptr;
        return rect && rect->ScreenPointToLocalPoint(data.position, at);
    };
    trigger->AddListener(PointerEventType::PointerDown, [self, piece](PointerEventData&) {
        if (self && piece) self->PressPiece(piece.Get());
    });
    trigger->AddListener(PointerEventType::Drag, [self, piece, local](PointerEventData& data) {
        glm::vec2 at;
        if (!self || !piece || self->lifted_.Get() != piece.Get() || !local(data, at)) return;
        at.x = std::clamp(at.x, kColumnX[0], kColumnX[kColumns - 1]);
        at.y = std::clamp(at.y, kBottomY, kTopY);
        piece->transform().SetLocalPosition({at.x, at.y, 0.0f});
    });
    trigger->AddListener(PointerEventType::PointerUp, [self, piece, local](PointerEventData& data) {
        glm::vec2 at;
        if (!self || !piece || self->lifted_.Get() != piece.Get()) return;
        // Without a usable pointer position the block is released where it was last drawn, so that
        // it does not stay lifted.
        if (!local(data, at)) at = glm::vec2(piece->transform().LocalPosition());
        self->ReleasePiece(piece.Get(), at);
    });
}

// The held block is included, unlike in PieceAt, so callers that want only resting blocks must
// leave it out themselves.
std::vector<GameObject*> MergePuzzle::Pieces() const {
    std::vector<GameObject*> out;
    GameObject* stage = _stage.Get();
    if (!stage) return out;
    for (size_t i = 0; i < stage->ChildCount(); ++i) {
        GameObject* o = stage->Child(i);
        if (Live(o) && !PieceOf(o)->IsFixed()) out.push_back(o);
    }
    return out;
}

// Searches the stage's children by position, fixed blocks included. Skipping the held block lets
// the others fall through its old place and keeps it from being its own drop target.
GameObject* MergePuzzle::PieceAt(int column, int row) const {
    GameObject* stage = _stage.Get();
    if (!stage || column < 0 || column >= kColumns) return nullptr;
    for (size_t i = 0; i < stage->ChildCount(); ++i) {
        GameObject* o = stage->Child(i);
        if (!Live(o) || o == lifted_.Get()) continue;
        glm::vec3 p = o->transform().LocalPosition();
        if (ColumnOf(p.x) == column && RowOf(p.y) == row) return o;
    }
    return nullptr;
}

// Gives the row above the highest block, not the number of blocks: a lone fixed block in row 3
// gives 4. Row 8 is looked at as well, because a rise can lift a block there.
int MergePuzzle::Height(int column) const {
    int h = 0;
    for (int r = 0; r <= kRows; ++r)
        if (PieceAt(column, r)) h = r + 1;
    return h;
}

void MergePuzzle::Place(GameObject* piece, int column, int row) {
    glm::vec2 at = Cell(column, row);
    piece->transform().SetLocalPosition({at.x, at.y, 0.0f});
    piece->transform().SetLocalScale(glm::vec3(1.0f));
}

void MergePuzzle::StartBar() {
    if (gameOverFlg) return;
    gageTime = 0.0f;
    if (auto* image = gage ? gage->GetComponent<Image>() : nullptr) image->fillAmount = 0.0f;
}

// The gauge stands still while the game is paused, lost or covered by the tutorial or the stage
// list.
void MergePuzzle::Update() {
    if (!_stage || Pause || TutorialShown() || gameOverFlg) return;
    if (_stageSelect && _stageSelect->ActiveSelf()) return;
    gageTime += Time::DeltaTime();
    if (auto* image = gage ? gage->GetComponent<Image>() : nullptr)
        image->fillAmount = std::min(1.0f, gageTime / gageTimer);
    if (gageTime < gageTimer) return;
    CreateBlocks();
    // Time beyond the full gauge is dropped, not carried over. If the rise has just lost the game,
    // this call does nothing and the gauge stays empty.
    StartBar();
}

// Returns null when there is no stage or the template lacks a SlidePiece; an unusable copy is
// destroyed again.
GameObject* MergePuzzle::NewPiece(int column, int row) {
    GameObject* o = _stage ? SceneLoader::Instantiate(kPieceKey, _stage.Get()) : nullptr;
    if (!o || !PieceOf(o)) {
        Log(std::string("Failed to load asset from address:. Error: no template ") + kPieceKey);
        if (o) Destroy(o);
        return nullptr;
    }
    o->name = std::to_string(++createCount);
    // Puts the new block before its siblings, so a block being held keeps its place as the last
    // one. This shifts the child indices, so it must not happen inside a loop over them.
    o->SetAsFirstSibling();
    Place(o, column, row);
    PieceOf(o)->SetNumber(Random::Range(1, maxIndex));
    BindPiece(o);
    return o;
}

void MergePuzzle::CreateBlocks() {
    GameObject* stage = _stage.Get();
    if (!stage) return;
    // The whole stack rises one row, the held block's home with it.
    for (size_t i = 0; i < stage->ChildCount(); ++i) {
        GameObject* o = stage->Child(i);
        if (!Live(o)) continue;
        if (o == lifted_.Get()) {
            liftedHome_.y += 1;
            continue;
        }
        glm::vec3 p = o->transform().LocalPosition();
        o->transform().SetLocalPosition({p.x, p.y + kRowHeight, 0.0f});
    }
    // The new row comes in only after the rise has emptied row 0; added earlier, it would be
    // lifted too.
    for (int c = 0; c < kColumns; ++c) NewPiece(c, 0);
    // A block from row 7 (y 350) now stands at y 450 and ends the game, while one from row 6 stops
    // at 350 and is still in play. The held block is left out because its position follows the
    // finger.
    for (GameObject* o : Pieces())
        if (o != lifted_.Get() && o->transform().LocalPosition().y >= kTopY) {
            GameOver();
            return;
        }
}

void MergePuzzle::GameOver() {
    gameOverFlg = true;
    gageTime = 0.0f;
    if (auto* image = gage ? gage->GetComponent<Image>() : nullptr) image->fillAmount = 0.0f;
    Common::TouchBlockWithTime(1.0f);
}

// Only one block can be held at a time. Its home must be recorded before the first drag event
// moves it.
bool MergePuzzle::PressPiece(GameObject* piece) {
    if (!Live(piece) || PieceOf(piece)->IsFixed() || TutorialShown() || lifted_) return false;
    glm::vec3 p = piece->transform().LocalPosition();
    liftedHome_ = {ColumnOf(p.x), RowOf(p.y)};
    lifted_ = piece;
    PieceOf(piece)->isDragging = true;
    piece->SetAsLastSibling();
    return true;
}

// Either puts the block back, merges it into an equal one under the finger, or drops it on a
// column. The rest of the stack settles first, so the target is looked up on the board as it
// stands after the gap has closed.
void MergePuzzle::ReleasePiece(GameObject* piece, glm::vec2 at) {
    if (!piece || lifted_.Get() != piece) return;
    lifted_.Reset();
    PieceOf(piece)->isDragging = false;
    const glm::vec2 home = Cell(liftedHome_.x, liftedHome_.y);
    // The height test is signed, so a release anywhere below home within 45 sideways counts as
    // staying. From home (-51, -50), a release at (-20, -300) goes back, but one at (-51, 10) is
    // 60 higher and goes on.
    if (std::abs(at.x - home.x) < kStayDistance && at.y - home.y < kStayDistance) {
        Place(piece, liftedHome_.x, liftedHome_.y);
        return;
    }
    // The block leaves its home: it is kept off the board while the stack closes the gap.
    lifted_ = piece;
    Settle({});
    lifted_.Reset();
    const int column = ColumnOf(at.x);
    // A release above or below the stack finds no block here and falls through to the drop on top
    // of the column.
    GameObject* target = PieceAt(column, RowOf(at.y));
    if (Live(target) && !PieceOf(target)->IsFixed() && PieceOf(target)->Number() == PieceOf(piece)->Number()) {
        Merge(target, piece);
        Settle({target});
        return;
    }
    int to = column;
    if (Height(to) >= kRows) to = liftedHome_.x;  // a full column takes nothing: back to its own
    Place(piece, to, Height(to));
    Settle({piece});
}

// `into` keeps its place and takes the new number, while `from` leaves the board. The caller must
// run Settle afterwards to close the gap.
void MergePuzzle::Merge(GameObject* into, GameObject* from) {
    SlidePiece* t = PieceOf(into);
    SlidePiece* m = PieceOf(from);
    const int n = m->Number() + 1;
    t->SetNumber(n);
    m->broken = true;
    Destroy(from);
    // Must come before maxIndex is raised, since ClearAnimation saves the old value. The first 10
    // is made with maxIndex at 9, so 9 is passed on, and maxIndex then becomes 10.
    if (n == kGoal) ClearAnimation();
    maxIndex = std::max(maxIndex, n);
}

// Alternates one full pass of gravity with at most one merge until a pass merges nothing. Each
// repeat removes a block, so it ends. Only blocks in `active` look for an equal: with 2, a gap and
// 2 in a column, the upper 2 falls to row 1, becomes active and merges into a 3 in row 0.
void MergePuzzle::Settle(std::vector<GameObject*> moved) {
    std::vector<Ref<GameObject>> active(moved.begin(), moved.end());
    for (bool changed = true; changed;) {
        changed = false;
        // Gravity: in each column the blocks close up from the bottom; a fixed block stays
        // where it is and holds up the blocks above it.
        for (int c = 0; c < kColumns; ++c) {
            // The lowest row still free. Going upwards, blocks in rows 0, 2 and 3 end in 0, 1 and
            // 2, and a fixed block in row 4 makes 5 the next free row.
            int floor = 0;
            for (int r = 0; r <= kRows; ++r) {
                GameObject* o = PieceAt(c, r);
                if (!o) continue;
                if (PieceOf(o)->IsFixed()) {
                    floor = r + 1;
                    continue;
                }
                if (floor < r) {
                    Place(o, c, floor);
                    active.emplace_back(o);
                }
                ++floor;
            }
        }
        // A block that moved meets its equal below (it drops into it) or above (that one
        // drops onto it).
        for (const Ref<GameObject>& ref : active) {
            GameObject* o = ref.Get();
            if (!Live(o)) continue;
            glm::vec3 p = o->transform().LocalPosition();
            const int c = ColumnOf(p.x), r = RowOf(p.y), n = PieceOf(o)->Number();
            GameObject* below = PieceAt(c, r - 1);
            if (Live(below) && !PieceOf(below)->IsFixed() && PieceOf(below)->Number() == n) {
                Merge(below, o);
                // The merged block may meet another equal, so it joins the list. The loop must be
                // left right after this, as growing the vector can invalidate its iterators;
                // gravity also has to close the gap before the next merge.
                active.emplace_back(below);
                changed = true;
                break;
            }
            GameObject* above = PieceAt(c, r + 1);
            if (Live(above) && !PieceOf(above)->IsFixed() && PieceOf(above)->Number() == n) {
                Merge(o, above);
                // `o` is the survivor here and already in `active`, so it is not added again.
                changed = true;
                break;
            }
        }
    }
}

// `cleared_` limits this to one run per Setup, even if play goes on and a second 10 is made.
void MergePuzzle::ClearAnimation() {
    if (cleared_) return;
    cleared_ = true;
    // At the merge that makes the goal, maxIndex still holds the highest number before it.
    SetClearCount(maxIndex);
    Common::TouchBlockWithTime(1.0f);
    if (!_isEscape) return;  // in a room play goes on
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::REMOCOM_ON, 0.4f);
    After(1.0f, [this] {
        LoadStageSelect();
        if (_stageSelect) _stageSelect->SetActive(true);
    });
}

void MergePuzzle::Incentive() {
    if (ClearFlg) {
        ClearAnimation();
        return;
    }
    GameObject* stage = _stage.Get();
    if (!stage) return;
    if (!_isEscape) gageTimer = kHintSeconds;
    // The two lowest rows go; everything else comes down two rows.
    for (size_t i = 0; i < stage->ChildCount(); ++i) {
        GameObject* o = stage->Child(i);
        if (!Live(o) || o == lifted_.Get()) continue;
        glm::vec3 p = o->transform().LocalPosition();
        // Fixed blocks in these rows go too. All other resting blocks drop by the same 200, for
        // example from y 150 to -50, so stacks keep their shape and need no settling.
        if (RowOf(p.y) < 2) {
            PieceOf(o)->broken = true;
            Destroy(o);
        } else {
            o->transform().SetLocalPosition({p.x, p.y - 2.0f * kRowHeight, 0.0f});
        }
    }
    After(2.0f, [this] {
        // The flag has to be cleared first, or StartBar would return without emptying the gauge.
        // This is also what lets a lost game go on.
        gameOverFlg = false;
        StartBar();
    });
}

// The old stage is replaced inside the fade's callback, which checks `self` because it may run
// after this object is gone. Without a GameController nothing is reloaded.
void MergePuzzle::Restart() {
    MiniGame::Restart();
    Ref<MergePuzzle> self(this);
    auto reload = [self] {
        if (!self) return;
        if (self->_stage) Destroy(self->_stage.Get());
        self->_stage.Reset();
        self->LoadLevel();
    };
    if (GameController* controller = GameController::instance()) controller->BlackFadeInOut(reload, 2.0f);
}

void MergePuzzle::LoadStageSelect() {
    const int count = GetClearCount();
    Ref<MergePuzzle> self(this);
    for (size_t i = 0; i < _stageButtonList.size(); ++i) {
        GameObject* button = _stageButtonList[i].Get();
        if (!button) continue;
        const int level = static_cast<int>(i);
        if (GameObject* label = LabelOf(button))
            if (auto* text = label->GetComponent<Text>()) text->text = std::to_string(level + 1);
        // With a saved count of 9, the buttons at index 0 to 9 can be used and those at 0 to 8 get
        // the cleared colour.
        SetButtonLive(button, count >= level);
        if (auto* image = button->GetComponent<Image>()) image->color = level < count ? kClearedColor : Color(1.0f);
        // This method runs each time the list is refreshed, so bound buttons are remembered; a
        // second trigger would make one tap restart twice.
        if (std::find(boundStageButtons_.begin(), boundStageButtons_.end(), Ref<GameObject>(button)) ==
            boundStageButtons_.end()) {
            boundStageButtons_.emplace_back(button);
            Common::AddEventTrigger(button, [self, b = Ref<GameObject>(button)] {
                if (self && b) self->PushStageButton(b.Get());
            });
        }
    }
}

void MergePuzzle::PushStageButton(GameObject* button) {
    _stageName = button->name;
    Restart();
    // The list stays up for the first 1.1 seconds of the 2 second fade, and while it is active
    // Update keeps the gauge still.
    After(1.1f, [this] {
        if (_stageSelect) _stageSelect->SetActive(false);
    });
}

}  // namespace veyra::game
