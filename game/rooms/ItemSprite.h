#pragma once
/// The item close-up: one item (or piece of furniture) shown large over the room, with its
/// name and a back button. The flat close-up shows the item's picture; the close-up classes
/// with models derive from it and register their own creation by class name
/// (`CloseUpClasses`), which the close-up router uses.
///
/// Opening (`Show`) scales the close-up in and stops the room's navigation (`CanSwipe`);
/// closing (`TouchClose`) flies it back into the item's slot and destroys it. Items dropped
/// on its drop area (tag "ItemSprite") are judged by `CanMix` and used by `Mix`.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/core/ItemType.h"

namespace veyra::game {

class ItemSprite : public Component {
    VEYRA_COMPONENT(ItemSprite)
public:
    static constexpr const char* kTemplate = "ItemSprite";
    static constexpr const char* kPanel = "ItemPanel";

    /// The picture (or, in model close-ups, the model).
    Ref<GameObject> _image;
    /// The root that scales in, flies back, fades and is destroyed.
    Ref<GameObject> _itemSprite;
    Ref<GameObject> _backButton;
    Ref<GameObject> Vignette;
    /// Parts the close-up classes use; the base leaves them alone.
    Ref<GameObject> _fadeImage, _bonus, _number;
    ItemType _itemType = ItemType::Not;

    using Created = std::function<void(GameObject*)>;
    using Failed = std::function<void()>;
    /// Loads the template `templateKey` and creates it under "ItemPanel" filling the panel;
    /// `onCreated` gets the new object (then its close-up's `_itemType` is set). A failed
    /// load is logged and calls `onFailed` (if given) instead.
    static void CreateFromTemplate(const std::string& templateKey, ItemType type, Created onCreated,
                                   Failed onFailed = {});
    /// The flat close-up.
    static void CreateWithItemType(ItemType type, Created onCreated, Failed onFailed = {});

    /// Back: fade, fly into the slot, destroy, give the room its buttons back.
    virtual void TouchClose();
    /// The scale-in.
    virtual void Show();
    virtual bool CanMix() { return false; }
    virtual void Mix() {}

    /// Back button, vignette, blur, backdrop and caption.
    void SetupButton();
    /// The caption: the item's name in the interface language; for bonus objects the count.
    void ChangeText();
    /// Changes the shown item after a combination (picture cross-fade; caption unchanged).
    void ChangeTexture(ItemType type);
    /// The caption text for `type` in the current language ("" below 1000).
    static std::string CaptionFor(ItemType type);
    /// `_image` carries the model viewer (a model close-up).
    bool HasModelViewer() const;

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;
    /// Tells the router the close-up has gone (`CloseUpRouter::OnGone`).
    void OnDestroy() override;
};

/// The close-up classes by name: each registers how it creates itself from its template.
class CloseUpClasses {
public:
    using Create = std::function<void(ItemType, ItemSprite::Created, ItemSprite::Failed)>;
    static void Register(const std::string& className, Create create);
    /// Null when the class is not registered.
    static const Create* Find(const std::string& className);
};

}  // namespace veyra::game
