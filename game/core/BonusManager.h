#pragma once
/// The bonus stage's ten hidden objects: their found flags (saved as "getBonus"), the coin
/// pictures that room views register as tappable, the count in the item bar, and the bonus
/// ending after the tenth find (a white-out that grows over the screen, then "ClearScene").

#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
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
    /// A bonus object is found: with no close-up open, the found sound and the coin's
    /// close-up; the flag set, the list stored and saved, the bar's count rewritten; the
    /// tenth find blocks touches for 2.95 s and starts `Escape` 1.75 s later (`Fish`,
    /// `Suitcase`) or 3 s later. An object already found is logged and changes nothing (it
    /// must not count twice).
    void AddItem(BonusType type);
    /// Registers a room view's coin picture as the bonus object `type`: shown while not
    /// found, and a tap (which also counts during a scene fade) fades it out over 0.2 s,
    /// blocks touches 0.4 s and 0.2 s later hides it and records the find. The later step
    /// runs on this persistent manager, so closing the view does not cancel it.
    void SetupBonusObject(BonusType type, GameObject* object);
    /// The bonus ending: touches blocked and the buttons hidden for 6.5 s, the open close-up
    /// closed, the music faded out over 5 s, the scene's bars hidden, "White" faded in over
    /// 3.5 s while it grows by 1.1 over 5 s, then "ClearScene" through the fader (2 s).
    /// Without "White" it logs and loads "ClearScene" 5 s later.
    void Escape();
    /// The ending by video: "Movie" shown and played, its sound at the saved music volume
    /// x 0.4, then "ClearScene" (2 s) when it ends. No part of the game starts it.
    void ShowMovie();
    /// Clears one found flag, stores the list and saves. Ignored (logged) outside the range.
    void ResetItem(BonusType type);
    /// Wipes the bonus stage: the found flags, every progress flag from 2050 up, the items
    /// 1045 to 1151 and the start-notice flag, then stores the list and saves. The saves of
    /// the steps are gathered into the one at the end.
    void ResetAll();
    /// Every scene manager calls it at its start (and a language change): only in
    /// "GameScene4" once flag 2002 is set, it writes the bar's find text (sentence 56) and
    /// count ("3/10") in the Japanese face, and finds the ending's "Movie" and "White" under
    /// the scene's interface canvas.
    void Setup();

    static constexpr const char* kFont = "NotoSansJP-VariableFont_wght";
    static constexpr float kTapFadeSeconds = 0.2f;
    static constexpr float kTapBlockSeconds = 0.4f;
    static constexpr float kTenthBlockSeconds = 2.95f;
    /// The delay from the tenth find to the ending: from a close-up's model, else.
    static constexpr float kEscapeDelayFromModel = 1.75f;
    static constexpr float kEscapeDelay = 3.0f;

    /// The ending's video and white cover (found by `Setup`).
    Ref<GameObject> movie, white;

    /// The number of bonus objects.
    int _itemNum = kCount;
    /// Index = bonus value - 1201.
    std::vector<bool> _isGetFlgs;

protected:
    void OnCreated() override;

private:
    void SetFlag(BonusType type, bool found, const char* what);
    /// "found/10" in the bar's count text.
    void WriteCount(int found);
    void StoreAndSave();

    FlagSet flags_{"getBonus", kFirst, _isGetFlgs};
};
/// Progress files and scene files name bonus objects by these names ("Fish").
VEYRA_ENUM_NAMES(BonusManager::BonusType, Fish, Gacha, Suitcase, Desk, Speaker, Chalk, JewelyBox, Juice, Shark, Plate)

}  // namespace veyra::game
