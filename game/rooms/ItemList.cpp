/*
 * Fills the item slots from the item manager's flags and turns taps into selections, close-ups,
 * hints and the menu. `SetupItemList` empties the slots and calls `AddItem` for what is owned;
 * `AddItem` names a slot at once and starts loading its picture, and `OnPictureLoaded` shows the
 * slot when the load ends. Because loads finish later, the slot's name is what ties a result to
 * its item. Selection lives both in the frame's colour and in the manager's `_currentItemType`,
 * which `SelectButton` sets together.
 */
#include "game/rooms/ItemList.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/assets/AssetManager.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Common.h"
#include "game/core/DataManager.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemSeams.h"
#include "game/core/SoundManager.h"
#include "game/rooms/Draggable.h"
#include "game/rooms/TutorialSentence.h"

namespace veyra::game {
namespace {

constexpr const char* kEmpty = "0";
constexpr glm::vec4 kSelected{1.0f, 1.0f, 1.0f, 1.0f};

std::string Lower(std::string s) {
    // The parameter is unsigned because `tolower` is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

/// Enumerator names without regard to case, built once from the item table.
const std::map<std::string, ItemType>& NamesByLowerCase() {
    static const std::map<std::string, ItemType> names = [] {
        std::map<std::string, ItemType> m;
        for (int v = 1; v <= ItemManager::kLastItem; ++v) {
            const std::string name = ItemTypeName(static_cast<ItemType>(v));
            // A value whose name is merely its own number is left out, so such a slot name parses
            // to `Not`. If two names differ only in case, `emplace` keeps the one with the lower
            // number.
            if (name != std::to_string(v)) m.emplace(Lower(name), static_cast<ItemType>(v));
        }
        return m;
    }();
    return names;
}

ItemManager* Items() {
    // Searched for on every call; nothing is cached here, so callers must handle null each time.
    return World::Current().FindFirst<ItemManager>(true);
}

bool CloseUpOpen() {
    ItemManager* items = Items();
    return items && items->_itemSprite;
}

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::YES_BTN, 0.5f);
}

void CloseCloseUp() {
    // The entry may be unset, in which case closing does nothing.
    if (const auto& close = GetItemSeams().closeItemSprite) close();
}

void ShowCloseUp(ItemType type) {
    if (const auto& show = GetItemSeams().showItemSprite)
        show(type);
    else
        Log("ItemList: the close-up of " + ItemTypeName(type) + " is not part of the game yet");
}

void SizeIcon(GameObject* image) {
    Image* picture = image ? image->GetComponent<Image>() : nullptr;
    RectTransform* rect = GetRect(image);
    // Without a sprite there is no native size to work from, so the icon keeps its present size.
    if (!picture || !picture->Sprite() || !rect) return;
    // The native size must be set first, because the next line reads it back from the rectangle
    // and scales it.
    picture->SetNativeSize();
    rect->SetSize(ItemList::IconSize(rect->Rect().Size()));
}

}  // namespace

ItemList* ItemList::Current() {
    // A bar that is already being destroyed can still be found, so it is passed over in favour of
    // a live one.
    for (ItemList* bar : World::Current().FindAll<ItemList>(true))
        if (!bar->IsDestroying()) return bar;
    return nullptr;
}

void ItemList::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_itemObjects));
    f.Field(VEYRA_FIELD(itemList));
    f.Field(VEYRA_FIELD(_menuButton));
    f.Field(VEYRA_FIELD(_menuSprite));
    f.Field(VEYRA_FIELD(_memoButton));
    f.Field(VEYRA_FIELD(_hintButton), Binding::Optional);
    f.Field(VEYRA_FIELD(BonusFindText), Binding::Optional);
    f.Field(VEYRA_FIELD(BonusCountText), Binding::Optional);
}

