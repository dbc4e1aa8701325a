/*
 * Checks the arithmetic that places an event's entries in a table cell. Lines are 17 pixels high
 * and start one pixel down, which gives the tops 1, 18 and 35. FitLines, PlaceMarks, LineTop and
 * BestHeight are called with plain numbers and share no state, so the cases can run in any order.
 */
#include "editor/events/EventCellLayout.h"

#include <gtest/gtest.h>

using namespace eventcell;

TEST(EventCellLayout, LinesThatFitACell) {
    struct Case {
        int height, count;
        Lines expected;
    };
    static const Case kCases[] = {
        {51, 3, {3, false, 0}},    // three full lines
        {50, 3, {1, true, 18}},    // two fit: one entry, then "..."
        {52, 4, {2, true, 35}},
        {100, 0, {0, false, 0}},
        {17, 1, {1, false, 0}},
        {17, 2, {0, true, 1}},     // one line: only "..."
        {16, 1, {0, false, 0}},    // lower than a line: blank
        {16, 5, {0, false, 0}},
        {0, 2, {0, false, 0}},
        {-4, 2, {0, false, 0}},    // a folded row
        {35, 2, {2, false, 0}},
    };
    for (const Case& c : kCases) {
        const Lines got = FitLines(c.height, c.count);
        EXPECT_EQ(got.drawn, c.expected.drawn) << c.height << " px, " << c.count << " entries";
        EXPECT_EQ(got.ellipsis, c.expected.ellipsis) << c.height << " px, " << c.count << " entries";
        // The top of the "..." line is compared just where one is expected; with 50 px and 3
        // entries it is 1 + 17 * 1 = 18.
        if (c.expected.ellipsis) {
            EXPECT_EQ(got.ellipsisTop, c.expected.ellipsisTop) << c.height << " px, " << c.count << " entries";
        }
    }
}

TEST(EventCellLayout, MarksIconAndSentenceOfALine) {
    struct Case {
        bool inverse, global;
        LineMarks expected;
    };
    // Each marker shown pushes what follows 18 pixels right, and the sentence starts 17 after the
    // icon: with both, 1, 19, 37, then 54.
    static const Case kCases[] = {
        {false, false, {-1, -1, 1, 18}},
        {false, true, {-1, 1, 19, 36}},
        {true, false, {1, -1, 19, 36}},
        {true, true, {1, 19, 37, 54}},
    };
    for (const Case& c : kCases) {
        const LineMarks got = PlaceMarks(c.inverse, c.global);
        EXPECT_EQ(got.inverseX, c.expected.inverseX) << c.inverse << c.global;
        EXPECT_EQ(got.globalX, c.expected.globalX) << c.inverse << c.global;
        EXPECT_EQ(got.iconX, c.expected.iconX) << c.inverse << c.global;
        EXPECT_EQ(got.sentenceX, c.expected.sentenceX) << c.inverse << c.global;
    }
    EXPECT_EQ(LineTop(0), 1);
    EXPECT_EQ(LineTop(2), 35);
}

TEST(EventCellLayout, BestHeightAsksForThreeLinesAtMost) {
    // One pixel plus 17 per line, capped at three: 5 entries give 1 + 3 * 17 = 52.
    static const int kHeights[][2] = {{0, 1}, {1, 18}, {2, 35}, {3, 52}, {5, 52}};
    for (const auto& [count, height] : kHeights)
        EXPECT_EQ(BestHeight(count, false), height) << count;
    EXPECT_EQ(BestHeight(4, true), 0);
}
