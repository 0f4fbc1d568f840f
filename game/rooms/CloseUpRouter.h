#pragma once
/// The close-up router: which close-up class opens for an item type or furniture kind, with
/// its template and touch sound, and the one open close-up.
///
/// Types without a row open the flat close-up; a row whose class is not part of the game
/// yet opens the flat close-up too, after its sound and a log line. Only one close-up opens
/// at a time: a request while one is open, or while one is still loading, is ignored.

#include <functional>
#include <string>
#include <vector>

#include "game/core/ItemType.h"

namespace veyra::game {

class CloseUpRouter {
public:
    struct Route {
        std::vector<int> types;
        const char* className;
        const char* templateKey;
        const char* touchSound;  ///< "" when none
    };
    /// The routing table.
    static const std::vector<Route>& Routes();
    /// The row for `type`, or null.
    static const Route* RouteFor(ItemType type);

    /// Opens the close-up of `type` unless one is open or loading.
    static void ShowItemSprite(ItemType type);
    /// Closes the open close-up (nothing when none).
    static void CloseItemSprite();
    /// What the open close-up shows; `Not` when none.
    static ItemType GetCurrentItemSpriteType();
    /// A close-up is on its way (its template is loading).
    static bool Pending();
    /// Called with the type of a close-up that has gone (closed and destroyed, or its
    /// template failed to load); the room shows the picture the close-up stood for again.
    /// Empty: nothing.
    static std::function<void(ItemType)>& OnGone();
    /// Called with the type of a close-up as it is requested (once the request is taken),
    /// before its template loads; the room notes what it needs to judge the close-up's going.
    /// Empty: nothing.
    static std::function<void(ItemType)>& OnOpening();
    static void ResetForTests();
};

}  // namespace veyra::game
