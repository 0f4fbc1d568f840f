#pragma once
/// The found flags of the bonus stage's ten hidden objects, saved as "getBonus".

#include <vector>

#include "engine/core/EnumNames.h"
#include "game/core/FlagList.h"
#include "game/core/PersistentSingleton.h"

namespace veyra::game {

class BonusManager : public PersistentSingleton<BonusManager> {
    VEYRA_COMPONENT(BonusManager)
public:
    /// The bonus objects; the values double as item types in the flat close-up.
    enum class BonusType : int {
        Fish = 1201,
        Gacha = 1202,
        Suitcase = 1203,
        Desk = 1204,
        Speaker = 1205,
        Chalk = 1206,
        JewelyBox = 1207,
        Juice = 1208,
        Shark = 1209,
        Plate = 1210,
    };
    static constexpr int kFirst = 1201;
    static constexpr int kCount = 10;

    /// The found flag; false (logged) for a value outside 1201 to 1210.
    bool IsGet(BonusType type) const;
    /// How many objects have been found, 0 to 10.
    int GetCount() const;
    /// Sets one found flag, stores the list and saves, with none of a find's effects on
    /// screen (seeding a saved state). Ignored (logged) outside the range.
    void SetFound(BonusType type);
    /// A bonus object is found: its flag set, the list stored and saved. An object already
    /// found is logged and changes nothing (it must not count twice). The counter texts and
    /// the ending after the tenth come with the bonus stage's own objects.
    void AddItem(BonusType type);
    /// Clears one found flag, stores the list and saves. Ignored (logged) outside the range.
    void ResetItem(BonusType type);
    /// Wipes the bonus stage: the found flags, every progress flag from 2050 up, the items
    /// 1045 to 1151 and the start-notice flag, then stores the list and saves. The saves of
    /// the steps are gathered into the one at the end.
    void ResetAll();
    /// Every scene manager calls it at its start; it acts only in "GameScene4" once flag
    /// 2002 is set (the bonus caption and counter of the bar come with the bonus stage).
    void Setup();

    /// The number of bonus objects.
    int _itemNum = kCount;
    /// Index = bonus value - 1201.
    std::vector<bool> _isGetFlgs;

protected:
    void OnCreated() override;

private:
    void SetFlag(BonusType type, bool found, const char* what);
    void StoreAndSave();

    FlagSet flags_{"getBonus", kFirst, _isGetFlgs};
};
/// Progress files and scene files name bonus objects by these names ("Fish").
VEYRA_ENUM_NAMES(BonusManager::BonusType, Fish, Gacha, Suitcase, Desk, Speaker, Chalk, JewelyBox, Juice, Shark, Plate)

}  // namespace veyra::game
