/*
 * Runs a table of strings through ParseWholeNumber and checks two things for each row: whether the
 * text is accepted, and what the output argument holds afterwards.
 */
#include "editor/common/ParseWholeNumber.h"

#include <gtest/gtest.h>

#include <climits>

TEST(ParseWholeNumber, ReadsOneWholeNumberAsAStreamWould) {
    struct Case {
        const char* text;
        bool valid;
        int value;
    };
    // Leading blanks and a single sign are accepted, while a trailing space or letter refuses the
    // text. Both int limits pass, and one step beyond either, such as 2147483648, does not.
    const Case cases[] = {
        {"12", true, 12},          {"1024", true, 1024}, {"0", true, 0},         {"-5", true, -5},
        {"  12", true, 12},        {"   12", true, 12},  {"\t7", true, 7},       {"\t\n12", true, 12},
        {"+4", true, 4},           {"+7", true, 7},      {"-7", true, -7},       {"-0", true, 0},
        {"2147483647", true, INT_MAX},                   {"-2147483648", true, INT_MIN},
        {"12 ", false, 0},         {"1024 ", false, 0},  {"", false, 0},         {"   ", false, 0},
        {"1.5", false, 0},         {"12.5", false, 0},   {"1e3", false, 0},      {"abc", false, 0},
        {"12a", false, 0},         {"7a", false, 0},     {"0x10", false, 0},
        {"99999999999", false, 0}, {"99999999999999999999999", false, 0},
        {"2147483648", false, 0},  {"-2147483649", false, 0},
        {"+-5", false, 0},         {"+-7", false, 0},    {"-+7", false, 0},      {"++7", false, 0},
        {"+", false, 0},           {"-", false, 0},      {"- 5", false, 0},      {"- 7", false, 0},
    };
    for (const Case& c : cases) {
        // No row expects 99, so it shows whether a refused text left the variable alone: "12 "
        // must end with 99, and the 0 in its row is not compared.
        int value = 99;
        EXPECT_EQ(ParseWholeNumber(c.text, value), c.valid) << '"' << c.text << '"';
        EXPECT_EQ(value, c.valid ? c.value : 99) << '"' << c.text << '"';
    }
}
