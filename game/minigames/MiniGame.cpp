/*
 * Runs what surrounds a mini game's stage: the button row, tutorial pages, skip bar, dialogs, hint
 * state and saved level counts. OnStarted places and wires the buttons and, outside the menu
 * scene, opens the tutorial if the help button is on. Ending the tutorial starts the skip bar, and
 * a full bar makes the skip button live. Stages load asynchronously through CreateStage, and
 * CreateStageAndSetup stores the result in `_stage` before calling Setup. `ClearFlg` and
 * `closeMenuGame` are shared by all views, while `Pause` follows loading, closing and the dialogs.
 */
#include "game/minigames/MiniGame.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/AssetManager.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ActionManager.h"
#include "game/core/AlartSprite.h"
#include "game/core/ButtonPushu.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/DataManager.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/rooms/ItemList.h"

namespace veyra::game {
namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

std::string ActiveScene() { return SceneManager::Current().ActiveSceneName(); }

// Fades an object and then runs `then`, handing both to the ActionManager when there is one. A
// null object ends the call before `then` runs.
void Fade(GameObject* o, float duration, bool in, std::function<void()> then = {}) {
    if (!o) return;
    if (ActionManager* actions = ActionManager::instance()) {
        if (in) actions->FadeIn(o, duration, std::move(then));
        else actions->FadeOut(o, duration, std::move(then));
        return;
    }
    // Without the persistent managers (a bare test scene) the fade is a cut.
    o->SetActive(in);
    if (then) then();
}

}  // namespace

void MiniGame::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_skipButton));
    f.Field(VEYRA_FIELD(_skipTutorialButton));
    f.Field(VEYRA_FIELD(_restartButton));
    f.Field(VEYRA_FIELD(_selectButton), Binding::Optional);
    f.Field(VEYRA_FIELD(_hintButton));
    f.Field(VEYRA_FIELD(_helpButton));
    f.Field(VEYRA_FIELD(_base));
    f.Field(VEYRA_FIELD(_tutorial));
    f.Field(VEYRA_FIELD(_bar));
    f.Field(VEYRA_FIELD(_skipText));
    f.Field(VEYRA_FIELD(_stageSelect), Binding::Optional);
    f.Field(VEYRA_FIELD(_stageSelectBackButton), Binding::Optional);
    f.Field(VEYRA_FIELD(PageButtons));
    f.Field(VEYRA_FIELD(TuorialCondition));
    f.Field(VEYRA_FIELD(_tutorialLayers));
}

GameObject* MiniGame::LabelOf(GameObject* button) { return button ? button->FindChild("Text") : nullptr; }

// Turns taps, the button and its press effect on or off together. `raycastTarget` also serves as
// the readable state: the skip handler checks it before opening its dialog.
void MiniGame::SetButtonLive(GameObject* button, bool live) {
    if (!button) return;
    if (auto* image = button->GetComponent<Image>()) image->raycastTarget = live;
    if (auto* b = button->GetComponent<Button>()) b->SetEnabled(live);
    if (auto* push = button->GetComponent<ButtonPushu>()) push->SetEnabled(live);
}

// Multiplies the group's alpha by the image's, so a group at 0.5 over an opaque image gives 0.5. A
// page with neither counts as fully visible, and a null page as 0.
float MiniGame::PageAlpha(GameObject* page) {
    if (!page) return 0.0f;
    float alpha = 1.0f;
    if (auto* group = page->GetComponent<CanvasGroup>()) alpha *= group->alpha;
    if (auto* image = page->GetComponent<Image>()) alpha *= image->color.a;
    return alpha;
}