void ItemList::OnCreated() {
    // Without a list in the scene the slots are the children of `itemList`, in order.
    if (_itemObjects.empty() && itemList)
        for (size_t i = 0; i < itemList->ChildCount(); ++i) _itemObjects.push_back(itemList->Child(i));
    Ref<ItemList> self(this);
    for (const Ref<GameObject>& slot : _itemObjects) {
        if (!slot) continue;
        // Added here when the scene has none, since `OnPictureLoaded` and `SetDefaultPosition`
        // look for it on the slots.
        if (!slot->GetComponent<Draggable>()) slot->AddComponent<Draggable>();
        // Both the bar and the slot are tested when the tap comes, as either may be gone by then.
        Common::AddEventTrigger(slot.Get(), [self, slot] {
            if (self && slot) self->TouchItemButton(slot.Get());
        });
    }
    Common::AddEventTrigger(_hintButton.Get(), [self] {
        if (self) self->TouchHintButton();
    });
    Common::AddEventTrigger(_menuButton.Get(), [self] {
        if (self) self->TouchMenuButton();
    });
    Common::AddEventTrigger(_memoButton.Get(), [] {
        if (GameController* controller = GameController::instance()) controller->ShowMemo();
    });
}

void ItemList::OnStarted() {
    DataManager::Save();
    SetupItemList();
    if (Device::SystemLanguage() == SystemLanguage::Thai && BonusCountText) {
        // The shift is relative to the present position, so running it twice would lower the text
        // by 20.
        if (RectTransform* rect = GetRect(BonusCountText.Get()))
            rect->SetAnchoredPosition(rect->AnchoredPosition() - glm::vec2(0.0f, 10.0f));
    }
}

void ItemList::OnDestroy() {}

// --- slots ---

ItemType ItemList::ParseSlotName(const std::string& name) {
    if (name == kEmpty) return ItemType::Not;
    const auto& names = NamesByLowerCase();
    auto it = names.find(Lower(name));
    return it != names.end() ? it->second : ItemType::Not;
}

std::string ItemList::SlotPictureKey(const std::string& pictureKey) {
    return pictureKey == "Teapot" ? "Teapot_item" : pictureKey;
}

GameObject* ItemList::SlotOf(ItemType type) const {
    const std::string name = ItemTypeName(type);
    // Compares the exact name, case included, unlike `ParseSlotName`. A hidden slot is found too,
    // since only the name counts.
    for (const Ref<GameObject>& slot : _itemObjects)
        if (slot && slot->name == name) return slot.Get();
    return nullptr;
}

GameObject* ItemList::ImageOf(GameObject* slot) {
    return slot ? slot->FindChild("Image") : nullptr;
}

bool ItemList::IsSelected(GameObject* slot) {
    const Image* frame = slot ? slot->GetComponent<Image>() : nullptr;
    // Exact comparison of floats works because `SetFrameAlpha` writes the very same white with
    // alpha 1; an alpha of 0.99 would count as not selected.
    return frame && frame->color == kSelected;
}

void ItemList::SetFrameAlpha(GameObject* slot, float alpha) {
    if (Image* frame = slot ? slot->GetComponent<Image>() : nullptr) frame->color = {1.0f, 1.0f, 1.0f, alpha};
}

glm::vec2 ItemList::IconSize(glm::vec2 native) {
    // Scales so that 500 native units become 55: a 400 by 300 picture gives 44 by 33 and passes
    // the steps below unchanged.
    float w = native.x * 55.0f / 500.0f;
    float h = native.y * 55.0f / 500.0f;
    // Returns before the ratio is taken, which would otherwise divide by zero for a picture
    // without height.
    if (w <= 0.0f || h <= 0.0f) return {w, h};
    const float r = w / h;
    // If either side is 30 or less, the longer side becomes 35. So 100 by 100 goes from 11 by 11
    // up to 35 by 35, but 500 by 250 goes from 55 by 27.5 down to 35 by 17.5.
    if (w <= 30.0f || h <= 30.0f) {
        if (w > h) {
            w = 35.0f;
            h = 35.0f / r;
        } else {
            h = 35.0f;
            w = 35.0f * r;
        }
    }
    // Both caps keep the ratio and may apply in turn: 600 by 800 scales to 66 by 88, then to 55 by
    // 73.3 here, then to 41.25 by 55 below.
    if (w > 55.0f) {
        w = 55.0f;
        h = 55.0f / r;
    }
    if (h > 55.0f) {
        h = 55.0f;
        w = 55.0f * r;
    }
    return {w, h};
}

