// Vibration follows the saved switch; long buzzes add the device's standard one.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "game/core/DataManager.h"
#include "game/core/VibrationManager.h"
#include "support/TempDir.h"

namespace veyra::game {
namespace {

// Checks vibration calls on a headless device by comparing its recorded list with the expected
// milliseconds. The members, engine and device among them, are built before the constructor body
// points saving at the temporary folder, and each test gets its own fixture.
struct VibrationTest : ::testing::Test {
    VibrationTest() { SetPrivateFolder(saves.Path()); }
    veyra::test::TempDir saves;
    Engine engine;
    HeadlessDevice& device = Device::UseHeadless();
};

TEST_F(VibrationTest, ShortVibrationFollowsTheSavedSwitch) {
    DataManager::SetInt("VIBE", 0);
    VibrationManager::ShortVibration();
    EXPECT_TRUE(device.vibrations.empty());
    DataManager::SetInt("VIBE", 1);
    VibrationManager::ShortVibration();
    EXPECT_EQ(device.vibrations, (std::vector<int64_t>{3}));
}

TEST_F(VibrationTest, LongVibrationsAddTheStandardBuzz) {
    struct Case {
        int64_t ms;
        std::vector<int64_t> calls;
    };
    const int64_t standard = VibrationManager::kDefaultMilliseconds;
    for (const Case& c : {Case{999, {999}}, Case{1000, {1000, standard}}, Case{2500, {2500, standard}}}) {
        // Emptied for each case so that only its own calls are compared: 999 gives one entry, 1000
        // already gives two.
        device.vibrations.clear();
        VibrationManager::Vibrate(c.ms);
        EXPECT_EQ(device.vibrations, c.calls) << c.ms;
    }
}

}  // namespace
}  // namespace veyra::game
