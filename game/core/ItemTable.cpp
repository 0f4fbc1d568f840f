// The item tables: enumerator names, slot pictures and drag sounds.
#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/ItemManager.h"

namespace veyra::game {

namespace {

struct NamedType {
    int value;
    const char* name;
};

constexpr NamedType kNames[] = {
    {0, "Not"},
    {4, "Clock"},
    {5, "Coin"},
    {17, "Teapot"},
    {18, "PictureStand"},
    {25, "Boots"},
    {32, "KeySilver1"},
    {33, "KeySilver2"},
    {34, "KeySilver3"},
    {35, "KeySilver4"},
    {46, "KeySilver8"},
    {51, "CoffieMill3d"},
    {57, "Suitcase3d"},
    {59, "Typewriter3d"},
    {60, "WallClock3d"},
    {63, "Suitcase3d2"},
    {72, "Bag3d"},
    {73, "Fish3d"},
    {78, "Shoes"},
    {81, "JewelryBox"},
    {82, "Typewriter"},
    {85, "SilverKeyBox8"},
    {88, "SilverKey13"},
    {90, "SilverKeyChest3d16"},
    {91, "SilverKeyBox3d16"},
    {95, "Boots3d3"},
    {98, "Remocon3d3"},
    {99, "MedicalBox3d3"},
    {104, "Shoes3d"},
    {105, "PictureStand3d"},
    {107, "SilverKeyBook3d3"},
    {108, "Remocon3d"},
    {109, "Light3d"},
    {110, "Lipstick3d"},
    {111, "Trumpet3d"},
    {112, "SilverKey3d1"},
    {113, "Sharpener3d"},
    {114, "JewelryBox3d"},
    {115, "Memo3d"},
    {116, "Globe3d"},
    {117, "Wallet3d"},
    {118, "PenCase3d"},
    {119, "SchoolShoes3d"},
    {120, "SchoolBag3d"},
    {121, "SchoolBag3d3"},
    {122, "BookCard2"},
    {123, "Pouch3d"},
    {124, "Paper3d"},
    {125, "SilverKey3d7"},
    {126, "Shuji3d"},
    {1001, "ClearnerDirty1"},
    {1002, "Cable1"},
    {1003, "Clearner1"},
    {1004, "PaperClose1"},
    {1005, "Disc1"},
    {1006, "Chalk1"},
    {1007, "Remocon3d1"},
    {1008, "BatteryShoes1"},
    {1009, "Chair1"},
    {1010, "BatteryClock1"},
    {1011, "LightOff1"},
    {1012, "BatteryRemocon1"},
    {1013, "LightOn1"},
    {1014, "Lever1"},
    {1015, "PencilBroken1"},
    {1016, "Pencil1"},
    {1017, "Eraser1"},
    {1018, "MinusDriver1"},
    {1019, "MusicNote1"},
    {1020, "Stapler1"},
    {1021, "StaplerCore1"},
    {1022, "TapeBody1"},
    {1023, "KeyHeart1"},
    {1024, "Lipstick1"},
    {1025, "LipstickOpen1"},
    {1026, "Tape1"},
    {1027, "TapeSet1"},
    {1028, "Recorder1"},
    {1029, "Ink1"},
    {1030, "xxxxx"},
    {1031, "Cutter1"},
    {1032, "Binoculars1"},
    {1033, "Fude1"},
    {1034, "MemoTop1"},
    {1035, "EnglishBook1"},
    {1036, "Wallet1"},
    {1037, "Zipper1"},
    {1038, "StudentCard1"},
    {1039, "Key1"},
    {1040, "CurtainHold1"},
    {1041, "StaplerSet1"},
    {1042, "WalletOpen1"},
    {1043, "Yobi2"},
    {1044, "Yobi2_1"},
    {1045, "Yobi4"},
    {1046, "Zipper2"},
    {1047, "PencilBroken2"},
    {1048, "Lever2"},
    {1049, "Pencil2"},
    {1050, "Key2"},
    {1051, "LeverGacha2"},
    {1052, "CoinLocker2"},
    {1053, "CoinShoes2"},
    {1054, "CoinDrawer2"},
    {1055, "MobileBattery2"},
    {1056, "Book2"},
    {1057, "Ladder2"},
    {1058, "CableBlack2"},
    {1059, "Driver2"},
    {1060, "RemoconScreen2"},
    {1061, "BatteryGacha2"},
    {1062, "BatteryLocker2"},
    {1063, "Pinset2"},
    {1064, "Needle2"},
    {1065, "PictureBlack2"},
    {1066, "Picture2"},
    {1067, "Cutter2"},
    {1068, "BookStand2"},
    {1069, "Hammer2"},
    {1070, "Juice2"},
    {1071, "FireExtinguisher2"},
    {1072, "RemoconAircon2"},
    {1073, "BatteryRemocon2"},
    {1074, "Plate2"},
    {1152, "DriverHandleTR"},
    {1153, "DriverScrewTR"},
    {1154, "DriverTR"},
};

struct ItemRow {
    ItemType type;
    const char* pictureKey;  ///< "" when the item has no slot picture
    DragSoundType sound;
    bool fallback;  ///< reaches the "undefined type" branch (logged)
};

constexpr ItemRow kItems[] = {
    {ItemType::ClearnerDirty1, "Cleaner", DragSoundType::WhiskeyGlass, true},
    {ItemType::Cable1, "Cable", DragSoundType::SugarCube, false},
    {ItemType::Clearner1, "Cleaner", DragSoundType::WhiskeyGlass, true},
    {ItemType::PaperClose1, "PaperClose", DragSoundType::Paper, false},
    {ItemType::Disc1, "Disc", DragSoundType::Card, false},
    {ItemType::Chalk1, "Chalk", DragSoundType::Card, false},
    {ItemType::Remocon3d1, "Remocon", DragSoundType::WhiskeyGlass, false},
    {ItemType::BatteryShoes1, "Battery", DragSoundType::Battery, false},
    {ItemType::Chair1, "Chair", DragSoundType::WhiskeyGlass, true},
    {ItemType::BatteryClock1, "Battery", DragSoundType::Battery, false},
    {ItemType::LightOff1, "LightOff", DragSoundType::Card, false},
    {ItemType::BatteryRemocon1, "Battery", DragSoundType::Battery, false},
    {ItemType::LightOn1, "LightOn", DragSoundType::Card, false},
    {ItemType::Lever1, "SharpenerLever", DragSoundType::Corkscrew, false},
    {ItemType::PencilBroken1, "PencilBroken", DragSoundType::WoodenSpoon, false},
    {ItemType::Pencil1, "Pencil", DragSoundType::WoodenSpoon, false},
    {ItemType::Eraser1, "Eraser", DragSoundType::PancakeMix, false},
    {ItemType::MinusDriver1, "MinusDriver", DragSoundType::LetterOpener, false},
    {ItemType::MusicNote1, "MusicNote", DragSoundType::Paper, false},
    {ItemType::Stapler1, "Stapler", DragSoundType::Scissors, false},
    {ItemType::StaplerCore1, "StaplerCore", DragSoundType::Key, false},
    {ItemType::TapeBody1, "TapeBody", DragSoundType::Corkscrew, false},
    {ItemType::KeyHeart1, "KeyHeart", DragSoundType::Key, false},
    {ItemType::Lipstick1, "LipStick", DragSoundType::Card, false},
    {ItemType::LipstickOpen1, "LipStickOpen", DragSoundType::Card, false},
    {ItemType::Tape1, "Tape", DragSoundType::Corkscrew, false},
    {ItemType::TapeSet1, "Tapeset", DragSoundType::Corkscrew, false},
    {ItemType::Recorder1, "Recorder", DragSoundType::WhiskeyGlass, true},
    {ItemType::Ink1, "Ink", DragSoundType::WhiskeyGlass, true},
    {ItemType::xxxxx, "", DragSoundType::WhiskeyGlass, true},
    {ItemType::Cutter1, "Cutter", DragSoundType::Scissors, false},
    {ItemType::Binoculars1, "Binoculars", DragSoundType::MagnifyingGlass, false},
    {ItemType::Fude1, "Fude", DragSoundType::CoffeePowder, false},
    {ItemType::MemoTop1, "MemoTop", DragSoundType::Paper, false},
    {ItemType::EnglishBook1, "", DragSoundType::WhiskeyGlass, true},
    {ItemType::Wallet1, "Wallet", DragSoundType::MilkPack, false},
    {ItemType::Zipper1, "Zipper", DragSoundType::MagnifyingGlass, false},
    {ItemType::StudentCard1, "StudentCard", DragSoundType::Card, false},
    {ItemType::Key1, "Key", DragSoundType::Key, false},
    {ItemType::CurtainHold1, "CurtainHold", DragSoundType::MagnifyingGlass, false},
    {ItemType::StaplerSet1, "StaplerSet", DragSoundType::Scissors, false},
    {ItemType::WalletOpen1, "WalletOpen", DragSoundType::MilkPack, false},
    {ItemType::Yobi2, "Yobi", DragSoundType::WhiskeyGlass, true},
    {ItemType::Yobi2_1, "", DragSoundType::WhiskeyGlass, true},
    {ItemType::Yobi4, "", DragSoundType::WhiskeyGlass, true},
    {ItemType::Zipper2, "Zipper2", DragSoundType::MagnifyingGlass, false},
    {ItemType::PencilBroken2, "PencilBroken", DragSoundType::WoodenSpoon, false},
    {ItemType::Lever2, "SharpenerLever", DragSoundType::Corkscrew, false},
    {ItemType::Pencil2, "Pencil", DragSoundType::WoodenSpoon, false},
    {ItemType::Key2, "Key2", DragSoundType::Key, false},
    {ItemType::LeverGacha2, "LeverGacha", DragSoundType::Corkscrew, false},
    {ItemType::CoinLocker2, "100yen", DragSoundType::Needle, false},
    {ItemType::CoinShoes2, "100yen", DragSoundType::Needle, false},
    {ItemType::CoinDrawer2, "100yen", DragSoundType::Needle, false},
    {ItemType::MobileBattery2, "MobileBattery", DragSoundType::WhiskeyGlass, true},
    {ItemType::Book2, "Book", DragSoundType::WhiskeyGlass, true},
    {ItemType::Ladder2, "Ladder", DragSoundType::Hammer, false},
    {ItemType::CableBlack2, "Cable", DragSoundType::SugarCube, false},
    {ItemType::Driver2, "MinusDriver", DragSoundType::GlassCoaster, false},
    {ItemType::RemoconScreen2, "RemoconScreen", DragSoundType::WhiskeyGlass, false},
    {ItemType::BatteryGacha2, "Battery", DragSoundType::Battery, false},
    {ItemType::BatteryLocker2, "Battery", DragSoundType::Battery, false},
    {ItemType::Pinset2, "Pinset", DragSoundType::Needle, false},
    {ItemType::Needle2, "Needle", DragSoundType::Needle, false},
    {ItemType::PictureBlack2, "PictureBlack", DragSoundType::MagnifyingGlass, false},
    {ItemType::Picture2, "Picture", DragSoundType::MagnifyingGlass, false},
    {ItemType::Cutter2, "Cutter", DragSoundType::Scissors, false},
    {ItemType::BookStand2, "BookStand", DragSoundType::LetterOpener, false},
    {ItemType::Hammer2, "Hammer", DragSoundType::Hammer, false},
    {ItemType::Juice2, "Juice", DragSoundType::WineBottle, false},
    {ItemType::FireExtinguisher2, "FireExtinguisher", DragSoundType::WineBottle, false},
    {ItemType::RemoconAircon2, "RemoconAircon", DragSoundType::WhiskeyGlass, false},
    {ItemType::BatteryRemocon2, "BatterySet", DragSoundType::Battery, false},
    {ItemType::Plate2, "Plate", DragSoundType::Needle, false},
    {ItemType::DriverHandleTR, "DriverHandle", DragSoundType::GlassCoaster, false},
    {ItemType::DriverScrewTR, "DriverScrew", DragSoundType::WhiskeyGlass, true},
    {ItemType::DriverTR, "Driver", DragSoundType::GlassCoaster, false},
};

const ItemRow* FindItemRow(ItemType type) {
    auto it = std::find_if(std::begin(kItems), std::end(kItems), [type](const ItemRow& r) { return r.type == type; });
    return it == std::end(kItems) ? nullptr : it;
}

}  // namespace

std::string ItemTypeName(ItemType type) {
    int v = static_cast<int>(type);
    for (const NamedType& n : kNames)
        if (n.value == v) return n.name;
    return std::to_string(v);
}

std::span<const EnumName> EnumNames(ItemType) {
    static const std::vector<EnumName> names = [] {
        std::vector<EnumName> out;
        for (const NamedType& n : kNames) out.push_back({n.name, n.value});
        return out;
    }();
    return names;
}

std::string ItemManager::GetItemFilePath(ItemType type) {
    if (const ItemRow* row = FindItemRow(type)) return row->pictureKey;
    int v = static_cast<int>(type);
    if (v >= kFirstBonus && v <= kLastBonus) return "Coin";
    return "";
}

DragSoundType ItemManager::GetSoundType(ItemType type) {
    const ItemRow* row = FindItemRow(type);
    if (row && !row->fallback) return row->sound;
    Log("未定義のアイテムタイプの場合 " + ItemTypeName(type));
    return DragSoundType::WhiskeyGlass;
}

}  // namespace veyra::game
