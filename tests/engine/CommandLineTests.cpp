// The command line: numbers that are not finite or out of range are refused, and a game in a
// window holds its save folder against a second copy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Runner.h"
#include "engine/platform/Files.h"
#include "support/TempDir.h"

namespace veyra {
namespace {

std::optional<RunOptions> Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "veyra");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, SecondsMustBeAFiniteNumberInRange) {
    for (const char* bad : {"inf", "-inf", "nan", "NaN", "1e300", "86401", "-1", "", "abc", "2s", "0x"}) {
        SCOPED_TRACE(bad);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Parse({"--headless", "--seconds", bad}));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("--seconds needs a number from 0 to 86400"),
                  std::string::npos);
    }
    for (auto [text, value] : {std::pair{"0", 0.0}, {"2.5", 2.5}, {"86400", 86400.0}, {"1e2", 100.0}}) {
        SCOPED_TRACE(text);
        auto options = Parse({"--seconds", text});
        ASSERT_TRUE(options);
        EXPECT_EQ(options->seconds, value);
    }
}

TEST(CommandLine, ABadNumberEndsTheRunWithANonZeroCode) {
    std::vector<std::string> args = {"veyra", "--headless", "--seconds", "inf"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunFromCommandLine(static_cast<int>(argv.size()), argv.data(), "NoSuchScene"), 2);
    testing::internal::GetCapturedStderr();
}

TEST(CommandLine, ASecondGameOnAHeldFolderIsRefused) {
    test::TempDir dir;
    SetPrivateFolder(dir.Path());
    bool held = true;
    std::string message;
    std::optional<FileLock> first = HoldPrivateFolder(&held, &message);
    ASSERT_TRUE(first);
    EXPECT_FALSE(held);
    // A second holder (another open of the lock file, as another process makes) is refused.
    EXPECT_FALSE(HoldPrivateFolder(&held, &message));
    EXPECT_TRUE(held);
    EXPECT_NE(message.find("another copy of the game is already running"), std::string::npos);
    first.reset();
    EXPECT_TRUE(HoldPrivateFolder(&held, &message));
}

}  // namespace
}  // namespace veyra
