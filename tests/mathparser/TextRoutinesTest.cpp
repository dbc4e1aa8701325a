/*
 * Tests the text helpers of MathText on their own, without building a tree. They cover index
 * handling, the search for parentheses and operators, and the rewriting steps that strip outer
 * parentheses and wrap numbers and names in their own. The operator search expects operands that
 * are already grouped, which is the form the wrapping produces.
 */
#include <gtest/gtest.h>

#include "mathparser/MathText.h"
#include "mathparser/MathVariable.h"

using namespace MathText;

TEST(TextRoutines, SubTextAndEditing) {
    // Both indices are inclusive, so 1 to 3 gives three characters. A range that leaves the text
    // or runs backwards gives an empty text instead of being cut to fit.
    EXPECT_EQ(SubText("abcdef", 1, 3), "bcd");
    EXPECT_EQ(SubText("abc", -1, 1), "");
    EXPECT_EQ(SubText("abc", 1, 3), "");
    EXPECT_EQ(SubText("abc", 2, 1), "");
    std::string t = "ac";
    InsertChar(t, 1, 'b');
    // Inserting at the length appends; position 9 lies beyond it and leaves the text unchanged, as
    // does deleting at 7 below.
    InsertChar(t, 3, 'd');
    InsertChar(t, 9, 'x');
    EXPECT_EQ(t, "abcd");
    DeleteChar(t, 0);
    DeleteChar(t, 7);
    EXPECT_EQ(t, "bcd");
    t = " a\tb\nc ";
    RemoveBlanks(t);
    EXPECT_EQ(t, "abc");
}

TEST(TextRoutines, MatchingAndNumbers) {
    EXPECT_TRUE(TextMatchesAt("sin(x)", 0, "sin"));
    EXPECT_FALSE(TextMatchesAt("si", 0, "sin"));
    EXPECT_TRUE(TextMatchesAt("ab", 1, ""));
    // The position must lie inside the text even when there is nothing to match.
    EXPECT_FALSE(TextMatchesAt("ab", 2, ""));
    EXPECT_TRUE(IsNumberText("1.2.3"));
    EXPECT_TRUE(IsNumberText(""));
    EXPECT_FALSE(IsNumberText("1e5"));
    EXPECT_EQ(MatchingClose("(a(b)c)d", 0), 6);
    EXPECT_EQ(MatchingClose("(a", 0), -1);
    EXPECT_EQ(MatchingClose("a(", 1), -1);
    EXPECT_EQ(MatchingOpen("(a(b)c)d", 6), 0);
    EXPECT_EQ(MatchingOpen(")", 0), -1);
}

TEST(TextRoutines, OperatorSearchSkipsGroupsAndUnaryMinus) {
    // The last match outside all groups wins. Splitting there leaves (1)+(2) as the left part,
    // which makes the operators group from the left.
    EXPECT_EQ(FindOperator("(1)+(2)+(3)", MathOperator::Add), 7);
    EXPECT_EQ(FindOperator("((1)+(2))", MathOperator::Add), -1);
    EXPECT_EQ(FindOperator("-(1)", MathOperator::Subtract), -1);
    EXPECT_EQ(FindOperator("(2)*-(3)", MathOperator::Subtract), -1);
    // Of two minus signs the first is the infix one, at index 3; the second is the sign of (3).
    EXPECT_EQ(FindOperator("(2)--(3)", MathOperator::Subtract), 3);
    EXPECT_EQ(FindOperator("(1)E(2)", MathOperator::PowerOfTen), 3);
    EXPECT_EQ(FindOperator("1)", MathOperator::Add), -1);
    EXPECT_EQ(FindOperator("1+2", MathOperator::Negate), -1);
}

TEST(TextRoutines, StripAndWrap) {
    std::string t = " ( (2 ) ) ";
    StripText(t);
    EXPECT_EQ(t, "2");
    // The first parenthesis closes before the end, so the outer pair does not belong together;
    // stripping it would leave 1)(2.
    t = "(1)(2)";
    StripText(t);
    EXPECT_EQ(t, "(1)(2)");
    t = "()";
    StripText(t);
    EXPECT_EQ(t, "");

    t = "2sin;(x)+1.5E-3";
    WrapNumbers(t, 0, nullptr, 0, nullptr);
    // The minus after E stays outside the wrapped number, and the ';' marker and the function name
    // are left alone.
    EXPECT_EQ(t, "(2)sin;(x)+(1.5)E-(3)");
    t = "2pi*Pi";
    WrapNames(t, 0, nullptr, 0, nullptr);
    EXPECT_EQ(t, "2(pi)*(Pi)");

    double v = 0;
    MathVariable x("x", &v), xy("xy", &v);
    MathVariable* table[] = {&x, &xy};
    t = "xy+x(2)";
    WrapNames(t, 2, table, 0, nullptr);
    // The longest name wins: xy is wrapped as one variable, not as x followed by y.
    EXPECT_EQ(t, "(xy)+(x)(2)");
    EXPECT_EQ(LongestNameAt("xy", 0, 2, table), 2);
    EXPECT_EQ(FunctionNameLength("arcsin", 0, 0, nullptr), 6);
    EXPECT_EQ(BuiltinFunctionLength("xsin", 1), 3);
}
