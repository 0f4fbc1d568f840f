#pragma once
/// Stands in for the room view that owns a bonus object until that view is part of the
/// game: registers its coin picture with `BonusManager::SetupBonusObject` when created.

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "game/core/BonusManager.h"

namespace veyra::game {

class PlaceholderBonusObject : public Component {
    VEYRA_COMPONENT(PlaceholderBonusObject)
public:
    BonusManager::BonusType _bonusType = BonusManager::BonusType::Desk;

    void Reflect(FieldVisitor& f) override { f.Field(VEYRA_FIELD(_bonusType)); }
    void OnCreated() override {
        if (BonusManager* bonus = BonusManager::instance()) bonus->SetupBonusObject(_bonusType, gameObject());
    }
};

}  // namespace veyra::game
