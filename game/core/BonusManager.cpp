/*
 * Turns taps on coin pictures into saved finds and runs the ending once all are found.
 * SetupBonusObject arms a coin, its tap leads after a short delay to AddItem, and the last find
 * schedules Escape, which ends in LoadClearScene. Flags live in _isGetFlgs and are written out
 * through flags_. Setup has to run in the bonus scene before the ending, because it finds the
 * cover and the movie object that Escape and ShowMovie use.
 */
#include "game/core/BonusManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/BindWeak.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/DataManager.h"
#include "game/core/FadeManager.h"
#include "game/core/FlagList.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemSeams.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"

namespace veyra::game {

namespace {

constexpr int kFirstStageCondition = 2050;  // the bonus stage's progress flags start here
constexpr int kFirstStageItem = 1045;
constexpr int kLastStageItem = 1151;
constexpr const char* kBonusScene = "GameScene4";
constexpr const char* kClearScene = "ClearScene";
constexpr float kClearFade = 2.0f;

/// The item bar's text object of that name (the bar binds its fields by these names).
Text* BarText(const char* name) {
    // Several objects may share the name, so the first one that carries a Text wins; callers must
    // handle null.
    for (GameObject* o : World::Current().FindAllNamed(name))
        if (Text* text = o->GetComponent<Text>()) return text;
    return nullptr;
}

// Shared last step of both endings. Without a fader the scene is still loaded, just without the
// fade, so the ending cannot get stuck here.
void LoadClearScene() {
    if (FadeManager* fader = FadeManager::Instance()) {
        fader->LoadScene(kClearScene, kClearFade);
        return;
    }
    LogWarning("BonusManager: no scene fader; loading ClearScene directly");
    SceneManager::Current().LoadSceneAsync(kClearScene);
}

}  // namespace

void BonusManager::OnCreated() {
    PersistentSingleton::OnCreated();
    _itemNum = kCount;
    // When Load returns 0, the list is written straight away, so a stored one exists from then on.
    if (flags_.Load(_itemNum) == 0) StoreAndSave();
}

bool BonusManager::IsGet(BonusType type) const {
    return flags_.Get(static_cast<int>(type), "BonusManager::IsGet");
}

int BonusManager::GetCount() const {
    return static_cast<int>(std::count(_isGetFlgs.begin(), _isGetFlgs.end(), true));
}

void BonusManager::SetFound(BonusType type) {
    SetFlag(type, true, "BonusManager::SetFound");
}

void BonusManager::AddItem(BonusType type) {
    // Maps the value to its index, 1201 to 0 and 1210 to 9; a negative result means out of range
    // and ends the call.
    int i = FlagIndex(_isGetFlgs, static_cast<int>(type), kFirst, "BonusManager::AddItem");
    if (i < 0) return;
    if (_isGetFlgs[i]) {
        LogWarning("BonusManager::AddItem: bonus " + std::to_string(static_cast<int>(type)) + " is already found");
        return;
    }
    ItemManager* items = ItemManager::instance();
    // With a close-up already open, neither the sound nor a new close-up is started here, but the
    // find is still recorded below.
    if (!(items && items->_itemSprite)) {
        if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::ITEM_GET, 1.0f);
        if (auto& show = GetItemSeams().showItemSprite) show(static_cast<ItemType>(type));
    }
    // Counted before the flag is set. The check above proved this flag false, so adding one is
    // right: nine earlier finds give 10, which equals _itemNum and starts the ending.
    const int found = GetCount() + 1;
    SetFlag(type, true, "BonusManager::AddItem");
    WriteCount(found);
    if (found != _itemNum) return;
    Common::TouchBlockWithTime(kTenthBlockSeconds);
    // These two types use the shorter delay, 1.75 s instead of 3 s, before Escape starts.
    const bool fromModel = type == BonusType::Fish || type == BonusType::Suitcase;
    StartRoutine(ActionManager::DelayMethod(fromModel ? kEscapeDelayFromModel : kEscapeDelay,
                                            BindWeak(this, &BonusManager::Escape)));
}

void BonusManager::WriteCount(int found) {
    if (Text* count = BarText("BonusCountText")) count->text = std::to_string(found) + "/" + std::to_string(_itemNum);
}

void BonusManager::SetupBonusObject(BonusType type, GameObject* object) {
    if (!object) return;
    // Set before the service check, so a coin already found is hidden even when no tap handler can
    // be added.
    object->SetActive(!IsGet(type));
    Ref<GameObject> coin(object);
    Ref<BonusManager> self(this);
    auto& addTap = GetItemSeams().addTapHandler;
    if (!addTap) {
        LogWarning("BonusManager::SetupBonusObject: no tap handler service; " + object->Path() + " cannot be found");
        return;
    }
    // The handler captures Refs, since the view that owns the coin may close before the tap or
    // during the delay that follows it.
    addTap(object, [self, coin, type] {
        if (!self || !coin) return;
        if (auto& fade = GetItemSeams().fadeOutPicture) fade(coin.Get(), kTapFadeSeconds);
        // The 0.4 s block outlasts the 0.2 s fade, so touches are still blocked when the find is
        // recorded.
        Common::TouchBlockWithTime(kTapBlockSeconds);
        self->StartRoutine(ActionManager::DelayMethod(kTapFadeSeconds, [self, coin, type] {
            // A coin destroyed in the meantime is skipped, yet the find still counts; only a
            // missing manager stops it.
            if (coin) coin->SetActive(false);
            if (!self) return;
            self->AddItem(type);
            if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::ITEM_GET, 1.0f);
        }));
    });
}

