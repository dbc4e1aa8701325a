/*
 * Checks the conversion of numbers to text and back, which must not depend on the locale of the
 * process. Formatting is compared with exact strings. Parsing runs through tables, each text going
 * both to the form that reports success and fills an argument and to the short form that gives 0
 * on failure.
 */
#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>

TEST(NumberText, FormatsWithoutTheLocale) {
    // A French LC_NUMERIC must not turn the point into a comma.
    const char* french = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(FormatFixed6(125), "125.000000");
    EXPECT_EQ(FormatFixed6(-0.5), "-0.500000");
    EXPECT_EQ(FormatGeneral6(1e6), "1e+06");
    EXPECT_EQ(FormatGeneral6(3.14159265), "3.14159");
    EXPECT_EQ(FormatGeneral6(0.0001), "0.0001");
    EXPECT_EQ(FormatShortest(0.1), "0.1");
    EXPECT_EQ(FormatShortest(2.25), "2.25");
    EXPECT_EQ(FormatInt(LLONG_MIN), "-9223372036854775808");
    EXPECT_EQ(FormatFixed6(INFINITY), "inf");
    EXPECT_EQ(FormatGeneral6(-INFINITY), "-inf");
    EXPECT_EQ(FormatShortest(NAN), "nan");
    // Round trip of the largest double: its shortest text must carry enough digits to give back
    // the same value without overflowing.
    double back = 0;
    ASSERT_TRUE(ParseDouble(FormatShortest(DBL_MAX), back));
    EXPECT_EQ(back, DBL_MAX);
    // setlocale returns null if the French locale is not installed, and then nothing was changed.
    // Otherwise the process-wide setting must go back for later tests.
    if (french != nullptr) {
        std::setlocale(LC_NUMERIC, "C");
    }
}

TEST(NumberText, ParsesLikeAtofAndAtoiButSafely) {
    struct DoubleCase {
        const char* text;
        bool ok;
        double value;
    };
    // A number out of range still counts as read: 1e999 gives infinity and 1e-999 gives 0. "1,5"
    // stops at the comma and gives 1.
    const DoubleCase doubles[] = {
        {"1.5", true, 1.5},      {"  +2.25xyz", true, 2.25}, {"-3", true, -3},      {"", false, 0},
        {"abc", false, 0},       {"+-1", false, 0},          {"1e999", true, HUGE_VAL}, {"-1e999", true, -HUGE_VAL},
        {"1e-999", true, 0},     {"\t\n7", true, 7},         {"1,5", true, 1},
    };
    for (const DoubleCase& c : doubles) {
        // No row expects 42, so finding it afterwards proves that a failed parse leaves the
        // argument alone.
        double value = 42;
        EXPECT_EQ(ParseDouble(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 42) << c.text;
        EXPECT_EQ(ToDouble(c.text), c.ok ? c.value : 0) << c.text;
    }

    struct IntCase {
        const char* text;
        bool ok;
        int value;
    };
    // Too large a value is clamped, not wrapped: 2147483648 is INT_MAX plus one and gives INT_MAX.
    const IntCase ints[] = {
        {"12", true, 12},          {" +4", true, 4},           {"-3abc", true, -3},
        {"x", false, 0},           {"", false, 0},             {"99999999999999999999", true, INT_MAX},
        {"-99999999999", true, INT_MIN}, {"2147483648", true, INT_MAX}, {"+", false, 0},
    };
    for (const IntCase& c : ints) {
        int value = 42;
        EXPECT_EQ(ParseInt(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 42) << c.text;
        EXPECT_EQ(ToInt(c.text), c.ok ? c.value : 0) << c.text;
    }
}
