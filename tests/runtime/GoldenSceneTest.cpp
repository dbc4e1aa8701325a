/*
 * Turns each folder of the golden test data into one test, which plays the case and compares the
 * returned text with its expected.txt. The folders are listed when the tests are registered, so a
 * new folder becomes a test without a change here. The event routines are installed once, before
 * the first case plays.
 */
#include "GoldenScene.h"

#include "RuntimeTestKit.h"

#include "runtime/RoutineRegistry.h"
#include "runtime/events/EventRoutinesInstall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

const std::filesystem::path kGolden = std::filesystem::path(ORVELLA_TEST_DATA) / "golden";

std::vector<std::string> Cases() {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(kGolden, error)) {
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting keeps the test order stable.
    std::sort(names.begin(), names.end());
    return names;
}

class GoldenScene : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { InstallEventRoutines(Routines()); }
};

// ORVELLA_UPDATE_GOLDEN=1 writes the state of each case as its expected.txt instead of comparing.
TEST_P(GoldenScene, PlaysToTheExpectedState) {
    const std::filesystem::path folder = kGolden / GetParam();
    const std::string state = PlayGoldenCase(folder);
    ASSERT_EQ(state.rfind("error:", 0), std::string::npos) << state;
    if (std::getenv("ORVELLA_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(folder / "expected.txt", std::ios::binary) << state;
        GTEST_SKIP() << "expected.txt written";
    }
    EXPECT_EQ(state, kit::ReadFile(folder / "expected.txt"));
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenScene, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "two-keys" becomes "two_keys".
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

}  // namespace
