#pragma once
/// The room pictures that stand for the item close-ups opened from them. A tap on such a
/// picture hides it and opens its close-up; once the close-up has gone (closed, or its
/// template failed to load) the picture shows again, so the room never shows the object
/// twice.
///
/// One row per close-up kind: where the picture is when the close-up goes (a view field of
/// the scene manager, or the wall that is showing) and the picture's name in that view.
/// A close-up opened from another room picture is one more row of the table in
/// CloseUpPictures.cpp.

#include "engine/core/GameObject.h"
#include "game/core/ConditionType.h"
#include "game/core/ItemType.h"

namespace veyra::game::room {

struct CloseUpPicture {
    ItemType kind;
    /// The view that holds the picture, found when the close-up goes (null: none).
    GameObject* (*view)();
    /// The picture's name in that view.
    const char* picture;
    /// A second picture of the same close-up, shown again with the first (null: none).
    const char* picture2 = nullptr;
    /// The picture shows only while the close-up is open: its going hides it.
    bool hides = false;
    /// The close-up's puzzle: solved while the close-up was open, its going leaves the
    /// picture hidden (`Not`: none).
    ConditionType solvedBy = ConditionType::Not;
};

/// The row of `kind`, or null.
const CloseUpPicture* CloseUpPictureRow(ItemType kind);
/// The room picture the close-up `kind` stands for, or null.
GameObject* CloseUpPictureOf(ItemType kind);
/// Hides `picture` and opens the close-up `kind`. While a close-up is open or on its way the
/// tap does nothing (the picture stays).
void OpenCloseUpFrom(GameObject* picture, ItemType kind);
/// The close-up `kind` is opening: notes whether its puzzle is solved already.
void CloseUpOpening(ItemType kind);
/// The close-up `kind` has gone: its room picture shows again, unless its puzzle was solved
/// while it was open.
void CloseUpGone(ItemType kind);

}  // namespace veyra::game::room
