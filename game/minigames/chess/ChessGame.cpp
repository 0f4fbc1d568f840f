/*
 * Runs a sliding-piece puzzle in which the green and red pieces must fill the two outer rows. The
 * scene objects are the board state: a cell's tag tells which colour stands on it, a piece's name
 * tells its cell, and an active cell is one the selected piece can reach. LoadLayout brings in a
 * board and Setup binds it; from then on SelectPiece lights the reachable cells and MovePiece
 * carries out the move and tests for a win. A win goes through ClearAnimation to a dialog in menu
 * mode, or to the closing of the view in room mode.
 */
#include "game/minigames/chess/ChessGame.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AlartSprite.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/DataManager.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/minigames/chess/ChessLevel.h"
#include "game/rooms/PlaySceneManager.h"

namespace veyra::game {
namespace {

// Compares the squared distance over all four channels, so 1e-10 allows a distance of about
// 0.00001. That absorbs float rounding, while a single 8-bit step in one channel (1/255, squared
// about 0.000015) already counts as another colour.
bool SameColour(const Color& a, const Color& b) {
    const float d =
        (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) + (a.a - b.a) * (a.a - b.a);
    return d < 1e-10f;
}

Color ColourOf(const GameObject* o) {
    const auto* image = o ? o->GetComponent<Image>() : nullptr;
    return image ? image->color : Color(0.0f);
}

void SetScale(GameObject* o, float s) {
    if (o) o->transform().SetLocalScale({s, s, 1.0f});
}

}  // namespace

void ChessGame::Reflect(FieldVisitor& f) {
    MiniGame::Reflect(f);
    f.Field(VEYRA_FIELD(_stageButtonList));
}

int ChessGame::GetClearCount() { return SavedCount(kSaveKey); }

void ChessGame::SetClearCount(int stageNumber) { RaiseSavedCount(kSaveKey, stageNumber); }

// The tag a cell carries while a piece of this colour stands on it. Empty cells carry "0", so none
// of the three colours may use that value.
std::string ChessGame::TagOf(const Color& c) {
    if (SameColour(c, kGreen)) return "1";
    if (SameColour(c, kWhite)) return "2";
    if (SameColour(c, kRed)) return "3";
    return "";
}

// "obj_7" gives 7. A null piece, another prefix or a rest that is not a number gives 0, which
// callers treat as no cell.
int ChessGame::CellNumberOf(const GameObject* piece) {
    constexpr std::string_view kPrefix = "obj_";
    if (!piece || piece->name.rfind(kPrefix, 0) != 0) return 0;
    return LevelNumber(std::string_view(piece->name).substr(kPrefix.size()));
}

void ChessGame::OnStarted() {
    // Set ahead of the base start-up, because in room mode that call already begins the tutorial.
    TuorialCondition = ConditionType::TutorialChessGame;
    MiniGame::OnStarted();
    if (GameObject* label = LabelOf(_selectButton.Get()))
        if (auto* text = label->GetComponent<Text>()) text->color = kGrey;
    LabelTutorialPages(SentenceManager::SentenceType::ChessGame1);
    Load();
    // The number counts clears and does not choose a board: with 2 clears saved it is "3", yet the
    // first layout is loaded all the same.
    _stageName = std::to_string(GetClearCount() + 1);
    LoadLayout(kFirstLayout);
    init = true;
}

void ChessGame::LoadLayout(const std::string& key) {
    Ref<ChessGame> self(this);
    // The copy arrives in a later frame, so the view may be gone by then. _stage has to be set
    // before Setup, which reads the board from it.
    CreateStage(key, [self](GameObject* stage) {
        if (!self) return;
        self->_stage = stage;
        self->Setup();
    });
}

// Rebuilds the board state from the loaded objects: cells are named "1", "2" and so on, and the
// piece on cell n is "obj_n". Cell n must end up at index n - 1 of _touchList, which SelectPiece,
// LightupMovePos and IsCorrect rely on, so a level needs every cell.
void ChessGame::Setup() {
    MiniGame::Setup();
    _touchList.clear();
    _currentTouchObject.Reset();
    _target.Reset();
    _onTouch.Reset();
    GameObject* stage = _stage.Get();
    if (!stage) return;
    Ref<ChessGame> self(this);
    for (int n = 1; n <= ChessLevel::kCells; ++n) {
        GameObject* cell = stage->FindChild(std::to_string(n));
        if (!cell) continue;
        GameObject* piece = stage->FindChild("obj_" + std::to_string(n));
        cell->tag = "0";
        _touchList.emplace_back(cell);
        // Inactive means not reachable; LightupMovePos activates cells and MovePiece refuses
        // inactive ones.
        cell->SetActive(false);
        Common::AddEventTrigger(cell, [self, c = Ref<GameObject>(cell)] {
            if (self && c) self->MovePiece(c.Get());
        });
        if (!piece) continue;
        glm::vec3 at = cell->transform().LocalPosition();
        piece->transform().SetLocalPosition(at);
        const std::string tag = TagOf(ColourOf(piece));
        if (!tag.empty()) cell->tag = tag;
        Common::AddEventTrigger(piece, [self, p = Ref<GameObject>(piece)] {
            if (self && p) self->SelectPiece(p.Get());
        });
    }
}

void ChessGame::HideCells() {
    for (const Ref<GameObject>& cell : _touchList)
        if (cell) cell->SetActive(false);
}

// A second tap on the selected piece drops the selection. _target keeps the piece even then, which
// is why MovePiece also compares it with _currentTouchObject.
void ChessGame::SelectPiece(GameObject* piece) {
    HideCells();
    if (_currentTouchObject.Get() == piece) {
        SetScale(piece, 1.0f);
        _currentTouchObject.Reset();
        return;
    }
    SetScale(_currentTouchObject.Get(), 1.0f);
    _currentTouchObject = piece;
    SetScale(piece, kSelectedScale);
    const int n = CellNumberOf(piece);
    if (n < 1 || n > static_cast<int>(_touchList.size())) return;
    GameObject* cell = _touchList[n - 1].Get();
    _target = piece;
    _onTouch = cell;
    LightupMovePos(cell);
    // Applied after the search, so a white piece may pass through an outer row on its way but can
    // stop only on cells 5 to 8.
    if (TagOf(ColourOf(piece)) == "2")  // white pieces stay in the middle row
        for (int k = 1; k <= static_cast<int>(_touchList.size()); ++k)
            if ((k < 5 || k > 8) && _touchList[k - 1]) _touchList[k - 1]->SetActive(false);
}

// Flood fill over the links, from cell to empty cell, lighting each one in the piece's colour. An
// active cell counts as visited, which ends the recursion on loops; the caller must therefore hide
// all cells first, or old lights would block the search.
void ChessGame::LightupMovePos(GameObject* touch) {
    const int a = touch ? LevelNumber(touch->name) : 0;
    if (a < 1 || a > static_cast<int>(_touchList.size())) return;
    const Color colour = ColourOf(_currentTouchObject.Get());
    for (int b : ChessLevel::Links(a)) {
        GameObject* next = b <= static_cast<int>(_touchList.size()) ? _touchList[b - 1].Get() : nullptr;
        if (!next || next->tag != "0" || next->ActiveSelf()) continue;
        next->SetActive(true);
        if (auto* image = next->GetComponent<Image>()) image->color = colour;
        LightupMovePos(next);
    }
}

// Moves the selected piece to a lit cell and keeps tags, name and _onTouch in step. When a green
// piece goes from cell 1 to cell 6, cell 6 gets tag "1", cell 1 gets "0" and the piece becomes
// "obj_6".
void ChessGame::MovePiece(GameObject* cell) {
    GameObject* piece = _target.Get();
    if (!piece || !cell || !cell->ActiveSelf() || _currentTouchObject.Get() != piece) return;
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::CHESS_MOVE_HEAVY, 1.0f);
    SetScale(piece, 1.0f);
    _currentTouchObject.Reset();
    piece->transform().SetLocalPosition(cell->transform().LocalPosition());
    cell->tag = TagOf(ColourOf(piece));
    HideCells();
    // _onTouch still names the cell being left here; it must be emptied before _onTouch moves on,
    // and before IsCorrect reads the tags.
    if (GameObject* left = _onTouch.Get()) left->tag = "0";
    piece->name = "obj_" + cell->name;
    _onTouch = cell;
    if (IsCorrect()) ClearAnimation();
}

