/*
 * Turns taps on the wallet into two stages: the first shows `big`, and a later one with the zipper
 * pull selected starts `Mix`. `Mix` runs a fixed timeline of fades and sounds, closes the close-up
 * and only then swaps the items. `flg` lets that timeline start once.
 */
#include "game/closeups/Wallet3d.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/closeups/CloseUpSteps.h"
#include "game/core/ActionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/rooms/CloseUpRouter.h"

namespace veyra::game {
namespace {

constexpr int kWalletShut = 126;  // sentence Message5

// Does nothing when the object is unset or there is no ActionManager.
void Fade(const Ref<GameObject>& o, bool in, float seconds) {
    ActionManager* actions = ActionManager::instance();
    if (!o || !actions) return;
    if (in)
        actions->FadeIn(o.Get(), seconds);
    else
        actions->FadeOut(o.Get(), seconds);
}

}  // namespace

void Wallet3d::Reflect(FieldVisitor& f) {
    ItemSprite::Reflect(f);
    f.Field(VEYRA_FIELD(big));
    f.Field(VEYRA_FIELD(zipper));
    f.Field(VEYRA_FIELD(Open));
    f.Field(VEYRA_FIELD(flg));
}

void Wallet3d::OnImageTapped() {
    if (CanMix()) {
        Mix();
        return;
    }
    if (IsUsed(ItemType::Zipper1)) return;
    if (big && big->ActiveSelf()) {
        ShowMessage(gameObject(), kWalletShut);
        return;
    }
    // The small picture turns transparent; `Mix` later fades it back in.
    if (big) big->SetActive(true);
    if (_image) {
        CanvasGroup* group = _image->GetComponent<CanvasGroup>();
        if (!group) group = _image->AddComponent<CanvasGroup>();
        group->alpha = 0.0f;
    }
}

// The large wallet must already be up, so a first tap with the pull selected only enlarges it.
bool Wallet3d::CanMix() {
    return SelectedItem() == ItemType::Zipper1 && big && big->ActiveSelf();
}

void Wallet3d::Mix() {
    // A second run would queue another close and another item change.
    if (flg) return;
    if (Image* picture = _image ? _image->GetComponent<Image>() : nullptr) picture->raycastTarget = false;
    flg = true;
    // The block lasts past the final step at 5.5 s.
    BlockAndHide(6.0f);
    Fade(big, false, 0.5f);
    Fade(_image, true, 0.5f);
    // What follows does not depend on the close-up: it closes itself at 5 s.
    Ref<GameObject> zip = zipper, open = Open, image = _image;
    After(1.0f, [zip] {
        Fade(zip, true, 1.0f);
        PlayCloseUpSe(SoundManager::ITEM_MIX, 0.5f);
    });
    After(2.5f, [open, image] {
        PlayCloseUpSe("fasner");
        Fade(open, true, 1.0f);
        Fade(image, false, 1.0f);
    });
    After(5.0f, &CloseUpRouter::CloseItemSprite);
    After(5.5f, [] {
        if (ItemManager* items = ItemManager::instance())
            items->ChangeItem({ItemType::Zipper1, ItemType::Wallet1}, ItemType::StudentCard1);
    });
}

}  // namespace veyra::game
