/*
 * Checks which value a text yields once it is parsed and evaluated, with the error value for texts
 * that have no meaning. Most tests hand CheckRows a table of texts and expected results, so one
 * row pins one rule of the grammar. The last two build MathExpression directly, because variables
 * and user functions reach the parser through tables of pointers, and they inspect the resulting
 * nodes as well as the values. A function in such a table must carry its name before a text that
 * calls it is parsed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MathTestSupport.h"
#include "mathparser/MathFunction.h"
#include "mathparser/MathVariable.h"

using namespace mathtest;

TEST(ParserEdgeCases, TextsWithoutMeaningGiveTheErrorValue) {
    CheckRows({
        {"", kError},
        {"   ", kError},
        {"()", kError},
        {"Error", kError},
        {"x", kError},
        {"sin", kError},
        {"sin x", kError},
        {"1e5", kError},  // lower-case e is no operator
        {"+3", kError},
        {"3+", kError},
        {"((2)", kError},
        {"(2", kError},
        {"2)", kError},
        {"sin(2", kError},
        {"2\t", kError},    // the tab stops the stripping; the lone (2) then has no function name
        {"(2)\n", kError},  // likewise the line break
        {"sin;x", kError},  // a ';' marker that no '(' follows
    });
}

TEST(ParserEdgeCases, StrippingMarkersAndNumbers) {
    CheckRows({
        {" ( ( 2 ) ) ", 2.0},
        {":5", 5.0},
        {";;5", 5.0},
        {"1.2.3", 1.2},
        {".", 0.0},
        {"(2, 2)", 2.0},  // outer parentheses stripped, then a list: its last value
    });
}

TEST(ParserEdgeCases, PrecedenceAndLeftAssociativity) {
    // Operators of one level group from the left, powers included: 2^3^2 is (2^3)^2 = 8^2 = 64,
    // not 2^9 = 512. A leading minus covers the whole power, so -2^2 is -(2^2) = -4, while a minus
    // right after another operator belongs to the operand: 2^-3 is 1/8.
    CheckRows({
        {"1+2*3", 7.0},
        {"2^3^2", 64.0},
        {"8/2/2", 2.0},
        {"1-2-3", -4.0},
        {"1-2+3", 2.0},
        {"-2^2", -4.0},
        {"2*-3", -6.0},
        {"2^-3", 0.125},
        {"2--3", 5.0},
        {"--3", 3.0},
    });
}

TEST(ParserEdgeCases, JuxtapositionMultiplies) {
    // Operands side by side multiply, whether a parenthesis, a blank or a function name separates
    // them. The blank in "2 3" therefore gives 2*3 = 6 and does not join the digits to 23.
    CheckRows({
        {"2(3)", 6.0},
        {"(2)(3)", 6.0},
        {"2 3", 6.0},
        {"(1+2)(3+4)", 21.0},
        {"(1+2)3", 9.0},
        {"2sin(0)", 0.0},
    });
}

TEST(ParserEdgeCases, PiIsReadAsANameEverywhere) {
    CheckRows({
        {"pi", kPi},
        {"PI", kPi},
        {"Pi", kPi},
        {"2*pi", 2.0 * kPi},
        {"pi+1", kPi + 1.0},
        {"2pi", 2.0 * kPi},   // was the error value: pi stayed letters without variables
        {"pi-1", kPi - 1.0},  // likewise
    });
}

TEST(ParserEdgeCases, FunctionsWithAndWithoutParentheses) {
    // Without parentheses a function takes the product after it, but stops at a sum and before a
    // factor that is itself a function: sin 2*3 is sin(6), sin 2 + 1 is sin(2)+1. Parentheses
    // right after the name close the argument, so sin(2)*3 multiplies afterwards. log is the
    // natural logarithm, like ln.
    CheckRows({
        {"sin 2*3", std::sin(6.0)},
        {"sin(2)*3", std::sin(2.0) * 3.0},
        {"sin 2 * cos 3", std::sin(2.0) * std::cos(3.0)},
        {"sin 2 + 1", std::sin(2.0) + 1.0},
        {"abs -3", 3.0},
        {"sqrt(16)+sqrt 9", 7.0},
        {"log(100)", 4.605170185988092},
        {"ln(100)", 4.605170185988092},
        {"tg 1", std::tan(1.0)},
        {"arctg 1", 0.7853981633974483},
        {"atan 1", 0.7853981633974483},
    });
}

TEST(ParserEdgeCases, EveryBuiltinName) {
    // Several spellings lead to one function, such as atan, atg, arctan and arctg. Unlike pi,
    // these names must match in case, hence the error for Sin.
    CheckRows({
        {"sin(0.5)", std::sin(0.5)},     {"cos(0.5)", std::cos(0.5)},     {"tan(0.5)", std::tan(0.5)},
        {"tg(0.5)", std::tan(0.5)},      {"exp(0.5)", std::exp(0.5)},     {"log(0.5)", std::log(0.5)},
        {"ln(0.5)", std::log(0.5)},      {"abs(-0.5)", 0.5},              {"sqrt(0.25)", 0.5},
        {"asin(0.5)", std::asin(0.5)},   {"arcsin(0.5)", std::asin(0.5)}, {"acos(0.5)", std::acos(0.5)},
        {"arccos(0.5)", std::acos(0.5)}, {"atan(0.5)", std::atan(0.5)},   {"atg(0.5)", std::atan(0.5)},
        {"arctan(0.5)", std::atan(0.5)}, {"arctg(0.5)", std::atan(0.5)},  {"Sin(0.5)", kError},
    });
}

TEST(ParserEdgeCases, RootsAndPowersOfTen) {
    // The index stands left of '#', and a missing index means a square root. Chains group from the
    // left: 3#8#2 becomes 2#2, the square root of 2, and 2E3E1 becomes 2000E1 = 20000.
    CheckRows({
        {"3#8", 2.0},
        {"#9", 3.0},
        {"3#-8", -2.0},
        {"pi#8", std::pow(8.0, 1.0 / kPi)},  // pi is an index now, no longer dropped
        {"x#8", kError},                     // what stands before '#' must be an index
        {"3#8#2", std::sqrt(2.0)},
        {"1E5", 100000.0},
        {"1.5E-3", 1.5 * std::pow(10.0, -3.0)},
        {"2 E 3", 2000.0},
        {"2E3E1", 20000.0},
        {"5E0", 5.0},
    });
}

TEST(ParserEdgeCases, ListsYieldTheirLastValue) {
    CheckRows({
        {"1,2", 2.0},
        {"1,2+3", 5.0},
        {"1,5", 5.0},  // the French-looking decimal stays a list
        {"atan(1,1)", 0.7853981633974483},
        {"atan(0,0)", kError},
    });
}

TEST(ParserEdgeCases, UserFunctionCallsNeedTheRightNumberOfValues) {
    double a = 0, b = 0, c = 0;
    MathVariable va("a", &a), vb("b", &b), vc("c", &c);
    MathVariable* args[] = {&va, &vb, &vc};
    MathVariable* table[] = {&va, &vb, &vc};
    // The table names the variables the text may use; the argument array given to the function
    // fixes the order in which call values reach them. With a=1, b=2 and c=3 the body gives 1+2*3
    // = 7.
    MathExpression body("a+b*c", 3, table, 0, nullptr);
    MathFunction f(body, 3, args);
    f.SetName("f");
    MathFunction* functions[] = {&f};

    MathExpression three("f(1,2,3)", 0, nullptr, 1, functions);
    EXPECT_EQ(three.op, MathOperator::UserFunction);
    EXPECT_EQ(three.function, &f);
    EXPECT_EQ(three.Evaluate(), 7.0);
    EXPECT_EQ(a, 0.0);  // the argument cells get their values back

    // The count is checked while parsing, so the result is a bare error node with no argument tree
    // attached, not a call that fails later.
    MathExpression two("f(1,2)", 0, nullptr, 1, functions);
    EXPECT_EQ(two.op, MathOperator::Error);
    EXPECT_EQ(two.right, nullptr);
    EXPECT_EQ(two.Evaluate(), kError);
}

TEST(ParserEdgeCases, VariablesAreWrappedAndMultiplied) {
    double x = 2.0;
    MathVariable vx("x", &x);
    MathVariable* table[] = {&vx};
    auto value = [&](const char* text) { return MathExpression(text, 1, table, 0, nullptr).Evaluate(); };

    MathExpression alone("x", 1, table, 0, nullptr);
    EXPECT_EQ(alone.op, MathOperator::Variable);
    EXPECT_EQ(alone.variable, &vx);
    EXPECT_EQ(alone.variableValue, &x);
    EXPECT_EQ(value("2x"), 4.0);
    EXPECT_EQ(value("x x"), 4.0);
    // A variable before a parenthesis is a factor, not a call: 2*3 = 6.
    EXPECT_EQ(value("x(3)"), 6.0);
    EXPECT_EQ(value("x-1"), 1.0);
    EXPECT_EQ(value("2pi"), 2.0 * kPi);
}
