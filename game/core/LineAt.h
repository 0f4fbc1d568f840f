#pragma once
/// The invitation to follow the maker's account on the messaging service. It pops in and
/// out like the game-clear pop-up (GameClear.h). Showing it stores "Line" = 1 (written
/// with the next save of any kind), so the title stops offering it.

#include "game/core/GameClear.h"

namespace veyra::game {

class LineAt : public ClearPopup {
    VEYRA_COMPONENT(LineAt)
public:
    static constexpr const char* kTemplate = "LineAtPrefab";

    /// Opens the maker's account page.
    Ref<GameObject> lineAtImage;

    static void Create();

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;
};

}  // namespace veyra::game
