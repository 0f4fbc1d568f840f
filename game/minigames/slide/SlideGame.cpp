/*
 * Plays the token board that SlideLevel describes. Setup finds the points and tokens by name; a
 * tap on an occupied point goes through TouchPoint, which picks the free neighbour, swaps the two
 * occupancy flags and starts the slide, and when the slide ends AddColor marks the token and runs
 * the win test. Two Image properties hold game state: a point's raycastTarget says it is occupied,
 * and a token's colour says it is home. Restart destroys the stage and loads a layout anew, and
 * the hint button's raycastTarget decides which one.
 */
#include "game/minigames/slide/SlideGame.h"

#include <charconv>
#include <cmath>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AlartSprite.h"
#include "game/core/Common.h"
#include "game/core/DataManager.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/minigames/slide/SlideLevel.h"

namespace veyra::game {
namespace {

/// The list entry a piece's name gives ("circle3" -> 2), or -1.
int EntryOf(const std::string& name, const std::string& prefix, int count) {
    // The suffix is a single digit: with prefix "circle" and count 6, "circle3" gives 2, while
    // "circle7" is out of range and "circle10" has the wrong length.
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return -1;
    int k = name.back() - '0';
    return k >= 1 && k <= count ? k - 1 : -1;
}

void PlaySwitch() {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::SWITCH2, 1.0f);
}

}  // namespace

void SlideGame::Reflect(FieldVisitor& f) {
    MiniGame::Reflect(f);
    f.Field(VEYRA_FIELD(_stageButtonList));
}

int SlideGame::GetClearCount() { return SavedCount(kSaveKey); }

void SlideGame::SetClearCount(int stageNumber) { RaiseSavedCount(kSaveKey, stageNumber); }

void SlideGame::OnStarted() {
    TuorialCondition = ConditionType::TutorialSlideGame;
    MiniGame::OnStarted();
    if (GameObject* label = LabelOf(_selectButton.Get()))
        if (auto* text = label->GetComponent<Text>()) text->color = kGrey;
    // This game has no level select: its select button stays on show, greyed, and takes no
    // taps, so that no yes can empty the board with nothing to choose from.
    SetButtonLive(_selectButton.Get(), false);
    LabelTutorialPages(SentenceManager::SentenceType::SlideGame1);
    // LoadLayout does not use this number; ClearAnimation turns it into the count to save.
    _stageName = std::to_string(GetClearCount() + 1);
    LoadLayout();
    Load();
    init = true;
}

void SlideGame::LoadLayout() {
    // A hint button that no longer takes taps means the hint was spent, so reloads keep the hint
    // layout while it stays that way.
    const Image* hint = _hintButton ? _hintButton->GetComponent<Image>() : nullptr;
    const bool hinted = hint && !hint->raycastTarget;
    Ref<SlideGame> self(this);
    CreateStage(hinted ? kHintLayout : kFirstLayout, [self](GameObject* stage) {
        if (!self) return;
        self->_stage = stage;
        self->Setup();
    });
}

void SlideGame::Setup() {
    MiniGame::Setup();
    circleList.assign(SlideLevel::kTokens, Ref<GameObject>());
    touchList.assign(SlideLevel::kPoints, Ref<GameObject>());
    GameObject* stage = _stage.Get();
    if (!stage) return;
    for (size_t i = 0; i < stage->ChildCount(); ++i) {
        GameObject* o = stage->Child(i);
        // Longer names are scenery such as "pointSpot1" or "linkLine1_2"; the longest wanted one,
        // "circle1", has seven characters.
        if (o->name.size() > 8) continue;
        const Image* image = o->GetComponent<Image>();
        if (!image) continue;
        // Tokens are drawn and points are transparent (alpha 0), so alpha decides which name to
        // look for.
        if (image->color.a != 0.0f) {
            if (int k = EntryOf(o->name, "circle", SlideLevel::kTokens); k >= 0) circleList[k] = o;
        } else if (int k = EntryOf(o->name, "touch", SlideLevel::kPoints); k >= 0) {
            touchList[k] = o;
        }
    }
    Ref<SlideGame> self(this);
    for (const Ref<GameObject>& point : touchList) {
        if (!point) continue;
        // Taps land on the points, since the template's tokens have raycastTarget off and lie on
        // top without catching them.
        Common::AddEventTrigger(point.Get(), [self, point] {
            if (!self || !point || self->Pause) return;
            if (self->_tutorial && self->_tutorial->ActiveSelf()) return;
            self->TouchPoint(point.Get());
        });
    }
}

bool SlideGame::Occupied(const GameObject* point) {
    const Image* image = point ? point->GetComponent<Image>() : nullptr;
    return image && image->raycastTarget;
}

void SlideGame::SetOccupied(GameObject* point, bool occupied) {
    if (Image* image = point ? point->GetComponent<Image>() : nullptr) image->raycastTarget = occupied;
}

int SlideGame::IndexOf(const GameObject* point) const {
    for (size_t i = 0; i < touchList.size(); ++i)
        if (touchList[i].Get() == point) return static_cast<int>(i);
    return -1;
}