// Labels, colours and binds the stage buttons; `count` is the number of cleared levels. It may be
// called again to refresh the colours, since buttons already bound are remembered.
void MiniGame::FillColouredStageSelect(const std::vector<Ref<GameObject>>& buttons, int count,
                                       std::function<void(GameObject*)> push) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        GameObject* button = buttons[i].Get();
        if (!button) continue;
        const int level = static_cast<int>(i);
        if (GameObject* label = LabelOf(button))
            if (auto* text = label->GetComponent<Text>()) text->text = std::to_string(level + 1);
        // With a count of 2, buttons 0 and 1 are cleared, button 2 is open as the next level, and
        // button 3 onward is grey and dead. The labels are one higher than these indexes.
        const bool open = count >= level, cleared = level < count;
        SetButtonLive(button, open);
        if (auto* image = button->GetComponent<Image>())
            image->color = cleared ? kStageClearedColor : open ? kWhite : kGrey;
        // Binding once keeps a refresh from adding a second handler to the same button. A button
        // keeps the `push` it was first bound with.
        if (std::find(boundStageButtons_.begin(), boundStageButtons_.end(), Ref<GameObject>(button)) ==
            boundStageButtons_.end()) {
            boundStageButtons_.emplace_back(button);
            Common::AddEventTrigger(button, [push, b = Ref<GameObject>(button)] {
                if (b) push(b.Get());
            });
        }
    }
}

void MiniGame::After(float seconds, std::function<void()> action) {
    StartRoutine(ActionManager::DelayMethod(seconds, std::move(action)));
}

// --- the view's slots ---

void MiniGame::OnCreated() {
    Device::SetTargetFrameRate(60);
    GameSprite::OnCreated();
}

void MiniGame::Load() {
    // Set before the item bar is looked up, so it holds even in a scene without one. The same goes
    // for both flags in Close.
    Pause = false;
    ItemList* bar = ItemList::Current();
    if (!bar) return;
    bar->SetVisibleAll(false);
    // The memo button is left alone in the menu scene; elsewhere it is hidden here and shown again
    // by Close.
    if (ActiveScene() != kMenuScene)
        if (GameObject* memo = bar->_memoButton.Get()) memo->SetActive(false);
}

void MiniGame::Close() {
    Pause = true;
    // The flag ends with the view, so whatever wants to know about the clear has to read it before
    // this.
    ClearFlg = false;
    ItemList* bar = ItemList::Current();
    if (!bar) return;
    bar->SetVisibleAll(true);
    if (ActiveScene() != kMenuScene)
        if (GameObject* memo = bar->_memoButton.Get()) memo->SetActive(true);
}

// --- start-up ---

