#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "MathTestSupport.h"

using namespace mathtest;

// The fuzz corpus (and every crasher it found, kept as a regression input) replays here: each
// input is parsed both ways, evaluated, and the two must agree.
TEST(FuzzCorpusReplay, EveryInputParsesAndEvaluatesAlike) {
    const std::filesystem::path folder = std::filesystem::path(ORVELLA_TEST_DATA) / "fuzz" / "mathparser";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The constructor reads up to the first NUL, as the fuzz target hands it over.
        const std::string text(bytes.c_str());
        MathExpression fast(text.c_str(), 0, nullptr, 0, nullptr, MathExpression::Parsing::Fast);
        MathExpression steps(text.c_str(), 0, nullptr, 0, nullptr, MathExpression::Parsing::Stepwise);
        EXPECT_TRUE(SameTree(&fast, &steps));
        EXPECT_TRUE(SameBits(fast.Evaluate(), steps.Evaluate()));
        EXPECT_TRUE(SameBits(fast.Evaluate(), fast.Evaluate()));
    }
}
