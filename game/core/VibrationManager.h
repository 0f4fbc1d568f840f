#pragma once
/// Vibration: the short buzz that goes with item pick-ups and a few other events.

#include <cstdint>

namespace veyra::game {

class VibrationManager {
public:
    /// Length of the short buzz, in milliseconds.
    static constexpr int64_t kShortMilliseconds = 3;
    /// Length of the device's standard buzz, added to long vibrations.
    static constexpr int64_t kDefaultMilliseconds = 500;

    /// A 3 ms buzz while vibration is switched on (saved "VIBE" not 0); nothing otherwise.
    static void ShortVibration();
    /// Vibrates for `milliseconds`; from 1000 ms on the device's standard buzz follows too.
    /// Does not look at the "VIBE" setting.
    static void Vibrate(int64_t milliseconds);
};

}  // namespace veyra::game