void MiniGame::OnStarted() {
    // 1. The button row follows the header's height.
    float h = kLayoutHeaderHeight;
    // Without a controller or header the height stays at the layout's own value and the buttons
    // keep their y.
    if (GameController* controller = GameController::instance())
        if (RectTransform* header = GetRect(controller->GetHeaderPanel())) h = header->Rect().height;
    GameObject* row[] = {_hintButton.Get(),         _helpButton.Get(), _restartButton.Get(),
                         _selectButton.Get(),       _skipTutorialButton.Get(), _skipButton.Get()};
    for (GameObject* button : row) {
        if (!button) continue;
        glm::vec3 p = button->transform().LocalPosition();
        // A header 20 units taller than the layout's moves each button 20 down. The z is
        // overwritten, not kept: -3 for the tutorial's skip button and 0 for the others.
        button->transform().SetLocalPosition({p.x, p.y - (h - kLayoutHeaderHeight), button == _skipTutorialButton.Get() ? -3.0f : 0.0f});
    }
    // 2. and 3. Their labels: font, outline, and the device's language (not the chosen one).
    SentenceManager* sentences = SentenceManager::instance();
    const bool japanese = Device::SystemLanguage() == SystemLanguage::Japanese;
    auto label = [&](GameObject* button, const char* literal, SentenceManager::SentenceType sentence) {
        GameObject* text = LabelOf(button);
        if (!text) return;
        if (sentences) sentences->ChangeFont(text, kButtonFont);
        AddOutLine(text);
        if (auto* t = text->GetComponent<Text>()) {
            // Japanese devices take the literals given below; others take the sentence, or an
            // empty label when there is no SentenceManager.
            t->text = japanese ? std::string(literal) : sentences ? sentences->GetSentence(sentence) : std::string();
            t->color = kWhite;
        }
    };
    using S = SentenceManager::SentenceType;
    label(_hintButton.Get(), "ヒント", S::Hint);
    label(_helpButton.Get(), "あそびかた", S::Help);
    label(_restartButton.Get(), "やりなおす", S::Restart);
    label(_selectButton.Get(), "別のレベル", S::Select);
    label(_skipTutorialButton.Get(), "スキップ", S::Skip);
    label(_skipButton.Get(), "スキップ", S::Skip);

    // 4. and 5. The touch sampler and the mode.
    _touch_manager = StateManager::TouchManager(false, {0.0f, 0.0f}, TouchPhase::Began);
    // True in the menu scene, where the select button replaces the skip button and the tutorial
    // does not open on its own.
    _isEscape = ActiveScene() == kMenuScene;
    if (GameObject* select = _selectButton.Get()) select->SetActive(_isEscape);
    if (GameObject* skip = _skipButton.Get()) {
        skip->SetActive(!_isEscape);
        // The button is visible but dead until the skip bar has filled.
        SetButtonLive(skip, false);
    }

    // 6. Taps.
    Ref<MiniGame> self(this);
    if (GameObject* skip = _skipButton.Get())
        Common::AddEventTrigger(skip, [self, skip = Ref<GameObject>(skip)] {
            auto* image = skip ? skip->GetComponent<Image>() : nullptr;
            // Checked at tap time, so a tap before the bar is full opens no dialog.
            if (self && image && image->raycastTarget) self->Skip();
        });
    if (_hintButton) Common::AddEventTrigger(_hintButton.Get(), [self] { if (self) self->Incentive(); });
    if (_restartButton) Common::AddEventTrigger(_restartButton.Get(), [self] { if (self) self->Restart(); });
    if (_selectButton)
        Common::AddEventTrigger(_selectButton.Get(), [self] { if (self) self->ShowAlert(S::OtherStage); });
    if (_skipTutorialButton)
        Common::AddEventTrigger(_skipTutorialButton.Get(), [self] {
            if (!self) return;
            int i = self->_tutorialCount;
            GameObject* page = i >= 0 && i < static_cast<int>(self->_tutorialLayers.size())
                                   ? self->_tutorialLayers[i].Get()
                                   : nullptr;
            // The page on screen needs its own fade here, because FinishTutorial fades the last
            // page, which may be a different one. The two 0.5 s steps run one after the other.
            Fade(page, 0.5f, false, [self] {
                if (self) self->FinishTutorial([self] { if (self) self->StartSkipBar(); });
            });
        });
    if (_helpButton) Common::AddEventTrigger(_helpButton.Get(), [self] { if (self) self->StartTutorial(); });
    if (_tutorial) Common::AddEventTrigger(_tutorial.Get(), [self] { if (self) self->TapPanel(); });

    // 7. and 8.
    if (_stageSelect) SetupStageSelect();
    if (!_isEscape && _helpButton && _helpButton->ActiveSelf()) {
        // The 0.5 s for hiding the buttons and blocking touches matches the fade-in of the first
        // page.
        if (GameController* controller = GameController::instance()) controller->HiddenButtons(0.5f);
        Common::TouchBlockWithTime(0.5f);
        StartTutorial();
    }
}

// Loads a stage template and builds it under `_base`. The callback runs on success alone: a failed
// load or build is logged instead, and a view that has gone in the meantime ends it silently.
void MiniGame::CreateStage(const std::string& stageAddress, std::function<void(GameObject*)> onCreatedCallback) {
    Ref<MiniGame> self(this);
    AssetManager::Current().LoadAsync<TemplateAsset>(
        stageAddress, [self, stageAddress, cb = std::move(onCreatedCallback)](
                          LoadStatus status, std::shared_ptr<TemplateAsset> asset, const std::string& error) {
            if (status != LoadStatus::Succeeded || !asset) {
                LogError("Failed to load asset from address: " + stageAddress + ". Error: " + error);
                return;
            }
            if (!self || !self->_base) return;  // the view went meanwhile
            GameObject* stage = SceneLoader::Instantiate(*asset, self->_base.Get());
            if (!stage) {
                LogError("Failed to load asset from address: " + stageAddress + ". Error: the template does not build");
                return;
            }
            stage->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            stage->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            if (RectTransform* rt = GetRect(stage)) {
                // Anchors at the parent's corners with zero offsets make the stage fill `_base`,
                // whatever size the template was saved with.
                rt->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
                rt->SetOffsetMin({0.0f, 0.0f});
                rt->SetOffsetMax({0.0f, 0.0f});
            }
            if (cb) cb(stage);
        });
}