void ItemList::SetupItemList() {
    // All slots are emptied before the first one is refilled, since `AddItem` searches by name.
    // The frames go back to unselected, while the manager's `_currentItemType` is left as it is.
    for (const Ref<GameObject>& slot : _itemObjects) {
        if (!slot) continue;
        if (Outline* outline = slot->GetComponent<Outline>()) outline->SetEnabled(false);
        slot->SetActive(false);
        SetFrameAlpha(slot.Get(), kUnselectedAlpha);
        slot->name = kEmpty;
        GameObject* image = ImageOf(slot.Get());
        if (!image) {
            image = GameObject::Create("Image", slot.Get());
            image->AddComponent<RectTransform>();
            Image* picture = image->AddComponent<Image>();
            // The icon takes no taps itself, so they reach the slot below it, which has the
            // handler.
            picture->raycastTarget = false;
            picture->LoadSprite(kBlankPicture);
        }
        if (RectTransform* rect = GetRect(image))
            if (RectTransform* own = GetRect(slot.Get())) {
                rect->SetLocalPosition({0.0f, 0.0f, 0.0f});
                // The icon fills the slot until `SizeIcon` fits it to its loaded picture.
                rect->SetSize(own->Rect().Size());
            }
    }
    ItemManager* items = Items();
    // Without an item manager the bar stays empty.
    if (!items) return;
    // Both ends are included, which makes 151 candidates. Once the slots run out, `AddItem` drops
    // the rest, so the lowest numbers win.
    for (int n = kFirstShown; n <= kLastShown; ++n) {
        const auto type = static_cast<ItemType>(n);
        if (items->IsGet(type) && !items->IsUse(type)) AddItem(type, false);
    }
}

void ItemList::AddItem(ItemType type, bool show) {
    const std::string name = ItemTypeName(type);
    GameObject* slot = nullptr;
    // Filled slots come before empty ones, so the first empty slot proves that the item is not in
    // the bar yet.
    for (const Ref<GameObject>& s : _itemObjects) {
        if (!s) continue;
        if (s->name == name) return;
        if (s->name == kEmpty) {
            slot = s.Get();
            break;
        }
    }
    // A full bar also skips the close-up below, even when `show` is set.
    if (!slot) return;
    Common::LoadTexture(kFramePicture, slot);
    // Named before the picture arrives, which reserves the slot: the next `AddItem` in the same
    // rebuild moves on to the following one. The slot itself stays inactive until the load ends.
    slot->name = name;
    Ref<ItemList> self(this);
    Ref<GameObject> slotRef(slot);
    // Success and failure both lead to `OnPictureLoaded`, told apart by the last argument.
    Common::LoadTexture(
        ItemManager::GetItemFilePath(type), ImageOf(slot),
        [self, slotRef, type](GameObject*) {
            if (self && slotRef) self->OnPictureLoaded(slotRef.Get(), type, true);
        },
        [self, slotRef, type](GameObject*) {
            if (self && slotRef) self->OnPictureLoaded(slotRef.Get(), type, false);
        });
    if (show && !CloseUpOpen()) ShowCloseUp(type);
}

