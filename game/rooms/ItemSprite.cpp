/*
 * Makes, animates and closes the enlarged view of an item. `CreateFromTemplate` loads the view
 * under the item panel. `OnStarted` prepares its outline, back button, backdrop and caption.
 * `Show` scales it up, and `TouchClose` shrinks it towards the item's place before destroying it.
 * The steps are timed by tweens and delayed calls, so their durations have to fit together, and
 * the delayed handlers test their references before use. `_itemType` decides the picture, the
 * caption and the place it flies back to.
 */
#include "game/rooms/ItemSprite.h"

#include <map>

#include "engine/assets/AssetManager.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/ActionManager.h"
#include "game/core/BonusManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/CsvManager.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"
#include "game/closeups/RotateObject.h"
#include "game/rooms/CloseUpRouter.h"
#include "game/rooms/TutorialSentence.h"

namespace veyra::game {
namespace {

constexpr const char* kCaption = "CloseText";
constexpr const char* kCaptionFrame = "frame_blur";

std::map<std::string, CloseUpClasses::Create>& Classes() {
    // Made on first use, so a `Register` call that runs during static initialisation finds the map
    // ready whatever the order of the source files.
    static std::map<std::string, CloseUpClasses::Create> classes;
    return classes;
}

ItemManager* Items() {
    return World::Current().FindFirst<ItemManager>(true);
}
GameController* Controller() {
    return World::Current().FindFirst<GameController>(true);
}

void LoadNativePicture(GameObject* image, const std::string& key, std::function<void(GameObject*)> then = {}) {
    Common::LoadTexture(key, image, [then = std::move(then)](GameObject* o) {
        if (Image* picture = o->GetComponent<Image>()) picture->SetNativeSize();
        // Runs after the native size is set, so `then` can show the picture without a visible jump
        // in size.
        if (then) then(o);
    });
}

}  // namespace

void CloseUpClasses::Register(const std::string& className, Create create) {
    // Registering a name again replaces the earlier creator.
    Classes()[className] = std::move(create);
}

const CloseUpClasses::Create* CloseUpClasses::Find(const std::string& className) {
    auto it = Classes().find(className);
    // The pointer stays good after further registrations, because map entries do not move. An
    // unknown name gives null.
    return it != Classes().end() ? &it->second : nullptr;
}

void ItemSprite::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_image));
    f.Field(VEYRA_FIELD(_itemSprite));
    f.Field(VEYRA_FIELD(_backButton));
    f.Field(VEYRA_FIELD(Vignette), Binding::Optional);
    f.Field(VEYRA_FIELD(_fadeImage), Binding::Optional);
    f.Field(VEYRA_FIELD(_bonus), Binding::Optional);
    f.Field(VEYRA_FIELD(_number), Binding::Optional);
}

void ItemSprite::CreateFromTemplate(const std::string& templateKey, ItemType type, Created onCreated, Failed onFailed) {
    AssetManager::Current().LoadAsync<TemplateAsset>(
        templateKey, [type, onCreated = std::move(onCreated), onFailed = std::move(onFailed)](
                         LoadStatus status, std::shared_ptr<TemplateAsset> asset, const std::string& error) {
            // Looked up when the load ends, since the scene may have changed while it ran.
            GameObject* panel = World::Current().Find(kPanel);
            GameObject* view =
                status == LoadStatus::Succeeded && asset && panel ? SceneLoader::Instantiate(*asset, panel) : nullptr;
            // Covers a failed load, a missing panel and a failed instantiation alike. The loader's
            // own error is logged if there is one, else the text tells a missing panel from a view
            // that was not made.
            if (!view) {
                LogError("Failed to load asset from address:. Error: " +
                         (error.empty() ? std::string(panel ? "no close-up made" : "no ItemPanel") : error));
                if (onFailed) onFailed();
                return;
            }
            if (RectTransform* rect = GetRect(view)) {
                // Anchors at opposite corners with zero offsets stretch the view over the whole
                // panel.
                rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
                rect->SetOffsetMin({0.0f, 0.0f});
                rect->SetOffsetMax({0.0f, 0.0f});
                rect->SetLocalPosition({0.0f, 0.0f, 0.0f});
            }
            // The callback runs before `_itemType` is written, so it cannot read the type from the
            // component yet, and a type it sets there is replaced by the next line.
            if (onCreated) onCreated(view);
            if (ItemSprite* closeUp = view->GetComponent<ItemSprite>()) closeUp->_itemType = type;
        });
}