// Ends the pause that ShowAlert sets. Its "no" button clears it as well, but "yes" leaves it on,
// so after a change of stage this is the step that lets the game run.
void MiniGame::Setup() { Pause = false; }

// Makes the hint usable again by undoing what SpendHintButton did to the button's taps and colour.
void MiniGame::Restart() {
    GameObject* hint = _hintButton.Get();
    if (!hint) return;
    hint->SetActive(true);
    if (auto* image = hint->GetComponent<Image>()) {
        image->raycastTarget = true;
        image->color = kWhite;
    }
}

bool MiniGame::CanShowHint() {
    GameObject* hint = _hintButton.Get();
    auto* image = hint ? hint->GetComponent<Image>() : nullptr;
    // A spent hint button is still shown, so being active is not enough; its image must take taps
    // too.
    return hint && hint->ActiveSelf() && image && image->raycastTarget;
}

// --- tutorial ---

void MiniGame::StartTutorial() {
    ConditionManager* conditions = ConditionManager::instance();
    // Read before the condition is completed at the end of this method; read afterwards, even the
    // first showing would count as seen.
    const bool seen = conditions && conditions->IsComplate(TuorialCondition);
    _tutorialCount = 0;
    if (!_tutorial || _tutorialLayers.empty()) return;
    _tutorial->SetActive(true);
    for (auto& page : _tutorialLayers)
        if (page) page->SetActive(false);
    Common::TouchBlockWithTime(0.5f);
    Fade(_tutorialLayers[0].Get(), 0.5f, true);
    if (GameObject* skip = _skipTutorialButton.Get()) {
        Fade(skip, 0.5f, true);
        // Must follow the fade, which can switch the button on; a first-time viewer would
        // otherwise get a way to skip.
        skip->SetActive(seen);  // the first showing must be read to the end
    }
    if (conditions) conditions->ComplateCondition(TuorialCondition);
}

// Moves the tutorial on by one tap. With three pages, taps on pages 0 and 1 turn the page and a
// tap on page 2 finishes.
void MiniGame::TapPanel() {
    const int count = static_cast<int>(_tutorialLayers.size());
    if (_tutorialCount < 0 || _tutorialCount >= count) return;
    GameObject* page = _tutorialLayers[_tutorialCount].Get();
    if (page) page->SetActive(true);
    Ref<MiniGame> self(this);
    if (_tutorialCount + 1 == count) FinishTutorial([self] { if (self) self->StartSkipBar(); });
    else if (PageAlpha(page) == 1.0f) Tutorial();
}

void MiniGame::Tutorial() {
    const int i = _tutorialCount;
    if (i < 0 || i + 1 >= static_cast<int>(_tutorialLayers.size())) return;
    // Covers both halves of the turn: 0.5 s to fade the old page out and 0.5 s to fade the new one
    // in.
    Common::TouchBlockWithTime(1.0f);
    Fade(_tutorialLayers[i].Get(), 0.5f, false);
    // Counts the new page from the start of the turn; the delayed step uses the saved `i`, so it
    // still finds the right pair of pages.
    _tutorialCount = i + 1;
    After(0.5f, [this, i] {
        if (GameObject* page = _tutorialLayers[i].Get()) page->SetActive(false);
        if (GameObject* next = _tutorialLayers[i + 1].Get()) {
            next->SetActive(true);
            Fade(next, 0.5f, true);
        }
    });
}

// Fades the tutorial out, then switches its panel off and runs `action`, so `action` starts with
// the panel gone.
void MiniGame::FinishTutorial(std::function<void()> action) {
    Common::TouchBlockWithTime(0.5f);
    if (!_tutorialLayers.empty()) Fade(_tutorialLayers.back().Get(), 0.5f, false);
    GameObject* skip = _skipTutorialButton.Get();
    if (skip && skip->ActiveSelf()) Fade(skip, 0.5f, false);
    // Keeps the skip button from being tapped again during its fade. The delayed step turns taps
    // back on, ready for the help button to replay the tutorial.
    if (auto* image = skip ? skip->GetComponent<Image>() : nullptr) image->raycastTarget = false;
    After(0.5f, [this, action = std::move(action)] {
        if (_tutorial) _tutorial->SetActive(false);
        if (GameObject* s = _skipTutorialButton.Get())
            if (auto* image = s->GetComponent<Image>()) image->raycastTarget = true;
        if (action) action();
    });
}