bool ChessGame::IsCorrect() const {
    if (_touchList.size() != static_cast<size_t>(ChessLevel::kCells)) return false;
    auto row = [&](int first, const char* tag) {
        for (int k = first; k < first + 4; ++k)
            if (!_touchList[k] || _touchList[k]->tag != tag) return false;
        return true;
    };
    // Indices 0 to 3 are cells 1 to 4, and 8 to 11 are cells 9 to 12. Green and red may take
    // either side, and the middle row is not looked at.
    return (row(0, "1") && row(8, "3")) || (row(0, "3") && row(8, "1"));
}

// Saves the clear first, then blocks touches while the finished board stays in view for a second.
// The delayed steps run through After, so they stop if the view is hidden meanwhile.
void ChessGame::ClearAnimation() {
    SetClearCount(LevelNumber(_stageName));
    if (_isEscape) {
        Common::TouchBlockWithTime(1.0f);
        After(1.0f, [this] { GameOver(); });
        return;
    }
    Common::TouchBlockWithTime(2.0f);
    if (GameController* controller = GameController::instance()) controller->HiddenButtons(2.0f);
    CloseLayer();
}

void ChessGame::CloseLayer() {
    After(1.0f, [] {
        // The progress flag is completed before the view is closed.
        if (ConditionManager* conditions = ConditionManager::instance())
            conditions->ComplateCondition(ConditionType::ClearChessGame);
        if (PlaySceneManager* room = PlaySceneManager::Current()) room->CloseObject(1);
    });
}

