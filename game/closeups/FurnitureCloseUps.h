#pragma once
/// Close-ups of furniture and things lying in the rooms, opened by a room view with a fixed
/// kind. Each shows the parts the saved flags leave, hands its hidden part to the bar
/// through the viewer's pick-up rows, and shows the room's picture of the thing again when
/// it is destroyed. None of them does anything with an item: the calligraphy book accepts
/// the crank and the broken pencil, and its use does nothing (they go back to the bar).
///
/// - `Shoes`: one of five variants, by the wall they were opened from (or the bonus stage's
///   pair once the story is cleared); "shoes_touch" zooms in, and back zooms out first.
/// - `Clock3d`, `Globe3d`: the battery, the zipper, until got.
/// - `Fish3d`: the bonus coin, until found.
/// - `SchoolShoes3d`: the variant of the blackboard picture they were opened from.
/// - `BookCard3d`, `Paper3d`: nothing to do but look.
/// - `EnglishBook3d`: the card that turns upright (`Art3DRotator`) once brush and ink are used.

#include "game/closeups/CloseUpClass.h"

namespace veyra::game {

class Shoes : public CloseUpClass {
    VEYRA_CLOSEUP(Shoes, "18.13_Item")
public:
    /// The zoomed scale "shoes_touch" leaves; back zooms out from exactly it.
    static constexpr float kZoomScale = 14444.0f;
    Ref<GameObject> bonus, obj1, obj2, obj3, obj4, coin;

    void Reflect(FieldVisitor& f) override;
    void TouchClose() override;
    void OnViewerRow(const std::string& row, RotateObject& part, int index) override;

protected:
    void ShowParts() override;
    GameObject* RoomObject() const override;
    std::optional<BonusStageHook> BonusRoomObject() const override;
};

class Clock3d : public CloseUpClass {
    VEYRA_CLOSEUP(Clock3d, "18.05_Item")
public:
    Ref<GameObject> battery;
    void Reflect(FieldVisitor& f) override;

protected:
    void ShowParts() override;
    GameObject* RoomObject() const override { return RoomPicture("Clock1", "obj"); }
};

class Globe3d : public CloseUpClass {
    VEYRA_CLOSEUP(Globe3d, "18.16_Item")
public:
    Ref<GameObject> item;
    void Reflect(FieldVisitor& f) override;

protected:
    void ShowParts() override;
    GameObject* RoomObject() const override { return RoomPicture("Globe1", "obj"); }
};

class Fish3d : public CloseUpClass {
    VEYRA_CLOSEUP(Fish3d, "18.25_Item")
public:
    Ref<GameObject> coin;
    void Reflect(FieldVisitor& f) override;

protected:
    void ShowParts() override;
    bool TapsImage() const override { return false; }
    std::optional<BonusStageHook> BonusRoomObject() const override {
        return BonusStageHook{&BonusStageSeams::showLockerView6Fish, "LockerView6.fish shown"};
    }
};

class SchoolShoes3d : public CloseUpClass {
    VEYRA_CLOSEUP(SchoolShoes3d, "18.04_Item")
public:
    Ref<GameObject> obj1, obj2, item;
    void Reflect(FieldVisitor& f) override;

protected:
    void ShowParts() override;
    GameObject* RoomObject() const override;
};

class BookCard3d : public CloseUpClass {
    VEYRA_CLOSEUP(BookCard3d, "18.27_Item")
protected:
    bool TapsImage() const override { return false; }
    std::optional<BonusStageHook> BonusRoomObject() const override {
        return BonusStageHook{&BonusStageSeams::showLockerView8CardFloor, "LockerView8.card_floor shown"};
    }
};

class Paper3d : public CloseUpClass {
    VEYRA_CLOSEUP(Paper3d, "18.26_Item")
protected:
    bool TapsImage() const override { return false; }
    std::optional<BonusStageHook> BonusRoomObject() const override {
        return BonusStageHook{&BonusStageSeams::showBookShelf7Paper, "BookShelf7.paper shown"};
    }
};

class EnglishBook3d : public CloseUpClass {
    VEYRA_CLOSEUP(EnglishBook3d, "18.21_Item")
public:
    Ref<GameObject> obj;
    void Reflect(FieldVisitor& f) override;
    /// The crank and the broken pencil are accepted; their use changes nothing.
    bool CanMix() override;
    void OnDestroy() override;

protected:
    void ShowParts() override;
};

}  // namespace veyra::game
