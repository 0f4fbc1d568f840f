#include <gtest/gtest.h>

#include <cstdlib>

#include "support/CleanProcess.h"

int main(int argc, char** argv) {
    // Tests never open a window or a sound device.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new veyra::test::CleanProcessListener);
    return RUN_ALL_TESTS();
}
