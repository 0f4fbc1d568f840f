#pragma once
/// The blackboard seen from the desk (chair spot 1): the clean eraser cleans it, the chalk
/// writes on it once clean, the case below it is the blackboard case lock, and the clock
/// above is reached only from the chair.

#include "engine/core/GameObject.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {

class BlackBoard1 : public GameSprite {
    VEYRA_COMPONENT(BlackBoard1)
public:
    static constexpr int kChairSpot = 1;
    static constexpr float kUseSeconds = 1.0f;

    Ref<GameObject> board, touch, clock, chair, drawer, clean, str;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override;
    void Mix() override;

protected:
    void OnStarted() override;

private:
    void TapBoard();
    void TapClock();
    /// Fades `picture` in, plays `clip` and uses `item` up, under a 1 s block.
    void Use(const Ref<GameObject>& picture, const char* clip, int item);
};

}  // namespace veyra::game