void ItemSprite::CreateWithItemType(ItemType type, Created onCreated, Failed onFailed) {
    CreateFromTemplate(kTemplate, type, std::move(onCreated), std::move(onFailed));
}

void ItemSprite::OnDestroy() {
    // The hook is optional. It gets the type held last, which after `ChangeTexture` is the new
    // item's.
    if (CloseUpRouter::OnGone()) CloseUpRouter::OnGone()(_itemType);
}

void ItemSprite::OnStarted() {
    if (_image) {
        Outline* outline = _image->GetComponent<Outline>();
        if (!outline) outline = _image->AddComponent<Outline>();
        outline->effectColor = {0.0f, 0.0f, 0.0f, 1.0f};
        outline->effectDistance = {3.0f, 3.0f};
    }
    SetupButton();
}

bool ItemSprite::HasModelViewer() const {
    // A picture object with a `RotateObject` marks a model close-up. This decides the spin and
    // delays both the caption's frame and the back button.
    return _image && _image->GetComponent<RotateObject>();
}

void ItemSprite::SetupButton() {
    GameController* controller = Controller();
    if (controller) controller->SetButtonActive();
    if (Vignette) {
        Vignette->transform().SetLocalScale({4.5f, 4.5f, 0.0f});
        if (RectTransform* rect = GetRect(Vignette.Get())) rect->SetLocalPosition({0.0f, 0.0f, -3333.0f});
    }
    if (_backButton) {
        Ref<ItemSprite> self(this);
        Common::AddEventTrigger(_backButton.Get(), [self] {
            if (self) self->TouchClose();
        });
        GameObject* back = _backButton.Get();
        Image* picture = back->GetComponent<Image>();
        if (!picture) picture = back->AddComponent<Image>();
        picture->LoadSprite("back_btn");
        picture->color = {1.0f, 1.0f, 1.0f, 1.0f};
        // Hidden until the scale-in of `Show` has ended, so the view cannot be closed halfway
        // through opening.
        back->SetActive(false);
        GameObject* footer = controller ? controller->GetFooterPanel() : nullptr;
        // Without a footer the height counts as 0 and the button sits at -732.5; a footer 200 high
        // lifts it to -532.5.
        const float f = GetRect(footer) ? GetRect(footer)->Rect().height : 0.0f;
        if (RectTransform* rect = GetRect(back)) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetSizeDelta({120.0f, 100.0f});
            rect->SetLocalPosition({0.0f, f - 692.5f - 50.0f + 10.0f, -1888.0f});
        }
        back->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        Outline* outline = back->GetComponent<Outline>();
        if (!outline) outline = back->AddComponent<Outline>();
        outline->effectColor = {0.0f, 0.0f, 0.0f, 1.0f};
        outline->effectDistance = {2.0f, -2.0f};
    }
    // A view without the caption child stops here: no item blur, no dark backdrop, no spin and no
    // caption text.
    if (!gameObject()->FindChild(kCaption)) return;

    if (controller) {
        ConditionManager* conditions = ConditionManager::instance();
        GameObject* current = controller->GetCurrentObject();
        // True only while `Escape` is not complete and the current object is "DeskAdmin3"; there
        // the blur is turned off instead of on.
        const bool deskAdmin =
            conditions && !conditions->IsComplate(ConditionType::Escape) && current && current->name == "DeskAdmin3";
        controller->BlurItem(!deskAdmin);
    }
    if (Image* backdrop = gameObject()->GetComponent<Image>()) {
        backdrop->color = {0.0f, 0.0f, 0.0f, 0.5f};
        // Far larger than the panel, so that the half-transparent black reaches past its edges.
        if (RectTransform* rect = GetRect(gameObject())) rect->SetSize({3333.0f, 3333.0f});
        if (ActionManager* actions = ActionManager::instance()) actions->FadeIn(gameObject(), 0.2f);
    }
    // A model close-up spins in once, its caption kept in front of the turning model.
    if (HasModelViewer() && _image->GetComponent<RotateObject>()->rotateSpeed > 0.0f) {
        if (GameObject* caption = gameObject()->FindChild(kCaption)) {
            glm::vec3 at = caption->transform().LocalPosition();
            at.z = -999.0f;
            caption->transform().SetLocalPosition(at);
        }
        GameObject* root = _itemSprite ? _itemSprite.Get() : gameObject();
        // A full turn ends at the angle it began with, so a rotation by the shortest way would
        // show nothing; this mode runs through all 360 degrees.
        tweens::LocalRotate(root, {0.0f, 0.0f, 360.0f}, 0.5f, tweens::RotateMode::FastBeyond360).SetEase(Ease::OutExpo);
    }
    ChangeText();
}

