#pragma once
/// The one shared random generator. Seed it in tests for repeatable runs.

#include <cstdint>

namespace veyra {

class Random {
public:
    static void Seed(uint32_t seed);
    /// An integer in [lo, hiExclusive); lo when the range is empty.
    static int Range(int lo, int hiExclusive);
    /// A float in [lo, hi].
    static float Range(float lo, float hi);
    /// A float in [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }
};

}  // namespace veyra
