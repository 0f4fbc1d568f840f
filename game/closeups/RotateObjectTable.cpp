#include "game/closeups/RotateObjectTable.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/closeups/CloseUpParts.h"
#include "game/closeups/RotateObject.h"
#include "game/core/BonusManager.h"
#include "game/core/SoundManager.h"

namespace veyra::game {
namespace {

using I = ItemType;

std::vector<std::string> Numbered(const std::string& before, int first, int last, const std::string& after = "") {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) names.push_back(before + std::to_string(i) + after);
    return names;
}

void PlaySe(const std::string& clip) { PlayViewerSe(clip); }

/// The lock of a class row, when the class has one and it waits for input.
CloseUpLock* WaitingLock(Component* closeUp) {
    auto* lock = dynamic_cast<CloseUpLock*>(closeUp);
    return lock && lock->IsSchedule() ? lock : nullptr;
}

/// Calls the lock's PushButton after `delay`, unless its close-up is gone by then.
void PushLater(Component* closeUp, CloseUpLock* lock, int index, float delay = 0.05f) {
    Ref<Component> alive(closeUp);
    Tween::DelayedCall(delay, [alive, lock, index] {
        if (alive) lock->PushButton(index);
    });
}

/// Where a dial turns to: each axis kept, set to a fixed angle, or (the turning axis)
/// turned by `amount` from where it is.
struct DialTurn {
    int axis;
    float amount;
    glm::bvec3 keep{false};
    glm::vec3 fixed{0.0f};
};

/// The common step of the lock rows: while the lock waits, touches blocked 0.05 s, the
/// sound, the part turned by exactly the amount in 0.05 s, and PushButton 0.05 s later.
auto DialPress(DialTurn turn, const char* clip = SoundManager::SWITCH1) {
    return [turn, clip](RotateObject& part, Component* closeUp, int index) {
        CloseUpLock* lock = WaitingLock(closeUp);
        if (!lock) return;
        RotateObject::BlockOnly(0.05f);
        PlaySe(clip);
        glm::vec3 from = part.transform().LocalEulerAngles(), by(0.0f);
        for (int a = 0; a < 3; ++a) {
            if (a == turn.axis) {
                by[a] = turn.amount;
                continue;
            }
            float to = turn.keep[a] ? from[a] : turn.fixed[a];
            by[a] = std::remainder(to - from[a], 360.0f);  // the other axes settle the short way
        }
        tweens::LocalRotateBy(part.gameObject(), by, 0.05f).SetEase(Ease::Linear);
        PushLater(closeUp, lock, index);
    };
}

/// A hidden part taken into the bar: refused with a full bar, else faded out and given.
auto PickUp(ItemType item, bool swapMaterial = false) {
    return [item, swapMaterial](RotateObject& part, Component*, int) {
        if (RotateObject::RefuseWhenBarFull()) return;
        part.FadeOutParts({part.gameObject()}, swapMaterial);
        part.AddItem(item);
    };
}

/// A bonus coin: faded out, the close-up closed 1.0 s later and the find reported 1.3 s
/// later (a coin with no bonus object hands nothing over).
auto Coin(int bonus) {
    return [bonus](RotateObject& part, Component*, int) {
        part.gameObject()->name.clear();
        RotateObject::Block(1.5f);
        part.FadeOutParts({part.gameObject()}, false);
        RotateObject::CloseCloseUpAfter(1.0f);
        if (bonus == 0) return;
        Ref<BonusManager> manager(BonusManager::instance());
        Tween::DelayedCall(1.3f, [manager, bonus] {
            if (manager) manager->AddItem(static_cast<BonusManager::BonusType>(bonus));
        });
    };
}

/// The clock's switch: renamed to the other state (which no row answers), moved, a click.
auto ClockButton(const char* renamed, float y, const char* clip) {
    return [renamed, y, clip](RotateObject& part, Component*, int) {
        part.gameObject()->name = renamed;
        tweens::LocalMoveAxis(part.gameObject(), 1, y, 0.2f);
        PlaySe(clip);
    };
}

void NineKey(RotateObject& part, Component* closeUp, int index) {
    if (part.isDragging) return;
    CloseUpLock* lock = WaitingLock(closeUp);
    if (!lock) return;
    RotateObject::BlockOnly(0.05f);
    PlaySe(SoundManager::SWITCH1);
    Ref<GameObject> key(part.gameObject());
    tweens::LocalMoveAxis(part.gameObject(), 2, -0.005f, 0.05f).SetEase(Ease::Linear).OnComplete([key] {
        if (key) tweens::LocalMoveAxis(key.Get(), 2, 0.0f, 0.05f).SetEase(Ease::Linear);
    });
    PushLater(closeUp, lock, index + 1);
}

void TrumpetValve(RotateObject& part, Component* closeUp, int index) {
    CloseUpLock* lock = WaitingLock(closeUp);
    if (!lock) return;
    RotateObject::BlockOnly(0.05f);
    float y = part.transform().LocalPosition().y;
    float to = y < 0.07f ? 0.1025f : y < 0.1f ? 0.0477f : 0.0751f;
    tweens::LocalMoveAxis(part.gameObject(), 1, to, 0.05f).SetEase(Ease::Linear);
    Ref<Component> alive(closeUp);
    std::string clip = "トランペット" + std::to_string(index + 1);
    Tween::DelayedCall(0.05f, [alive, lock, index, clip] {
        if (!alive) return;
        PlaySe(clip);
        lock->PushButton(index);
    });
}

void TypewriterKey(RotateObject& part, Component* closeUp, int) {
    CloseUpLock* lock = WaitingLock(closeUp);
    if (!lock) return;
    RotateObject::BlockOnly(0.05f);
    PlaySe(Random::Range(0, 3) == 0 ? "se_TypeWriter1" : "se_TypeWriter3");
    const std::string name = part.gameObject()->name;
    part.gameObject()->name.clear();
    Ref<GameObject> key(part.gameObject());
    float y = part.transform().LocalPosition().y;
    tweens::LocalMoveAxis(part.gameObject(), 1, y - 0.017f, 0.05f).SetEase(Ease::Linear).OnComplete([key, y, name] {
        if (!key) return;
        tweens::LocalMoveAxis(key.Get(), 1, y, 0.05f).SetEase(Ease::Linear).OnComplete([key, name] {
            if (key) key->name = name;
        });
    });
    // The text after the prefix, read as a whole number, is the key's number from 1.
    std::string digits = name.substr(std::string("メッシュ_").size());
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec == std::errc() && end == digits.data() + digits.size() && !digits.empty()) PushLater(closeUp, lock, n - 1);
}

