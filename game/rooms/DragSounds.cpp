/*
 * Chooses and plays the sounds for lifting a loose object and putting it back. A sound kind is an
 * index into `kClips`, whose rows pair a press clip with a release clip; the two file name getters
 * check the range, and the two play methods look up and play the result. When the scene sets no
 * kind, `GetSoundTypeFromObjectName` derives one from the object's name through the ordered list
 * `kFragments`. The numbers in that list, the row order of `kClips` and the values of
 * `DragSoundType` all have to agree.
 */
#include "game/rooms/DragSounds.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/core/SoundManager.h"

namespace veyra::game {
namespace {

// One row of the clip table. The row's place in `kClips` is its kind, so the struct holds no kind
// of its own and the numbers beside the rows are only a reading aid.
struct Clips {
    // Played when the object is lifted. Despite the clip names this need not be a "begin" sound:
    // row 18 uses its "cancel" clip here and its "begin" clip for the release.
    const char* press;
    // Played when the object goes back. It may equal the press clip, as in rows 22 and 74, or
    // belong to another object's set, as in row 8.
    const char* release;
};

// By sound kind, 0 to 74.
constexpr Clips kClips[] = {
    {"", ""},                                                                 // 0 No
    {"Tea_pack_touch_begin", "Tea_pack_touch_cancel"},                        // 1 Flower
    {"Wine_bottle_touch_begin", "Wine_bottle_touch_cancel"},                  // 2 WineBottle
    {"Icedong_touch_begin", "Icedong_touch_cancel"},                          // 3 IceTongs
    {"bottle_opener_touch_begin", "Wooden_spoon_touch_cancel"},               // 4 IceTongsWithIce
    {"knife_touch_begin", "knife_touch_cancel"},                              // 5 Knife
    {"bottle_opener_touch_begin", "bottle_opener_touch_cancel"},              // 6 Corkscrew
    {"clothes_touch_begin", "clothes_touch_cancel"},                          // 7 ClosetDoor
    {"Match_stick_touch_begin", "Plain_bread_touch_cancel"},                  // 8 Matchstick
    {"Burning_match_stick_touch_begin", "Burning_match_stick_touch_cancel"},  // 9 BurntMatchstick
    {"Wooden_spoon_touch_begin", "Wooden_spoon_touch_cancel"},                // 10 WoodenSpoon
    {"Pot_lid_touch_begin", "Pot_lid_touch_cancel"},                          // 11 PotLid
    {"Tea_pack_touch_begin", "Tea_pack_touch_cancel"},                        // 12 TeaPack
    {"Jam_spoon_touch_action", "Jam_spoon_touch_begin"},                      // 13 JamSpoon
    {"Scissors_touch_begin", "Scissors_touch_cancel"},                        // 14 Scissors
    {"cake_touch_cancel", "card_touch_begin"},                                // 15 CoffeeBeanBag
    {"Record_disk_touch_action", "Record_disk_touch_begin"},                  // 16 Glue
    {"Tea_cup_fragments_touch_begin", "Tea_cup_fragments_touch_cancel"},      // 17 TeacupFragment
    {"Whiskey_glass_touch_cancel", "Whiskey_glass_touch_begin"},              // 18 WhiskeyGlass
    {"battery_touch_begin", "battery_touch_cancel"},                          // 19 Battery
    {"Sugar_sugar_touch_begin", "Sugar_sugar_touch_cancel"},                  // 20 SugarCube
    {"Glass_bottle_touch_begin", "Glass_bottle_touch_cancel"},                // 21 GlassBottle
    {"se_28_item_pot", "se_28_item_pot"},                                     // 22 Pot
    {"Coffee_powder_touch_begin", "Coffee_powder_touch_cancel"},              // 23 CoffeePowder
    {"Letter_opener_touch_begin", "Letter_opener_touch_cancel"},              // 24 LetterOpener
    {"magnifying_glass_touch_begin", "magnifying_glass_touch_cancel"},        // 25 MagnifyingGlass
    {"Fried_return_touch_begin", "Fried_return_touch_cancel"},                // 26 ExtensionCord
    {"fountain_pen_touch_begin", "fountain_pen_touch_cancel"},                // 27 FountainPen
    {"Plain_bread_touch_begin", "Plain_bread_touch_cancel"},                  // 28 Bread
    {"magnet_touch_action", "magnet_touch_begin"},                            // 29 Magnet
    {"Iron_network_touch_begin", "Iron_network_touch_cancel"},                // 30 IronNet
    {"Icedong_touch_begin", "Icedong_touch_cancel"},                          // 31 BottleOpener
    {"Hot_cake_mix_touch_begin", "Hot_cake_mix_touch_cancel"},                // 32 PancakeMix
    {"Icedong_touch_begin", "Icedong_touch_cancel"},                          // 33 Spatula
    {"Record_disk_touch_begin", "Record_disk_touch_cancel"},                  // 34 Egg
    {"Milk_pack_touch_begin", "Milk_pack_touch_cancel"},                      // 35 MilkPack
    {"Wine_bottle_touch_begin", "Wine_bottle_touch_cancel"},                  // 36 HoneyJar
    {"battery_touch_begin", "battery_touch_cancel"},                          // 37 HandMixer
    {"bottle_opener_touch_begin", "bottle_opener_touch_cancel"},              // 38 Donut
    {"Shaker_lid_touch_begin", "Shaker_lid_touch_cancel"},                    // 39 ShakerLid
    {"cake_touch_begin", "cake_touch_cancel"},                                // 40 Cake
    {"Omelette_touch_begin", "Omelette_touch_cancel"},                        // 41 Omelette
    {"meat_touch_begin", "meat_touch_cancel"},                                // 42 Meat
    {"needle_touch_begin", "needle_touch_cancel"},                            // 43 Needle
    {"apple_touch_begin", "apple_touch_cancel"},                              // 44 Apple
    {"Record_disk_touch_begin", "Record_disk_touch_cancel"},                  // 45 RecordDisc
    {"Croissant_touch_begin", "Croissant_touch_cancel"},                      // 46 Croissant
    {"Pottery_lid_touch_begin", "Pottery_lid_touch_cancel"},                  // 47 CeramicLid
    {"key_touch_begin", "key_touch_cancel"},                                  // 48 Key
    {"card_touch_begin", "card_touch_cancel"},                                // 49 Card
    {"LIGHTER", "Pottery_lid_touch_begin"},                                   // 50 Lighter
    {"Plain_bread_touch_begin", "Plain_bread_touch_cancel"},                  // 51 Paper
    {"Pottery_lid_touch_begin", "Pottery_lid_touch_cancel"},                  // 52 TeacupParts
    {"Coffee_powder_touch_begin", "Coffee_powder_touch_cancel"},              // 53 Lever
    {"magnifying_glass_touch_begin", "magnifying_glass_touch_cancel"},        // 54 Driver
    {"Honey_bottle_touch_cancel", "Wine_bottle_touch_cancel"},                // 55 NabeLid
    {"Wooden_spoon_touch_begin", "Wooden_spoon_touch_cancel"},                // 56 RiceScoop
    {"battery_touch_action", "battery_touch_begin"},                          // 57 Chopstick
    {"Pottery_lid_touch_begin", "Pottery_lid_touch_cancel"},                  // 58 BowlParts
    {"battery_touch_action", "battery_touch_begin"},                          // 59 Straw
    {"Designer_touch_action", "ink"},                                         // 60 RiceScoopNabe
    {"apple_touch_cancel", "Shaker_lid_touch_cancel"},                        // 61 Soap
    {"Milk_pack_touch_begin", "Milk_pack_touch_cancel"},                      // 62 BoxLid
    {"Croissant_touch_begin", "Croissant_touch_cancel"},                      // 63 Bathbomb
    {"magnet_touch_cancel", "magnifying_glass_touch_begin"},                  // 64 RemoconLid
    {"meat_touch_begin", "meat_touch_cancel"},                                // 65 Pancake
    {"pot_touch_begin", "pot_touch_cancel"},                                  // 66 Bowl
    {"Tea_pack_touch_begin", "Tea_pack_touch_cancel"},                        // 67 CoffieFilter
    {"egg_touch_begin", "egg_touch_cancel"},                                  // 68 IcePick
    {"card_touch_begin", "card_touch_cancel"},                                // 69 Cheese
    {"egg_touch_begin", "egg_touch_cancel"},                                  // 70 Light
    {"meat_touch_begin", "ink"},                                              // 71 JamBottle
    {"Without_cork_touch_begin", "Without_cork_touch_cancel"},                // 72 GlassCoaster
    {"Without_cork_touch_cancel", "Without_cork_touch_begin"},                // 73 Hammer
    {"se_26_item_glass", "se_26_item_glass"},                                 // 74 GlassParts
};
// Taken from the table's size, 75 rows, so kinds 1 to 74 pass the range checks. Appending a row
// widens the range by itself; inserting one in the middle shifts every later kind and makes the
// numbers in `kFragments` point at the wrong rows.
constexpr int kKinds = static_cast<int>(sizeof(kClips) / sizeof(kClips[0]));

// Tested in this order; the first fragment found in the name wins.
constexpr std::pair<const char*, int> kFragments[] = {
    {"pot", 11},           {"winebottle", 2}, {"tong", 3},        {"bucket", 4},     {"knife", 5},
    {"corkscrew", 6},      {"matchstick", 8}, {"matchbox", 9},    {"spoon", 10},     {"teabag", 12},
    {"scissors", 14},      {"powder", 15},    {"bond", 16},       {"teacup", 17},    {"glass", 18},
    {"cup", 18},           {"battery", 19},   {"suger", 20},      {"bottle", 21},    {"coffiemill", 23},
    {"letter_opener", 24}, {"megane", 25},    {"code", 26},       {"pen", 27},       {"bread", 28},
    {"toast", 28},         {"magnet", 29},    {"net", 30},        {"fryreturn", 33}, {"egg", 34},
    {"milk_pack", 35},     {"honey", 36},     {"hand_mixer", 37}, {"donuts", 38},    {"shaker_lid", 39},
    {"cake", 40},          {"omlet", 41},     {"meat", 42},       {"needle", 43},    {"apple", 44},
    {"disc", 45},          {"box_lid", 47},   {"red_lid", 47},    {"lighter", 50},   {"nabe", 55},
    {"riceScoop", 56},     {"chopstick", 57},
};

}  // namespace

// Gives the press clip: kind 8 yields "Match_stick_touch_begin". Zero, negative values and 75 or
// more are logged and give an empty string, which `PlayClip` treats as silence.
std::string DragSounds::GetDragFileName(DragSoundType type) {
    const int v = static_cast<int>(type);
    // The test guards the array index below, as an enum value cast from a number may lie outside
    // the table. Row 0 is ruled out too, so `No` counts as unmatched here.
    if (v < 1 || v >= kKinds) {
        Log("マッチしていない =   soundType    =" + std::to_string(v));
        return "";
    }
    return kClips[v].press;
}

// Same range as `GetDragFileName`, but without a log line, so a bad kind is reported at the press
// and not a second time when the object returns. Kind 8 yields "Plain_bread_touch_cancel".
std::string DragSounds::GetCancelFileName(DragSoundType type) {
    const int v = static_cast<int>(type);
    return v < 1 || v >= kKinds ? "" : kClips[v].release;
}

namespace {
// Stays silent for an empty clip name and when there is no sound manager, so callers need to check
// neither.
void PlayClip(const std::string& clip) {
    if (clip.empty()) return;
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(clip, 1.0f);
}
}  // namespace

// `No` is filtered out before the lookup, because `GetDragFileName` would log it as unmatched. A
// kind past the table still reaches the lookup, gets logged and plays nothing.
void DragSounds::PlayPress(DragSoundType type) {
    if (type != DragSoundType::No) PlayClip(GetDragFileName(type));
}

// `DragObject` calls this when a carried object returns to its place; an accepted drop goes
// through `Fly`, which does not play it.
void DragSounds::PlayRelease(DragSoundType type) {
    if (type != DragSoundType::No) PlayClip(GetCancelFileName(type));
}

// Finds a kind by looking for each fragment anywhere in the name, with case mattering: "knife_2"
// gives 5, while "Knife" matches nothing. No fragment leads to a kind above 57, so those kinds
// have to be set in the `soundType` field.
DragSoundType DragSounds::GetSoundTypeFromObjectName(const std::string& name, const GameObject* object) {
    // The list order decides between overlapping fragments, so a longer one has to stand before a
    // shorter one it contains. "letter_opener" also contains "pen" but gives 24, because its own
    // entry comes before 27; likewise "winebottle" gives 2 before "bottle" can give 21, and
    // "magnet" gives 29 before "net" can give 30.
    for (const auto& [fragment, kind] : kFragments)
        if (name.find(fragment) != std::string::npos) return static_cast<DragSoundType>(kind);
    // Used for the log line alone. Each step tolerates null, so a missing object, parent or
    // grandparent is logged as "null".
    const GameObject* parent = object ? object->Parent() : nullptr;
    const GameObject* grandparent = parent ? parent->Parent() : nullptr;
    Log("マッチしていない =   " + name + "   親=" + (grandparent ? grandparent->Path() : std::string("null")));
    // An unmatched name still gets an audible kind and never `No`, so after
    // `DragObject::OnCreated` has used this lookup both the lift and the return make a sound.
    return DragSoundType::WhiskeyGlass;
}

}  // namespace veyra::game