void ChessGame::GameOver() {
    Ref<ChessGame> self(this);
    AlartSprite::Create([self](AlartSprite* dialog) {
        if (!self) {
            dialog->Close();
            return;
        }
        if (SentenceManager* s = SentenceManager::instance())
            dialog->SetText(s->GetSentence(SentenceManager::SentenceType::OtherMiniGame));
        if (auto* backdrop = dialog->gameObject()->GetComponent<Image>()) backdrop->color = kBackdrop;
        Ref<AlartSprite> d(dialog);
        dialog->AddButtonEvent(dialog->_yes.Get(), [d] {
            // Runs during the fade, so the dialog is held by a Ref and checked again before it is
            // closed.
            auto leave = [d] {
                if (closeMenuGame) closeMenuGame();
                if (d) d->Close();
            };
            if (GameController* controller = GameController::instance())
                controller->BlackFadeInOut(leave, 2.0f);
            else
                leave();
        });
        dialog->AddButtonEvent(dialog->_no.Get(), [self, d] {
            if (d) d->Close();
            if (!self) return;
            self->Restart();
            self->MiniGame::Restart();  // the first layout again, the hint back
        });
    });
}

void ChessGame::Incentive() {
    if (ClearFlg) {
        SetClearCount(1);
        ClearAnimation();
        return;
    }
    // Must come before Restart, which reads the hint button's raycastTarget to pick the layout.
    SpendHintButton();
    Restart();
}

// Replaces the board during a fade. The references into the old stage are dropped along with it,
// so no tap can act on them before Setup fills them again.
void ChessGame::Restart() {
    Ref<ChessGame> self(this);
    auto reload = [self] {
        if (!self) return;
        if (self->_stage) Destroy(self->_stage.Get());
        self->_stage.Reset();
        self->_touchList.clear();
        self->_currentTouchObject.Reset();
        self->_target.Reset();
        self->_onTouch.Reset();
        GameObject* hint = self->_hintButton.Get();
        auto* image = hint ? hint->GetComponent<Image>() : nullptr;
        // The button is read at the moment of the swap, not when Restart is called. A spent hint
        // keeps giving the hint layout on later restarts, until MiniGame::Restart makes the button
        // tappable again.
        self->LoadLayout(!image || image->raycastTarget ? kFirstLayout : kHintLayout);
    };
    if (GameController* controller = GameController::instance())
        controller->BlackFadeInOut(reload, 2.0f);
    else
        reload();
}

void ChessGame::LoadStageSelect() {
    // Nothing shows this game's level select; the buttons keep the tinted look of the family.
    const int count = GetClearCount();
    for (size_t i = 0; i < _stageButtonList.size(); ++i) {
        GameObject* button = _stageButtonList[i].Get();
        if (!button) continue;
        const int level = static_cast<int>(i);
        if (GameObject* label = LabelOf(button))
            if (auto* text = label->GetComponent<Text>()) text->text = std::to_string(level + 1);
        // With 2 clears, buttons 0 and 1 are tinted and tappable, button 2 is white and tappable,
        // and button 3 onwards is white but takes no taps.
        if (auto* image = button->GetComponent<Image>()) {
            image->raycastTarget = count >= level;
            image->color = level < count ? Color(1.0f, 0.5f, 0.5f, 1.0f) : Color(1.0f);
        }
    }
}

void ChessGame::PushStageButton(GameObject* button) {
    // Taken from the object's name, not its label. A name that is not a number reads as level 0 in
    // ClearAnimation, which raises no saved count.
    _stageName = button->name;
    Restart();
    After(1.1f, [this] {
        if (_stageSelect) _stageSelect->SetActive(false);
    });
}

}  // namespace veyra::game