// --- skip ---

void MiniGame::StartSkipBar() {
    GameObject* skipLabel = LabelOf(_skipButton.Get());
    if (auto* outline = skipLabel ? skipLabel->GetComponent<Outline>() : nullptr) outline->SetEnabled(false);
    auto* bar = _bar ? _bar->GetComponent<Image>() : nullptr;
    // Without a bar image nothing is timed, and the skip button stays dead as OnStarted left it.
    if (!bar) return;
    // The tutorial can be replayed from the help button, which leads back here; a fill still under
    // way is dropped so that two don't drive the same bar.
    Tween::Kill(bar);
    Ref<MiniGame> self(this);
    Tween::To<float>([bar] { return bar->fillAmount; }, [bar](float v) { bar->fillAmount = v; }, 1.0f, kSkipSeconds)
        .SetEase(Ease::Linear)
        .SetTarget(bar)
        .OnComplete([self] {
            if (!self) return;
            GameObject* label = LabelOf(self->_skipButton.Get());
            if (auto* outline = label ? label->GetComponent<Outline>() : nullptr) outline->SetEnabled(true);
            // The bar gives way to the skip text, and the button goes live in the same step.
            Fade(self->_bar.Get(), 0.5f, false);
            Fade(self->_skipText.Get(), 0.5f, true);
            SetButtonLive(self->_skipButton.Get(), true);
        });
}

// Asks before skipping. The dialog is delivered through a callback, so the view may have gone by
// then, in which case the dialog is closed at once.
void MiniGame::Skip() {
    Ref<MiniGame> self(this);
    AlartSprite::Create([self](AlartSprite* dialog) {
        if (!self) {
            dialog->Close();
            return;
        }
        if (SentenceManager* s = SentenceManager::instance())
            dialog->SetText(s->GetSentence(SentenceManager::SentenceType::MiniGameSkipNonMov));
        if (auto* backdrop = dialog->gameObject()->GetComponent<Image>()) backdrop->color = kBackdrop;
        Ref<AlartSprite> d(dialog);
        dialog->AddButtonEvent(dialog->_yes.Get(), [self, d] {
            if (self) {
                // Set before Incentive, so code run from there can tell a skip from a plain hint
                // tap, which calls Incentive without touching the flag.
                ClearFlg = true;
                self->Incentive();
            }
            if (d) d->Close();
        });
        dialog->AddButtonEvent(dialog->_no.Get(), [d] {
            if (d) d->Close();
        });
    });
}

// --- dialogs ---

void MiniGame::ShowAlert(SentenceManager::SentenceType sentenceType) {
    // The "no" button works for every sentence, but "yes" gets an action just for the two types
    // below. The game is paused from the moment the dialog appears.
    Ref<MiniGame> self(this);
    AlartSprite::Create([self, sentenceType](AlartSprite* dialog) {
        if (!self) {
            dialog->Close();
            return;
        }
        if (SentenceManager* s = SentenceManager::instance()) dialog->SetText(s->GetSentence(sentenceType));
        self->Pause = true;
        if (auto* backdrop = dialog->gameObject()->GetComponent<Image>()) backdrop->color = kBackdrop;
        Ref<AlartSprite> d(dialog);
        using S = SentenceManager::SentenceType;
        if (sentenceType == S::OtherStage) {
            dialog->AddButtonEvent(dialog->_yes.Get(), [self, d] {
                if (self) {
                    if (self->_stageSelect) self->_stageSelect->SetActive(true);
                    // The old stage is dropped as the selection opens. `Pause` stays on until a
                    // later Setup or Load clears it.
                    if (self->_stage) Destroy(self->_stage.Get());
                }
                if (d) d->Close();
            });
        } else if (sentenceType == S::OtherMiniGame) {
            dialog->AddButtonEvent(dialog->_yes.Get(), [d] {
                // Kept as one function so the same steps run either inside the black fade or
                // directly when there is no controller.
                auto leave = [d] {
                    // `closeMenuGame` is empty until something assigns it, and calling an empty
                    // std::function throws, hence the test.
                    if (closeMenuGame) closeMenuGame();
                    else Log("MiniGame: the mini-game menu is not part of the game yet");
                    if (d) d->Close();
                };
                if (GameController* controller = GameController::instance()) controller->BlackFadeInOut(leave, 2.0f);
                else leave();
            });
        }
        dialog->AddButtonEvent(dialog->_no.Get(), [self, d] {
            if (self) self->Pause = false;
            if (d) d->Close();
        });
    });
}

