#pragma once
// Every test starts and ends with the process as it started: the test main resets all
// process-wide state (see engine/core/ProcessState.h) before each test's fixture is made
// and after it is gone.

#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"

namespace veyra::test {

class CleanProcessListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetProcessState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { ResetProcessState(); }
};

}  // namespace veyra::test