void ItemList::OnPictureLoaded(GameObject* slot, ItemType type, bool loaded) {
    // The slot may hold another item by now (a rebuild came first).
    if (slot->name != ItemTypeName(type)) return;
    GameObject* image = ImageOf(slot);
    if (!loaded) {
        // Hidden for good would lose the item from sight: show it on a blank picture.
        LogError("ItemList: no picture for " + ItemTypeName(type) + "; showing its slot blank");
        if (Image* picture = image ? image->GetComponent<Image>() : nullptr) picture->LoadSprite(kBlankPicture);
    }
    // With "Chair" saved as non-zero, the slot for `Chair1` stays hidden but keeps its name, so
    // `GetCurrentItemCount` still counts it.
    if (DataManager::GetInt("Chair", 0) != 0 && type == ItemType::Chair1) return;
    if (Draggable* drag = slot->GetComponent<Draggable>()) drag->soundType = ItemManager::GetSoundType(type);
    slot->SetActive(true);
    SizeIcon(image);
}

void ItemList::RemoveItem(ItemType type) {
    if (GameObject* slot = SlotOf(type)) {
        slot->name = kEmpty;
        slot->SetActive(false);
    }
    // The rebuild goes by the manager's flags, so an item still marked as got and not used comes
    // straight back. Callers have to update the flags first. The rebuild also closes the gap that
    // the emptied slot left.
    SetupItemList();
}

void ItemList::Reset() {
    // Touches neither the flags nor the frames, so a later `SetupItemList` brings the owned items
    // back.
    for (const Ref<GameObject>& slot : _itemObjects)
        if (slot) {
            slot->name = kEmpty;
            slot->SetActive(false);
        }
}

void ItemList::SetVisible(ItemType type, bool visible) {
    if (GameObject* slot = SlotOf(type)) {
        // The name stays, so a hidden item keeps its place in the bar and can be shown again.
        slot->SetActive(visible);
        SetFrameAlpha(slot, kUnselectedAlpha);
    }
    // The selection is cleared in both directions, showing as well as hiding, and even when the
    // item has no slot.
    if (ItemManager* items = Items()) items->_currentItemType = ItemType::Not;
}

void ItemList::SetVisibleAll(bool visible) {
    // Empty slots are passed over, so showing everything does not bring up blank ones.
    for (const Ref<GameObject>& slot : _itemObjects)
        if (slot && slot->name != kEmpty) slot->SetActive(visible);
}

glm::vec3 ItemList::GetItemPosition(ItemType type) const {
    if (GameObject* slot = SlotOf(type))
        if (RectTransform* rect = GetRect(slot)) return rect->WorldPosition();
    if (static_cast<int>(type) < 100)
        return {static_cast<float>(Screen::Width()) / 2.0f, static_cast<float>(Screen::Height()) / 2.0f, 0.0f};
    if (RectTransform* rect = GetRect(_menuButton.Get())) return rect->WorldPosition();
    return glm::vec3(0.0f);
}

int ItemList::GetCurrentItemCount() const {
    return static_cast<int>(std::count_if(_itemObjects.begin(), _itemObjects.end(),
                                          [](const Ref<GameObject>& s) { return s && s->name != kEmpty; }));
}

void ItemList::LoadTextures() {
    for (const Ref<GameObject>& slot : _itemObjects) {
        if (!slot) continue;
        const ItemType type = ParseSlotName(slot->name);
        if (type == ItemType::Not) continue;
        const std::string key = SlotPictureKey(ItemManager::GetItemFilePath(type));
        // Held as a reference because the load ends later, when the icon may be gone.
        Ref<GameObject> image = ImageOf(slot.Get());
        AssetManager::Current().LoadAsync<Texture>(
            key, [key, image](LoadStatus status, std::shared_ptr<Texture> picture, const std::string& error) {
                if (status != LoadStatus::Succeeded || !picture) {
                    LogError("Failed to load sprite from address: " + key + ". Error: " + error);
                    // On failure the picture shown before stays in place.
                    return;
                }
                Image* target = image ? image->GetComponent<Image>() : nullptr;
                if (!target) return;
                // The sprite has to be set before `SizeIcon`, which reads its native size.
                target->sprite = picture;
                target->spriteKey = key;
                SizeIcon(image.Get());
            });
    }
}