void BonusManager::Escape() {
    constexpr float kBlock = 6.5f;
    // The block runs longer than the 5 s growth of the cover, so touches stay off when the change
    // to "ClearScene" begins.
    Common::TouchBlockWithTime(kBlock);
    GameController* controller = GameController::instance();
    if (controller) controller->HiddenButtons(kBlock);
    if (ItemManager* items = ItemManager::instance(); items && items->_itemSprite)
        if (auto& close = GetItemSeams().closeItemSprite) close();
    if (SoundManager* sound = SoundManager::instance()) sound->StopBgm(5.0f);
    if (controller) {
        if (GameObject* footer = controller->GetFooterPanel()) footer->SetActive(false);
        if (GameObject* header = controller->GetHeaderPanel()) header->SetActive(false);
    }
    if (!white) {
        // Without the cover the ending would never leave the stage.
        LogWarning("BonusManager::Escape: no \"White\" in the scene; ClearScene follows in 5 s");
        StartRoutine(ActionManager::DelayMethod(5.0f, [] { LoadClearScene(); }));
        return;
    }
    // The cover is opaque at 3.5 s but goes on growing until 5 s. It is the growth's completion
    // that loads the scene, so the ending goes on even without an ActionManager.
    if (ActionManager* actions = ActionManager::instance()) actions->FadeIn(white.Get(), 3.5f);
    // The x scale serves as the base for both axes: a cover at 2 grows to 2.2 in x and y.
    const float s = white->transform().LocalScale().x;
    tweens::Scale(white.Get(), {1.1f * s, 1.1f * s, 0.0f}, 5.0f).SetEase(Ease::Linear).OnComplete([] {
        LoadClearScene();
    });
}

void BonusManager::ShowMovie() {
    if (!movie) {
        LogWarning("BonusManager::ShowMovie: no \"Movie\" in the scene");
        return;
    }
    movie->SetActive(true);
    VideoPlayer* player = movie->GetComponent<VideoPlayer>();
    if (!player) {
        LogWarning("BonusManager::ShowMovie: " + movie->Path() + " has no video player");
        return;
    }
    AudioSource* source = gameObject()->GetComponent<AudioSource>();
    // The added source stays on this manager, so a later call finds it and reuses it.
    if (!source) source = gameObject()->AddComponent<AudioSource>();
    // The saved volume is a percentage: 100 gives 0.4 and 50 gives 0.2.
    source->volume = static_cast<float>(DataManager::GetInt("BGM", 100)) * 0.01f * 0.4f;
    player->audioOutputMode = VideoAudioOutputMode::AudioSource;
    player->SetTargetAudioSource(0, source);
    player->AddEndListener([](VideoPlayer&) { LoadClearScene(); });
    player->Play();
}

void BonusManager::ResetItem(BonusType type) {
    SetFlag(type, false, "BonusManager::ResetItem");
}

void BonusManager::SetFlag(BonusType type, bool found, const char* what) {
    // Saves only when Set reports success, so an out-of-range value leaves the stored list alone.
    if (flags_.Set(static_cast<int>(type), found, what)) StoreAndSave();
}

void BonusManager::Setup() {
    ConditionManager* conditions = ConditionManager::instance();
    if (!conditions || !conditions->IsComplate(ConditionType::Escape)) return;
    if (SceneManager::Current().ActiveSceneName() != kBonusScene) return;
    GameController* controller = GameController::instance();
    // IsMenuLayer is true only for the rest of this method. The early returns sit above this line;
    // a return added below it would leave the flag set.
    if (controller) controller->IsMenuLayer = true;
    SentenceManager* sentences = SentenceManager::instance();
    Text* find = BarText("BonusFindText");
    Text* count = BarText("BonusCountText");
    if (sentences)
        for (Text* text : {find, count})
            if (text) sentences->ChangeFont(text->gameObject(), kFont);
    if (find && sentences) find->text = sentences->GetSentence(SentenceManager::SentenceType::FindItem);
    WriteCount(GetCount());
    GameObject* canvas = controller ? controller->GetUiCanvas() : nullptr;
    // Assigned on each run that gets this far, so references from an earlier scene are replaced,
    // with null if the canvas or child is missing. Escape and ShowMovie both test for that.
    movie = canvas ? canvas->FindChild("Movie") : nullptr;
    white = canvas ? canvas->FindChild("White") : nullptr;
    if (controller) controller->IsMenuLayer = false;
}

void BonusManager::ResetAll() {
    // Must live until the end of the method: the resets below each ask for a save, and this object
    // gathers them into one.
    DataManager::DeferSaves gathered;
    std::fill(_isGetFlgs.begin(), _isGetFlgs.end(), false);
    ConditionManager* conditions = ConditionManager::instance();
    // The loop walks the manager's whole range and filters, so the bonus flags from 2050 up are
    // reset while those below keep their state.
    if (conditions)
        for (int n = ConditionManager::kFirst; n <= ConditionManager::kLast; ++n)
            if (n >= kFirstStageCondition) conditions->ResetCondition(static_cast<ConditionType>(n));
    for (int i = 0; i < _itemNum; ++i) ResetItem(static_cast<BonusType>(kFirst + i));
    if (ItemManager* items = ItemManager::instance())
        for (int n = ItemManager::kFirstItem; n <= ItemManager::kLastItem; ++n)
            if (n >= kFirstStageItem && n <= kLastStageItem) items->ResetItem(static_cast<ItemType>(n));
    // Reset by name, apart from the range loop above, so the start notice is cleared whatever its
    // number is.
    if (conditions) conditions->ResetCondition(ConditionType::ShowBonusStageAlert);
    StoreAndSave();
}

void BonusManager::StoreAndSave() {
    // flags_ is bound to _isGetFlgs, so code that changes the vector directly, as ResetAll does,
    // must call this to have the change stored.
    flags_.StoreAndSave();
}

}  // namespace veyra::game
