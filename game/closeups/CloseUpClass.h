#pragma once
/// The shared part of every close-up class: one creator, one start-up, one close.
///
/// A close-up class shows one thing large over the room (an item from the bar, or a piece
/// of furniture a room view opens). It derives from `CloseUpClass`, names its type and its
/// template with `VEYRA_CLOSEUP` (which also gives it its `CreateWithItemType`), and is
/// registered in its folder's module file with one line:
///
///     class PenCase3d : public CloseUpClass {
///         VEYRA_CLOSEUP(PenCase3d, "18.01_Item")
///     protected:
///         void ShowParts() override;                // which parts the saved flags show
///         GameObject* RoomObject() const override;  // the room picture to show again
///     };
///
///     RegisterCloseUpClass<PenCase3d>();   // in CloseupsModule.cpp
///
/// The router (CloseUpRouter.cpp) then opens the class for every type its row lists, in
/// place of the flat close-up, and the model viewer's rows that name the class reach it
/// through `OnViewerRow`. The template (assets/templates/<key>.json, listed in
/// assets/manifest/closeups.json) has the class on its root with `_image`, `_itemSprite`
/// (the root), `_backButton`, `Vignette` and "CloseText".
///
/// Opening: `Create` loads the template by key asynchronously. A failed load logs "Failed
/// to load asset from address:. Error: ..." and opens nothing. A loaded one is copied
/// under "ItemPanel" at the origin, filling it, handed to `onCreated`, and its `_itemType`
/// set; `OnStarted` reads it.
///
/// Start-up (`OnStarted`), in this order: `ShowParts`, a black outline at (3, 3) on `_image`
/// (a silhouette on a model, an outline on a flat picture), `SetupButton`, and a tap
/// handler on `_image` that runs `OnImageTapped` (by default: `Mix` when `CanMix`).
///
/// Closing: when the copy is destroyed, `RoomObject` is shown again unless it is gone.

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Registry.h"
#include "game/closeups/BonusStageSeams.h"
#include "game/closeups/CloseUpParts.h"
#include "game/core/ConditionType.h"
#include "game/core/Progress.h"
#include "game/rooms/ItemSprite.h"

/// Declares a close-up class: its type name, its template key `kKey` and its creator.
#define VEYRA_CLOSEUP(Type, key)                                                              \
    VEYRA_COMPONENT(Type)                                                                     \
public:                                                                                       \
    static constexpr const char* kKey = key;                                                  \
    static void CreateWithItemType(::veyra::game::ItemType type, Created onCreated,           \
                                   Failed onFailed = {}) {                                    \
        Create(kKey, type, std::move(onCreated), std::move(onFailed));                        \
    }                                                                                         \
                                                                                              \
private:

namespace veyra::game {

class RotateObject;

/// Where a zoom takes an object; each value is reached in `seconds`.
struct ZoomTarget {
    float scale = 1.0f;
    glm::vec3 euler{0.0f};
    std::optional<glm::vec3> position;
    float seconds = 1.0f;
};

class CloseUpClass : public ItemSprite, public CloseUpPanel, public CloseUpRows {
public:
    /// The creator behind every class's `CreateWithItemType`: the template `key` copied
    /// under "ItemPanel" once loaded.
    static void Create(const char* key, ItemType type, Created onCreated, Failed onFailed = {});

    // CloseUpPanel: what the model viewer asks of the open close-up.
    GameObject* ImageObject() const override { return _image.Get(); }
    GameObject* VignetteObject() const override { return Vignette.Get(); }
    void TouchClose() override { ItemSprite::TouchClose(); }

    /// A tap on a part matched a row of the viewer's table that names this class and has no
    /// action of its own; `row` is the row's first name (or its prefix), `index` the matched
    /// name's place in the row. The default does nothing.
    void OnViewerRow(const std::string& row, RotateObject& part, int index) override;

    /// Zooms `object` (scale, turn and, when given, move, each in `to.seconds`).
    static void Zoom(GameObject* object, const ZoomTarget& to);
    /// The vignette fades in over 1 s.
    void FadeInVignette();
    /// The zoom steps most rows share on `object`: its viewer stops turning, the tapped
    /// part's collider goes off and its name is cleared, the vignette fades in.
    void ZoomFromPart(GameObject* object, RotateObject& part, const ZoomTarget& to);

    void OnStarted() override;
    void OnDestroy() override;

protected:
    /// Shows and hides parts by the saved flags (may pick another `_image`). Runs first.
    virtual void ShowParts() {}
    /// A tap anywhere on `_image`.
    virtual void OnImageTapped();
    /// Whether `OnStarted` registers the tap handler on `_image`.
    virtual bool TapsImage() const { return true; }
    /// The room view's picture of the thing, hidden while the close-up is open; shown again
    /// when the close-up is destroyed. Null: none.
    virtual GameObject* RoomObject() const { return nullptr; }
    /// Where the picture of the thing is in the bonus stage, when the close-up was opened
    /// there: its entry of the bonus-stage seam runs instead of `RoomObject`. None: the room.
    virtual std::optional<BonusStageHook> BonusRoomObject() const { return std::nullopt; }
    /// The outline of `target`: a silhouette on a model, an outline on a picture.
    static void AddOutline(GameObject* target);
    /// The picture `picture` of the room view named `view` (shown or not), or null.
    static GameObject* RoomPicture(const char* view, const char* picture);
};

/// The template key a registered class loads, by class name; null when the class is not
/// registered. The router's rows are checked against it.
const char* CloseUpClassKey(const std::string& className);
void RegisterCloseUpClassKey(const std::string& className, const char* key);

/// Registers a close-up class: its component, and its creator and key under its name.
template <class T>
void RegisterCloseUpClass() {
    ComponentRegistry::Register<T>();
    RegisterCloseUpClassKey(T::kTypeName, T::kKey);
    CloseUpClasses::Register(T::kTypeName, [](ItemType type, ItemSprite::Created onCreated,
                                              ItemSprite::Failed onFailed) {
        T::CreateWithItemType(type, std::move(onCreated), std::move(onFailed));
    });
}

}  // namespace veyra::game
