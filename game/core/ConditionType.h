#pragma once
/// Progress flags by condition number: puzzles solved and story steps passed.

#include <span>

#include "engine/core/EnumNames.h"
#include "game/core/ConditionTypes.gen.h"

namespace veyra::game {

/// The named progress flags. Flags are stored for every number from 2001 to 2400; the
/// numbers without a name here are kept but never set. `Not` means "no condition".
/// The names and numbers are the rows of tools/data/conditions.tsv: a new flag is one row.
enum class ConditionType : int {
    Not = -1,
#define VEYRA_CONDITION_TYPE_ENUMERATOR(name, number) name = number,
    VEYRA_CONDITION_TYPES(VEYRA_CONDITION_TYPE_ENUMERATOR)
#undef VEYRA_CONDITION_TYPE_ENUMERATOR
};
/// Scene files name flags by these names ("Tutorial").
inline std::span<const EnumName> EnumNames(ConditionType) {
#define VEYRA_CONDITION_TYPE_NAME(name, number) {#name, number},
    static constexpr EnumName kNames[] = {{"Not", -1}, VEYRA_CONDITION_TYPES(VEYRA_CONDITION_TYPE_NAME)};
#undef VEYRA_CONDITION_TYPE_NAME
    return kNames;
}

}  // namespace veyra::game
