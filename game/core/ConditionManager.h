#pragma once
/// The progress flags: one per condition number from 2001 to 2400, saved as "isComplate".
/// Nothing is announced when a flag changes; views re-read the flags they depend on.

#include <vector>

#include "game/core/ConditionType.h"
#include "game/core/FlagList.h"
#include "game/core/PersistentSingleton.h"

namespace veyra::game {

class ConditionManager : public PersistentSingleton<ConditionManager> {
    VEYRA_COMPONENT(ConditionManager)
public:
    using ConditionType = game::ConditionType;
    static constexpr int kFirst = 2001;
    static constexpr int kLast = 2400;

    /// Ahead of every other component, so the flags are loaded before anyone reads them.
    int ExecutionOrder() const override { return -1; }

    /// The flag; false (logged) for a number outside 2001 to 2400.
    bool IsComplate(ConditionType type) const;
    /// Sets the flag, stores the list and saves. Ignored (logged) outside the range.
    void ComplateCondition(ConditionType type);
    /// Clears the flag, stores the list and saves. Ignored (logged) outside the range.
    void ResetCondition(ConditionType type);

    int _conditionNum = kLast - kFirst + 1;
    /// Index = condition number - 2001.
    std::vector<bool> _conditionFlgs;

protected:
    void OnCreated() override;

private:
    void Change(ConditionType type, bool value, const char* what);

    FlagSet flags_{"isComplate", kFirst, _conditionFlgs};
};

}  // namespace veyra::game
