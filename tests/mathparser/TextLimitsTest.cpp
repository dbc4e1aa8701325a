#include <gtest/gtest.h>

#include <string>

#include "MathTestSupport.h"

using namespace mathtest;

// The runtime stages texts in a 512-byte buffer; longer ones, and trees deeper than the limit,
// are errors instead of stack overflows.
TEST(TextLimits, LongestTextIsReadAndOneMoreByteIsAnError) {
    std::string longest = "1";
    while (longest.size() + 2 <= static_cast<std::size_t>(MathExpression::kMaxTextLength)) {
        longest += "+1";
    }
    ASSERT_EQ(longest.size(), 511u);
    EXPECT_EQ(Eval(longest), 256.0);
    EXPECT_EQ(Eval(longest, MathExpression::Parsing::Stepwise), 256.0);
    EXPECT_EQ(Eval(longest + " "), kError);
    EXPECT_EQ(Eval(std::string(100000, '(') + "1" + std::string(100000, ')')), kError);
}

TEST(TextLimits, DeepTreesAreErrors) {
    const int limit = MathExpression::kMaxDepth;
    const std::string deepest = std::string(limit - 1, '-') + "1";  // limit nodes, root included
    const std::string deeper = std::string(limit, '-') + "1";
    for (auto parsing : {MathExpression::Parsing::Fast, MathExpression::Parsing::Stepwise}) {
        EXPECT_EQ(Eval(deepest, parsing), (limit - 1) % 2 == 0 ? 1.0 : -1.0);
        EXPECT_EQ(Eval(deeper, parsing), kError);
        // A deep left side of a list would otherwise hide behind the list's last value.
        EXPECT_EQ(Eval(deeper + ",2", parsing), kError);
    }
    // Parentheses alone are stripped without going deeper.
    EXPECT_EQ(Eval(std::string(250, '(') + "7" + std::string(250, ')')), 7.0);
}