std::string ItemSprite::CaptionFor(ItemType type) {
    const int v = static_cast<int>(type);
    // Types below 1000 have no caption, and those above 1200 share the bonus counter: a count of 3
    // gives "3 / 10", and no bonus manager gives "0 / 10".
    if (v < 1000) return "";
    if (v > 1200) {
        BonusManager* bonus = BonusManager::instance();
        return std::to_string(bonus ? bonus->GetCount() : 0) + " / 10";
    }
    CsvManager* tables = World::Current().FindFirst<CsvManager>(true);
    CsvData* names = tables ? tables->GetCsvData("ItemName") : nullptr;
    // The table holds one column per language, picked by the key of the current one.
    const CsvData::Row* column = names ? names->GetList(SentenceManager::KeyOf(SentenceManager::Get())) : nullptr;
    // Type 1001 reads row 0. Type 1000 would give -1, which the check below turns into an empty
    // caption, as it does for a row past the column's end.
    const int row = v - 1001;
    if (!column || row < 0 || row >= static_cast<int>(column->size())) return "";
    return ExpandSentenceMarkup((*column)[row]);
}

void ItemSprite::ChangeText() {
    GameObject* caption = gameObject()->FindChild(kCaption);
    if (!caption) return;
    if (static_cast<int>(_itemType) < 1000) {
        caption->SetActive(false);
        return;
    }
    // Hidden while it is set up; the delayed call below fades it in over 2 s.
    caption->SetActive(false);
    if (SentenceManager* sentences = SentenceManager::instance())
        sentences->ChangeFont(caption, SentenceManager::memoir_square);
    Ref<GameObject> captionRef(caption);
    Tween::DelayedCall(0.25f, [captionRef] {
        if (captionRef)
            if (ActionManager* actions = ActionManager::instance()) actions->FadeIn(captionRef.Get(), 2.0f);
    });
    if (Outline* outline = caption->GetComponent<Outline>()) outline->SetEnabled(false);
    Text* text = caption->GetComponent<Text>();
    if (text) text->fontSize = 26;

    // A new frame is made on every call, so a second call on the same view would lay another one
    // over the first.
    GameObject* frame = GameObject::Create(kCaptionFrame, gameObject());
    RectTransform* frameRect = frame->AddComponent<RectTransform>();
    Image* frameImage = frame->AddComponent<Image>();
    frameImage->color = {0.0f, 0.0f, 0.0f, 0.0f};
    frameImage->raycastTarget = false;
    frameRect->SetSizeDelta({600.0f, 150.0f});
    if (RectTransform* captionRect = GetRect(caption)) {
        const glm::vec3 at = captionRect->LocalPosition();
        // Follows the caption's place, 5 lower and one unit apart in depth.
        frameRect->SetLocalPosition({at.x, at.y - 5.0f, at.z - 1.0f});
    }
    frameImage->LoadSprite(kCaptionFrame);
    // White with zero alpha, so the fade below only has to raise the alpha, to about 0.28.
    frameImage->color = {1.0f, 1.0f, 1.0f, 0.0f};
    Ref<Image> frameRef(frameImage);
    // For a model the frame waits 0.5 s, the length of its spin; otherwise it waits 0.2 s, the
    // length of the backdrop's fade.
    Tween::DelayedCall(HasModelViewer() ? 0.5f : 0.2f, [frameRef] {
        if (frameRef) tweens::Fade(frameRef.Get(), 72.0f / 255.0f, 0.2f);
    });
    // The frame was added after the caption and would be drawn over it; moving the caption to the
    // end puts it in front again.
    caption->SetAsLastSibling();
    if (text) text->text = CaptionFor(_itemType);
}