void MiniGame::AddOutLine(GameObject* obj) {
    if (!obj) return;
    auto* outline = obj->GetComponent<Outline>();
    // An outline already on the label is reused, so repeated calls restyle it rather than stack a
    // second one.
    if (!outline) outline = obj->AddComponent<Outline>();
    outline->effectColor = {0.0f, 0.0f, 0.0f, 1.0f};
    outline->effectDistance = {1.5f, 1.5f};
}

void MiniGame::SetupStageSelect() {
    GameObject* back = _stageSelectBackButton.Get();
    if (!back) return;
    if (auto* text = LabelOf(back) ? LabelOf(back)->GetComponent<Text>() : nullptr)
        if (SentenceManager* s = SentenceManager::instance()) text->text = s->GetSentence(SentenceManager::SentenceType::Back);
    Ref<MiniGame> self(this);
    Common::AddEventTrigger(back, [self] {
        if (self && self->_stageSelect) self->_stageSelect->SetActive(false);
    });
}

// These two are static and outlive any single view, so they are cleared here rather than by an
// instance.
VEYRA_PROCESS_RESET(mini_game_flags) {
    MiniGame::ClearFlg = false;
    MiniGame::closeMenuGame = {};
}

void MiniGame::ShowClearLabel() {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::CLAP2, 1.0f);
}

// Accepts text that is a number from start to end: "12" gives 12, while "12a" and an empty text
// give 0. Callers can therefore take 0 as "no level".
int MiniGame::LevelNumber(std::string_view text) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && end == text.data() + text.size() ? n : 0;
}

// Greys the hint button and stops its taps, after which CanShowHint is false until Restart.
void MiniGame::SpendHintButton() {
    GameObject* hint = _hintButton.Get();
    Image* image = hint ? hint->GetComponent<Image>() : nullptr;
    if (!image) return;
    image->raycastTarget = false;
    image->color = kGrey;
}

int MiniGame::SavedCount(const char* key) { return DataManager::GetInt(key, 0); }

void MiniGame::RaiseSavedCount(const char* key, int count) {
    // The saved count can only rise: with 5 saved, replaying a level that reports 3 writes
    // nothing.
    if (SavedCount(key) >= count) return;
    DataManager::SetInt(key, count);
    DataManager::Save();
}

// Picks the level after the cleared ones and stays on the last once all are done. With a last
// level of 5, counts of 0, 3 and 5 give 1, 4 and 5. `lastLevel` must be at least 1, since
// std::clamp needs its upper bound not to lie below its lower one.
int MiniGame::NextRoomLevel(int count, int lastLevel) { return std::clamp(count, 0, lastLevel - 1) + 1; }

void MiniGame::LabelTutorialPages(SentenceManager::SentenceType first) {
    SentenceManager* sentences = SentenceManager::instance();
    if (!sentences) return;
    for (size_t i = 0; i < _tutorialLayers.size(); ++i) {
        GameObject* label = LabelOf(_tutorialLayers[i].Get());
        if (!label) continue;
        sentences->ChangeFont(label, kButtonFont);
        if (auto* text = label->GetComponent<Text>())
            text->text = sentences->GetSentence(
                static_cast<SentenceManager::SentenceType>(static_cast<int>(first) + static_cast<int>(i)));
    }
}

void MiniGame::CreateStageAndSetup(const std::string& key) {
    Ref<MiniGame> self(this);
    CreateStage(key, [self](GameObject* stage) {
        if (!self) return;
        // Stored before Setup so that Setup can already reach the stage through `_stage`. If the
        // load fails, neither line runs.
        self->_stage = stage;
        self->Setup();
    });
}

}  // namespace veyra::game
