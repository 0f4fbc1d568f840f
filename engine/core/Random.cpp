/*
 * Draws all random numbers from one shared generator that starts from a fixed seed, which the
 * process reset restores.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/ProcessState.h"

namespace veyra {
namespace {
constexpr uint32_t kStartSeed = 12345u;
std::mt19937& Engine() {
    static std::mt19937 engine(kStartSeed);
    return engine;
}
}  // namespace

void Random::Seed(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(Engine());
}

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(Engine());
}

VEYRA_PROCESS_RESET(random) { Engine().seed(kStartSeed); }

}  // namespace veyra