void ItemSprite::Show() {
    // Swiping stays off until the delayed call in `TouchClose` turns it on again.
    if (GameController* controller = Controller()) controller->CanSwipe = false;
    // As long as the two scale steps below together, 0.1 s and 0.15 s.
    Common::TouchBlockWithTime(0.25f);
    GameObject* root = _itemSprite ? _itemSprite.Get() : gameObject();
    // Set before the object is switched on, so that it does not flash at full size.
    root->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    if (_image && _image->GetComponent<Image>()) {
        // Hidden until its picture has loaded, so the template's own picture does not show.
        _image->SetActive(false);
        LoadNativePicture(_image.Get(), ItemManager::GetItemFilePath(_itemType),
                          [](GameObject* image) { image->SetActive(true); });
    }
    root->SetActive(true);
    if (_backButton) _backButton->SetActive(false);
    Ref<GameObject> rootRef(root);
    // While the tutorial asks for the handle and the screw bit to be combined, the handle's
    // close-up offers no way back; the combination shows the button.
    const bool heldOpen = _itemType == ItemType::DriverHandleTR && TutorialSentence::Step() == 3;
    // An empty reference makes the final `show` do nothing, which is how the button stays hidden.
    Ref<GameObject> back = heldOpen ? Ref<GameObject>() : _backButton;
    // A model's back button comes a moment after the scale-in, once the spin has settled.
    const float backDelay = HasModelViewer() ? 0.25f : 0.0f;
    // Grows a little past full size, then settles at 1. For a model the button follows after 0.1 +
    // 0.15 + 0.25 = 0.5 s, the length of the spin in `SetupButton`.
    tweens::Scale(root, {1.1f, 1.1f, 1.1f}, 0.1f).SetEase(Ease::InOutQuad).OnComplete([rootRef, back, backDelay] {
        if (!rootRef) return;
        tweens::Scale(rootRef.Get(), {1.0f, 1.0f, 1.0f}, 0.15f).SetEase(Ease::InOutQuad).OnComplete([back, backDelay] {
            auto show = [back] {
                if (back) back->SetActive(true);
            };
            if (backDelay > 0.0f) Tween::DelayedCall(backDelay, show);
            else show();
        });
    });
}

void ItemSprite::TouchClose() {
    GameObject* root = _itemSprite ? _itemSprite.Get() : gameObject();
    if (ActionManager* actions = ActionManager::instance()) actions->FadeOut(root, 0.2f);
    GameController* controller = Controller();
    if (controller) controller->BlurItem(false);
    if (_backButton) _backButton->SetActive(false);
    // Matches the 0.2 s of the fade, the move and the shrinking, so no tap lands on a view that is
    // leaving.
    Common::TouchBlockWithTime(0.2f);
    ItemManager* items = Items();
    // Without an item manager the view shrinks towards the world origin.
    const glm::vec3 target = items ? items->GetItemPosition(_itemType) : glm::vec3(0.0f);
    tweens::Move(root, target, 0.2f).SetEase(Ease::InOutQuad);
    Ref<GameObject> rootRef(root);
    // Timed apart from the tweens, which end with the object switched off by the fade.
    Tween::DelayedCall(0.2f, [rootRef] {
        if (GameController* c = Controller()) c->CanSwipe = true;
        // Cleared only when it still points to this view or is already empty, so a close-up opened
        // in the meantime keeps its entry.
        if (ItemManager* m = Items(); m && (m->_itemSprite == rootRef || !m->_itemSprite)) m->_itemSprite.Reset();
        if (rootRef) Destroy(rootRef.Get());
        // Comes last, once the reference is cleared and the view is given up for destruction.
        if (GameController* c = Controller()) c->SetButtonActive();
    });
    tweens::Scale(root, {0.0f, 0.0f, 0.0f}, 0.2f).SetEase(Ease::InOutQuad);
    if (GameObject* caption = gameObject()->FindChild(kCaption)) {
        caption->SetActive(false);
        if (ActionManager* actions = ActionManager::instance()) actions->StopBlinking(caption);
    }
}

void ItemSprite::ChangeTexture(ItemType type) {
    // Set before the animation, so closing the view meanwhile already flies to the new item's
    // place.
    _itemType = type;
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::ITEM_MIX, 0.5f);
    // Covers the fade-out and the fade-in of 0.5 s each; any time the picture takes to load
    // between them comes on top.
    Common::TouchBlockWithTime(1.0f);
    Image* picture = _image ? _image->GetComponent<Image>() : nullptr;
    if (!picture) return;
    Ref<Image> pictureRef(picture);
    tweens::Fade(picture, 0.0f, 0.5f).SetEase(Ease::InOutQuad).OnComplete([pictureRef, type] {
        if (!pictureRef) return;
        // The swap happens at zero alpha, and the fade-in starts from the load's callback, so the
        // old picture does not reappear.
        LoadNativePicture(pictureRef->gameObject(), ItemManager::GetItemFilePath(type), [](GameObject* image) {
            if (Image* p = image->GetComponent<Image>()) tweens::Fade(p, 1.0f, 0.5f).SetEase(Ease::InOutQuad);
        });
    });
}

}  // namespace veyra::game