ViewerRow Row(std::vector<std::string> names, std::string closeUpClass,
              std::function<void(RotateObject&, Component*, int)> action = {}) {
    return {std::move(names), "", std::move(closeUpClass), std::move(action)};
}

std::vector<ViewerRow> MakeTable() {
    const glm::bvec3 keepXY(true, true, false);
    std::vector<ViewerRow> t;
    t.push_back(Row({"clock_lid"}, "", [](RotateObject& part, Component*, int) {
        part.gameObject()->name.clear();
        tweens::LocalMoveAxis(part.gameObject(), 1, -0.06f, 0.5f);
    }));
    t.push_back(Row({"**clock_button_on"}, "", ClockButton("clock_button_off", 0.0f, SoundManager::SWITCH1)));
    t.push_back(Row({"**clock_button_off"}, "", ClockButton("clock_button_on", 0.055f, SoundManager::SWITCH2)));
    // Rows without an action are answered by their close-up class (CloseUpRows), when it has
    // one; until then they take their names and do nothing.
    t.push_back(Row({"JewelryBox"}, "JewelryBox"));
    t.push_back(Row({"shoes_touch"}, "Shoes"));
    t.push_back(Row({"key_heart"}, "JewelryBox"));
    t.push_back(Row({"box_open1", "box_open2"}, "JewelryBox"));
    t.push_back(Row({"matchbox", "box_in"}, "MatchBox3d"));
    t.push_back(Row({"sharpener_open"}, "Sharpener3d"));
    t.push_back(Row({"speaker_handle"}, "Sharpener3d"));
    t.push_back(Row({"main"}, "Sharpener3d"));
    t.push_back(Row({"light_touch"}, "Light3D"));
    t.push_back(Row({"trumpet"}, "Trumpet3d"));
    t.push_back(Row({"box_lipstick"}, "JewelryBox"));
    t.push_back(Row({"box_tape"}, "JewelryBox"));
    // Pick-ups of any close-up.
    t.push_back(Row({"globe_item"}, "", PickUp(I::Zipper1)));
    t.push_back(Row({"shoes_coin"}, "", PickUp(I::CoinShoes2)));
    t.push_back(Row({"pen_case_pencil"}, "", PickUp(I::PencilBroken1)));
    t.push_back(Row({"pouch_pencil"}, "", PickUp(I::PencilBroken2)));
    t.push_back(Row({"bag_driver"}, "", PickUp(I::MinusDriver1)));
    t.push_back(Row({"bag_wallet"}, "", PickUp(I::Wallet1, true)));
    t.push_back(Row({"light_battery"}, "", PickUp(I::BatteryShoes1)));
    t.push_back(Row({"battery_clock"}, "", PickUp(I::BatteryClock1)));
    t.push_back(Row({"suitcase_item2"}, "Suitcase3d"));
    t.push_back(Row({"frame7"}, "PictureStand"));
    t.push_back(Row({"pen_case_key"}, "PenCase3d"));
    t.push_back(Row({"pouch_touch"}, "Pouch3d"));
    t.push_back(Row({"bag_lock"}, "SchoolBag3d"));
    t.push_back(Row({"bag_lock3"}, "SchoolBag3d3"));
    // The locks' dials and keys, through the class's lock.
    t.push_back(Row(Numbered("gold", 1, 5), "PenCase3d", DialPress({2, -36.0f})));
    t.push_back(Row(Numbered("bag_gold", 1, 5), "SchoolBag3d3", DialPress({2, -36.0f})));
    t.push_back(Row(Numbered("trumpet", 1, 3), "Trumpet3d", &TrumpetValve));
    t.push_back(Row(Numbered("book", 1, 4), "SilverKeyBook3d3", DialPress({1, 36.0f})));
    t.push_back(Row(Numbered("dial", 1, 4, "_8"), "SilverKey3d8", DialPress({1, 36.0f})));
    t.push_back(Row(Numbered("dial", 1, 4, "_16"), "SilverKeyChest3d16", DialPress({1, 36.0f})));
    t.push_back(Row(Numbered("key", 1, 9, "_3"), "SchoolBag3d", &NineKey));
    t.push_back(Row(Numbered("key", 1, 3, "_cl"), "SilverKey3d7", DialPress({2, -72.0f, keepXY})));
    t.push_back(Row(Numbered("key", 1, 3), "SilverKey3d1", DialPress({2, -36.0f, keepXY})));
    t.push_back({{}, "メッシュ_", "Typewriter3d", &TypewriterKey});
    t.push_back(Row(Numbered("ring", 1, 4), "JewelryBox"));
    t.push_back(Row(Numbered("stand_obj", 1, 6), "PictureStand"));
    t.push_back(Row({"lipstick_lid"}, "Lipstick"));
    t.push_back(Row({"suitcase"}, "Suitcase3d"));
    t.push_back(Row({"suitcase_input2"}, "Suitcase3d"));
    t.push_back(Row({"suitcase2_"}, "Suitcase3d2"));
    t.push_back(Row({"suitcase_input2_"}, "Suitcase3d2"));
    t.push_back(Row({"card_touch"}, "StudentCard3d"));
    t.push_back(Row({"remocon_touch"}, "Remocon3d"));
    t.push_back(Row({"remocon"}, "Remocon3d"));
    t.push_back(Row({"remocon_button"}, "Remocon3d"));
    t.push_back(Row(Numbered("suitcase", 1, 4), "Suitcase3d2",
                    DialPress({2, -36.0f, glm::bvec3(false), {0.0f, 180.0f, 0.0f}}, "se_TypeWriter3")));
    t.push_back(Row(Numbered("suitcase", 1, 4, "_b"), "Suitcase3d",
                    DialPress({2, 36.0f, glm::bvec3(false), {0.0f, 180.0f, 0.0f}}, "se_TypeWriter3")));
    // Bonus coins of any close-up.
    t.push_back(Row({"fish_coin"}, "", Coin(static_cast<int>(BonusManager::BonusType::Fish))));
    t.push_back(Row({"suitcase_coin"}, "", Coin(static_cast<int>(BonusManager::BonusType::Suitcase))));
    t.push_back(Row({"coffee_coin"}, "", Coin(0)));
    t.push_back(Row({"pendant_coin2"}, "", Coin(0)));
    return t;
}

}  // namespace

const std::vector<ViewerRow>& ViewerTable() {
    static const std::vector<ViewerRow> table = MakeTable();
    return table;
}

const ViewerRow* FindViewerRow(const std::string& name, int* index) {
    if (name.empty()) return nullptr;
    for (const ViewerRow& row : ViewerTable()) {
        if (row.names.empty()) {
            if (!row.prefix.empty() && name.starts_with(row.prefix)) {
                if (index) *index = 0;
                return &row;
            }
            continue;
        }
        for (size_t i = 0; i < row.names.size(); ++i)
            if (row.names[i] == name) {
                if (index) *index = static_cast<int>(i);
                return &row;
            }
    }
    return nullptr;
}

}  // namespace veyra::game