void ItemList::SetDefaultPosition() {
    for (const Ref<GameObject>& slot : _itemObjects)
        if (Draggable* drag = slot ? slot->GetComponent<Draggable>() : nullptr) drag->SetDefaultPosition();
}

// --- taps ---

void ItemList::SelectButton(GameObject* slot) {
    // A slot that is already selected is left alone, so the manager's selection is not written
    // again.
    if (!slot || IsSelected(slot)) return;
    // Clearing every frame first keeps the selection to one slot.
    for (const Ref<GameObject>& s : _itemObjects) SetFrameAlpha(s.Get(), kUnselectedAlpha);
    SetFrameAlpha(slot, 1.0f);
    if (ItemManager* items = Items()) {
        items->_currentItemType = ParseSlotName(slot->name);
        items->_currentSelectObject = slot;
    }
}

void ItemList::TouchItemButton(GameObject* slot) {
    // Cleared before any of the returns below, so the flag is reset even by a tap that does
    // nothing else.
    Draggable::isMoving = false;
    if (!slot) return;
    const ItemType type = ParseSlotName(slot->name);
    // While the tutorial shows its last step (using the screwdriver), the screw bit takes no tap.
    if (type == ItemType::DriverScrewTR && TutorialSentence::Step() == 4) return;
    if (_isMoving) return;
    const bool selected = IsSelected(slot);
    // The first tap on an item selects it; a second one, with no close-up open, opens its
    // close-up.
    if (selected && !CloseUpOpen()) {
        ShowCloseUp(type);
        return;
    }
    const auto& shownType = GetItemSeams().currentItemSpriteType;
    // The selected item is tapped while another item's close-up is open: close that one, then open
    // this one. With no `currentItemSpriteType` entry this swap is skipped.
    if (CloseUpOpen() && selected && shownType && shownType() != type) {
        CloseCloseUp();
        // The block covers the 0.2 s wait below and another 0.2 s for the new close-up to appear.
        Common::TouchBlockWithTime(0.4f);
        Ref<ItemList> self(this);
        // The bar and the type are passed as parameters, not captured. Parameters are copied into
        // the coroutine's frame, while captures would go with this temporary lambda before the
        // wait is over.
        StartRoutine([](Ref<ItemList> bar, ItemType t) -> Routine {
            co_await WaitSeconds(0.2f);
            if (bar) ShowCloseUp(t);
        }(self, type));
        return;
    }
    // Reached by an unselected slot, whether or not a close-up is open. It is also reached by a
    // selected one whose own close-up is already showing, where `SelectButton` returns at once.
    SelectButton(slot);
}

void ItemList::TouchHintButton() {
    PlayButtonSound();
    // The close-up is only switched off and the manager keeps its reference, so that
    // `HintSprite::TouchBackButton` can switch it on again.
    if (ItemManager* items = Items(); items && items->_itemSprite) items->_itemSprite->SetActive(false);
    if (GameController* controller = GameController::instance()) controller->ProvideIncenticve();
}

void ItemList::TouchMenuButton() {
    PlayButtonSound();
    // The close-up is closed even when there is no controller and the menu therefore does not
    // open.
    CloseCloseUp();
    GameController* controller = GameController::instance();
    if (!controller) return;
    if (GameObject* header = controller->GetHeaderPanel()) header->SetActive(false);
    if (GameObject* footer = controller->GetFooterPanel()) footer->SetActive(false);
    // `HintSprite::TouchBackButton` reads this to return to the menu instead of to a close-up.
    controller->IsMenuLayer = true;
    controller->Blur(true);
    if (_menuSprite) {
        if (RectTransform* rect = GetRect(_menuSprite.Get())) rect->SetLocalPosition({0.0f, 0.0f, 0.0f});
        _menuSprite->SetActive(true);
    }
}

}  // namespace veyra::game
