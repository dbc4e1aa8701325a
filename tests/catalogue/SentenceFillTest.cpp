#include "catalogue/SentenceFill.h"

#include <gtest/gtest.h>

namespace {

using Params = std::vector<std::string>;

struct PatternCase {
    const char* pattern;
    Params params;
    const char* sentence;
};

const PatternCase kPatterns[] = {
    {"_PARAM0_ et _PARAM0_", {"a"}, "a et a"},
    // A parameter holding its own placeholder is inserted once per occurrence and left as it is.
    {"[_PARAM0_][_PARAM0_]", {"x_PARAM0_y"}, "[x_PARAM0_y][x_PARAM0_y]"},
    // Later passes replace what earlier passes brought in...
    {"_PARAM0_", {"_PARAM1_", "B"}, "B"},
    // ...but not the reverse.
    {"_PARAM0_ _PARAM1_", {"A", "_PARAM0_"}, "A _PARAM0_"},
    {"_PARAM8_ et _PARAM0_", {"a"}, "_PARAM8_ et a"},
    {"Centrer la souris", {}, "Centrer la souris"},
    {"", {"a"}, ""},
    {"_PARAM7_", {"0", "1", "2", "3", "4", "5", "6", "7"}, "7"},
    {"_PARAM2__PARAM1_", {"o", "5", "+"}, "+5"},
    {"é _PARAM0_ à", {"ü"}, "é ü à"},
};

TEST(FillPattern, PlaceholderRules) {
    for (const PatternCase& c : kPatterns) {
        const auto sentence = FillPattern(c.pattern, c.params);
        ASSERT_TRUE(sentence.has_value()) << c.pattern;
        EXPECT_EQ(*sentence, c.sentence) << c.pattern;
    }
}

TEST(FillPattern, MissingParameter) {
    EXPECT_FALSE(FillPattern("_PARAM0_ _PARAM2_", {"a", "b"}).has_value());
    EXPECT_FALSE(FillPattern("_PARAM0_", {}).has_value());
    // A placeholder that only a parameter brings in needs that parameter too.
    EXPECT_FALSE(FillPattern("_PARAM0_", {"_PARAM1_"}).has_value());
}

TEST(FillBuiltin, InsertsParametersUnchanged) {
    EXPECT_EQ(FillBuiltin("Ecarter {0} de {1} ( seul {0} bougera ) ", {"a", "b"}).value(),
              "Ecarter a de b ( seul a bougera ) ");
    EXPECT_EQ(FillBuiltin("{0}", {"{1}_PARAM0_"}).value(), "{1}_PARAM0_");
    EXPECT_EQ(FillBuiltin("{x} {", {}).value(), "{x} {");
    EXPECT_FALSE(FillBuiltin("{0} = {1}", {"a"}).has_value());
}

}  // namespace
