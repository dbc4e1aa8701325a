#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "mathparser/MathExpression.h"

// Helpers shared by the expression tests.
namespace mathtest {

constexpr double kError = MathExpression::kErrorValue;
constexpr double kPi = 3.141592653589793;

// Value of `text` parsed with no variables and no functions, as the runtime does.
inline double Eval(const std::string& text, MathExpression::Parsing parsing = MathExpression::Parsing::Fast) {
    MathExpression e(text.c_str(), 0, nullptr, 0, nullptr, parsing);
    return e.Evaluate();
}

// Same double, bit for bit (tells 0 from -0).
inline bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Same shape, operators, constants (bit for bit), variables and functions.
inline bool SameTree(const MathExpression* a, const MathExpression* b) {
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    return a->op == b->op && SameBits(a->value, b->value) && a->variable == b->variable &&
           a->function == b->function && SameTree(a->left, b->left) && SameTree(a->right, b->right);
}

// One row of an edge-case table: a text and the value it must give.
struct Row {
    const char* text;
    double expected;
};

// Every row is read both ways: the one-pass reader and the rewriting steps must agree with it.
inline void CheckRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "text \"" << row.text << "\"");
        EXPECT_TRUE(SameBits(Eval(row.text), row.expected)) << Eval(row.text) << " instead of " << row.expected;
        EXPECT_TRUE(SameBits(Eval(row.text, MathExpression::Parsing::Stepwise), row.expected))
            << Eval(row.text, MathExpression::Parsing::Stepwise) << " instead of " << row.expected;
    }
}

}  // namespace mathtest
