/*
 * Pins the text helpers with tables of inputs and results: searching a list, printing numbers, and
 * splitting on a separator into strings, integers or storage of fixed size. The splitting helpers
 * add to the container they are given or fill it in place, and they return a count that the tests
 * check separately.
 */
#include "model/StringTools.h"
#include "tests/model/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using Pieces = std::vector<std::string>;

TEST(StringTools, FindStringIsExact) {
    EXPECT_EQ(FindString({}, "a"), -1);
    const Pieces list = {"a", "b", "a"};
    // With duplicates the first index is returned.
    EXPECT_EQ(FindString(list, "a"), 0);
    EXPECT_EQ(FindString(list, "b"), 1);
    EXPECT_EQ(FindString(list, "A"), -1);
    EXPECT_EQ(FindString(list, "ab"), -1);
    EXPECT_EQ(FindString(list, "a "), -1);
}

TEST(StringTools, NumbersToTextLikeTheClassicLocale) {
    struct FloatCase {
        float value;
        const char* text;
    };
    // Six significant digits, with an exponent once the number needs more: 123456 stays whole,
    // 1000000 becomes 1e+06.
    const FloatCase floats[] = {
        {0.5f, "0.5"},       {3.14159265f, "3.14159"}, {-0.25f, "-0.25"}, {1000000, "1e+06"},
        {0.1f, "0.1"},       {2.5f, "2.5"},            {100, "100"},      {1234567, "1.23457e+06"},
        {0.00001f, "1e-05"}, {0.0001f, "0.0001"},      {0, "0"},          {123456, "123456"},
    };
    for (const FloatCase& c : floats) {
        EXPECT_EQ(FloatToString(c.value), c.text);
    }
    for (int value : {0, 42, -7, INT_MAX, INT_MIN}) {
        EXPECT_EQ(ToString(value), std::to_string(value));
        EXPECT_EQ(IntToString(value), std::to_string(value));
    }
    // A literal here, so INT_MIN is also checked without relying on std::to_string.
    EXPECT_EQ(ToString(INT_MIN), "-2147483648");
}

TEST(StringTools, SplitStringFollowsLineReaderRules) {
    struct Case {
        const char* text;
        Pieces pieces;
    };
    const Case cases[] = {
        {"", {}},
        {";", {""}},
        {"x", {"x"}},
        {"a.png;b.png;", {"a.png", "b.png"}},   // a trailing separator adds no piece
        {";a", {"", "a"}},
        {"a;;", {"a", ""}},
        {"a;;b", {"a", "", "b"}},
        {" a ; b", {" a ", " b"}},              // nothing is trimmed
        {";;", {"", ""}},
    };
    for (const Case& c : cases) {
        // Starts non-empty to show that pieces are appended, while the returned count covers only
        // the new ones.
        Pieces out = {"kept"};
        EXPECT_EQ(SplitString(out, c.text, ';'), static_cast<int>(c.pieces.size())) << c.text;
        Pieces expected = {"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, expected) << c.text;
        EXPECT_EQ(SplitString(c.text, ';'), c.pieces) << c.text;
    }
}

TEST(StringTools, SplitIntsReadsLikeAtoiButClamps) {
    struct Case {
        const char* text;
        std::vector<int> values;
    };
    // Leading blanks and one sign are accepted, and reading stops at the first other character:
    // "3b" gives 3, "x" and "- 3" give 0. Values past the int range stop at its ends.
    const Case cases[] = {
        {" 12; -3; +4", {12, -3, 4}},
        {"0;2;x;3b", {0, 2, 0, 3}},
        {";", {0}},
        {"", {}},
        {"99999999999;-99999999999", {INT_MAX, INT_MIN}},
        {"2147483647;-2147483648", {INT_MAX, INT_MIN}},
        {"+-1;- 3;\t7", {0, 0, 7}},
    };
    for (const Case& c : cases) {
        std::vector<int> out = {5};
        EXPECT_EQ(SplitInts(out, c.text, ';'), static_cast<int>(c.values.size())) << c.text;
        std::vector<int> expected = {5};
        expected.insert(expected.end(), c.values.begin(), c.values.end());
        EXPECT_EQ(out, expected) << c.text;
    }
}

TEST(StringTools, SpliterStoresWithinItsLimitAndItsStorage) {
    // The helper's log.txt is read by a relative name, so the current folder has to be private to
    // the test.
    ScopedTempFolder folder;
    std::string storage[2] = {"old0", "old1"};
    // Returns 3, the number of pieces found, although only two are stored.
    EXPECT_EQ(Spliter(storage, 2, "a;b;c", ';', 2), 3);
    EXPECT_EQ(storage[0], "a");
    EXPECT_EQ(storage[1], "b");
    EXPECT_EQ(ReadWholeFile("log.txt"), " Algo : Appel de Spliter avec a;b;c\n Algo : Appel de Spliter FIN\n");

    // No limit: still never past the storage it was given.
    Pieces bounded(2, "old");
    // The vector is not enlarged: of four pieces, the first two replace its elements.
    EXPECT_EQ(Spliter(bounded, "1;2;3;4", ';', -1), 4);
    EXPECT_EQ(bounded, (Pieces{"1", "2"}));

    struct Case {
        int limit;
        Pieces stored;
    };
    // Only -1 means no limit. Zero and other negative limits store nothing, yet all three pieces
    // are counted.
    const Case cases[] = {{0, {"-", "-", "-"}}, {-5, {"-", "-", "-"}}, {1, {"x", "-", "-"}}, {-1, {"x", "y", "z"}}};
    for (const Case& c : cases) {
        Pieces out(3, "-");
        EXPECT_EQ(Spliter(out, "x;y;z", ';', c.limit), 3);
        EXPECT_EQ(out, c.stored) << "limit " << c.limit;
    }
    // With a size of zero the storage may be null, which makes a pure count.
    EXPECT_EQ(Spliter(nullptr, 0, "p;q", ';', -1), 2);
}
