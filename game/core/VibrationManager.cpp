/*
 * Passes buzz lengths to the device; the short buzz first reads a setting that counts as on until
 * one is saved.
 */
#include "game/core/VibrationManager.h"

#include "engine/platform/Device.h"
#include "game/core/DataManager.h"

namespace veyra::game {

void VibrationManager::ShortVibration() {
    if (DataManager::GetInt("VIBE", 1) != 0) Vibrate(kShortMilliseconds);
}

void VibrationManager::Vibrate(int64_t milliseconds) {
    Device::Vibrate(milliseconds);
    if (milliseconds >= 1000) Device::Vibrate(kDefaultMilliseconds);
}

}  // namespace veyra::game