GameObject* SlideGame::GetPoint(GameObject* point) const {
    const int i = IndexOf(point);
    if (i < 0) return nullptr;
    // Links holds point numbers from 1 while the list counts from 0, hence n - 1. With six tokens
    // on seven points, at most one neighbour is free.
    for (int n : SlideLevel::Links()[i]) {
        GameObject* next = n - 1 < static_cast<int>(touchList.size()) ? touchList[n - 1].Get() : nullptr;
        if (next && !Occupied(next)) return next;
    }
    return nullptr;
}

GameObject* SlideGame::GetCircle(GameObject* point) const {
    if (!point) return nullptr;
    const glm::vec3 at = point->transform().LocalPosition();
    for (const Ref<GameObject>& circle : circleList) {
        if (!circle) continue;
        const glm::vec3 c = circle->transform().LocalPosition();
        if (std::abs(c.x - at.x) < 10.0f && std::abs(c.y - at.y) < 10.0f) return circle.Get();
    }
    return nullptr;
}

void SlideGame::TouchPoint(GameObject* point) {
    if (!Occupied(point)) return;
    GameObject* to = GetPoint(point);
    if (!to) return;
    GameObject* circle = GetCircle(point);
    // A point marked occupied with no token on it would hand an empty place a token; leave
    // the board as it is instead.
    if (!circle) return;
    // Both flags change before the slide starts, so the board is already in its final state; taps
    // are blocked meanwhile because GetCircle finds tokens by position and would miss one on its
    // way.
    SetOccupied(point, false);
    SetOccupied(to, true);
    Common::TouchBlockWithTime(kMoveSeconds);
    Ref<SlideGame> self(this);
    Ref<GameObject> moved(circle);
    tweens::LocalMove(circle, to->transform().LocalPosition(), kMoveSeconds).OnComplete([self, moved] {
        if (!self || !moved) return;
        self->AddColor(moved.Get());
        PlaySwitch();
    });
}

void SlideGame::AddColor(GameObject* circle) {
    Image* image = circle ? circle->GetComponent<Image>() : nullptr;
    if (!image) return;
    const SlideToken* token = circle->GetComponent<SlideToken>();
    const GameObject* target = token ? token->_target.Get() : nullptr;
    // Both are children of the stage, so their local positions compare directly. A token that
    // leaves its target turns white again, and the clear needs it back.
    const bool home =
        target && glm::distance(circle->transform().LocalPosition(), target->transform().LocalPosition()) < 1.0f;
    image->color = home ? kOnTarget : kWhite;
    if (IsCorrect()) ClearAnimation();
}

bool SlideGame::IsCorrect() const {
    bool any = false;
    for (const Ref<GameObject>& circle : circleList) {
        const Image* image = circle ? circle->GetComponent<Image>() : nullptr;
        if (!image) continue;
        any = true;
        // The exact comparison works because AddColor writes just these two constants. A token
        // that starts on its target is still white, so it too must move away and return.
        if (image->color == kWhite) return false;
    }
    return any;
}

void SlideGame::ClearAnimation() {
    SetClearCount(LevelNumber(_stageName));
    Common::TouchBlockWithTime(1.0f);
    PlaySwitch();
    if (!_isEscape) return;
    After(1.0f, [this] { ShowAlert(); });
}

void SlideGame::ShowAlert() {
    Ref<SlideGame> self(this);
    AlartSprite::Create([self](AlartSprite* dialog) {
        if (!self) {
            dialog->Close();
            return;
        }
        if (SentenceManager* s = SentenceManager::instance())
            dialog->SetText(s->GetSentence(SentenceManager::SentenceType::OtherMiniGame));
        // The tap handlers test Pause, so the board stays still behind the dialog.
        self->Pause = true;
        if (auto* backdrop = dialog->gameObject()->GetComponent<Image>()) backdrop->color = kBackdrop;
        Ref<AlartSprite> d(dialog);
        dialog->AddButtonEvent(dialog->_yes.Get(), [d] {
            auto leave = [d] {
                if (closeMenuGame) closeMenuGame();
                if (d) d->Close();
            };
            if (GameController* controller = GameController::instance()) controller->BlackFadeInOut(leave, 2.0f);
            else leave();
        });
        dialog->AddButtonEvent(dialog->_no.Get(), [self, d] {
            if (self) {
                self->MiniGame::Restart();
                self->Restart();
            }
            if (d) d->Close();
        });
    }, [self] {
        // Without the dialog the player is not left on a finished board: the first layout
        // comes back as after a no.
        if (!self) return;
        self->MiniGame::Restart();
        self->Restart();
    });
}

void SlideGame::Incentive() {
    if (ClearFlg) {
        SetClearCount(1);
        ClearAnimation();
        return;
    }
    // Spent first: LoadLayout reads the hint button during the reload and must find it off to pick
    // the hint layout.
    SpendHintButton();
    Restart();
}

void SlideGame::Restart() {
    Ref<SlideGame> self(this);
    auto reload = [self] {
        if (!self) return;
        if (self->_stage) Destroy(self->_stage.Get());
        self->_stage.Reset();
        // The lists are emptied with the stage, so they refer to no old pieces until Setup runs
        // for the new one.
        self->circleList.clear();
        self->touchList.clear();
        self->LoadLayout();
    };
    if (GameController* controller = GameController::instance()) controller->BlackFadeInOut(reload, 2.0f);
    else reload();
}

}  // namespace veyra::game
