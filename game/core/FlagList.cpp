#include "game/core/FlagList.h"

#include <string>

#include "engine/log/Log.h"

namespace veyra::game {

int FlagIndex(const std::vector<bool>& flags, int number, int first, std::string_view what) {
    long index = static_cast<long>(number) - first;
    if (index < 0 || index >= static_cast<long>(flags.size())) {
        LogWarning(std::string(what) + ": " + std::to_string(number) + " has no flag; ignored");
        return -1;
    }
    return static_cast<int>(index);
}

std::vector<bool> WholeOrCleared(const std::vector<bool>& saved, size_t count) {
    return saved.size() == count ? saved : std::vector<bool>(count, false);
}

}  // namespace veyra::game
