/*
 * Checks the nodes that constructors, copies, assignments and calls produce, and that trees stay
 * usable afterwards. A tree carries a compiled program with its own stack, so several tests change
 * something after compilation, such as a variable, a function or a subtree's stack, and evaluate
 * again. Variables are shared through the addresses of their cells, while copied trees must stand
 * on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "MathTestSupport.h"
#include "mathparser/MathFunction.h"
#include "mathparser/MathVariable.h"

using namespace mathtest;

TEST(TreeBuilding, NumberConstructor) {
    MathExpression positive(2.5);
    EXPECT_EQ(positive.op, MathOperator::Number);
    EXPECT_EQ(positive.value, 2.5);

    // Number nodes hold the magnitude and the sign becomes a separate negation, so -2.5 is two
    // nodes.
    MathExpression negative(-2.5);
    ASSERT_EQ(negative.op, MathOperator::Negate);
    EXPECT_EQ(negative.left, nullptr);
    ASSERT_NE(negative.right, nullptr);
    EXPECT_TRUE(negative.right->IsNumber(2.5));

    // The error value is recognised and becomes an error node, not an ordinary number. Negating it
    // keeps the error: evaluation gives kError itself, not its opposite.
    EXPECT_EQ(MathExpression(kError).op, MathOperator::Error);
    MathExpression minusError(-kError);
    ASSERT_EQ(minusError.op, MathOperator::Negate);
    EXPECT_EQ(minusError.right->op, MathOperator::Error);
    EXPECT_EQ(minusError.Evaluate(), kError);
}

// NaN used to recurse without end; infinities have no number either.
TEST(TreeBuilding, NotANumberAndInfinitiesBuildErrorNodes) {
    // Negative infinity is caught before the sign is split off, so it too gives an error node at
    // the root and no negation.
    for (double x : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        MathExpression e(x);
        EXPECT_EQ(e.op, MathOperator::Error);
        EXPECT_EQ(e.Evaluate(), kError);
    }
}

TEST(TreeBuilding, DefaultExpressionAndFunctionAreErrors) {
    MathExpression e;
    EXPECT_EQ(e.op, MathOperator::Error);
    EXPECT_EQ(e.Evaluate(), kError);

    // An argument that leaves no value, which is what the error function takes.
    MathFunction g;
    // A list node without operands stands for no value at all. Its operator is changed by hand, so
    // Compile has to run before the node is used as an argument.
    MathExpression none;
    none.op = MathOperator::List;
    none.Compile();
    MathExpression call = g(none);
    // Zero values match what the default function expects, so a real call is built and the error
    // comes from evaluating it.
    ASSERT_EQ(call.op, MathOperator::UserFunction);
    EXPECT_EQ(call.Evaluate(), kError);
}

TEST(TreeBuilding, CopyOutlivesItsSourceAndSharesVariables) {
    double x = 3.0;
    MathVariable vx("x", &x);
    MathVariable* table[] = {&vx};
    // Allocated on the heap so that it can be destroyed while the copy is still in use.
    auto* source = new MathExpression("x*x+1", 1, table, 0, nullptr);
    MathExpression copy(*source);
    EXPECT_EQ(copy.Evaluate(), source->Evaluate());
    EXPECT_TRUE(copy == *source);
    delete source;
    EXPECT_EQ(MathExpression(copy).Evaluate(), 10.0);
    // The trees refer to the cell, not to the value it had when they were built: the result
    // changes from 3*3+1 = 10 to 2*2+1 = 5.
    x = 2.0;
    MathExpression again = copy;
    EXPECT_EQ(again.Evaluate(), 5.0);
}

TEST(TreeBuilding, VariableEqualityAndDifference) {
    double cell = 1.0;
    MathVariable a("x", &cell), b("x", &cell);
    MathExpression ea(a), eb(b);
    // The two operators are not opposites. Equality compares cell and name, inequality compares
    // the variable objects, so both hold here.
    EXPECT_TRUE(ea == eb);  // same cell, same name
    EXPECT_TRUE(ea != eb);  // but not the same variable object
}

TEST(TreeBuilding, CallsOfOneFunctionCompareByFunctionOnly) {
    MathFunction f(static_cast<double (*)(double)>(std::sqrt));
    MathExpression c1 = f(MathExpression(4.0));
    MathExpression c2 = f(MathExpression(9.0));
    // The arguments 4 and 9 play no part in the comparison, although the calls evaluate
    // differently. Equal trees therefore need not have equal values.
    EXPECT_TRUE(c1 == c2);
    EXPECT_FALSE(c1 != c2);
    EXPECT_EQ(c1.Evaluate(), 2.0);
    EXPECT_EQ(c2.Evaluate(), 3.0);
}

TEST(TreeBuilding, CombineExpressions) {
    MathExpression none = CombineExpressions(0, nullptr, &MakeList);
    EXPECT_EQ(none.op, MathOperator::Error);

    MathExpression two(2.0);
    const MathExpression* one[] = {&two};
    MathExpression single = CombineExpressions(1, one, &MakeList);
    EXPECT_TRUE(single.IsNumber(2.0));

    double x = 1, y = 2, z = 3;
    MathVariable vx("x", &x), vy("y", &y), vz("z", &z);
    MathExpression ex(vx), ey(vy), ez(vz);
    const MathExpression* three[] = {&ex, &ey, &ez};
    // The typed pointer selects the overload of operator+ that works on expressions.
    const MathTreeOperation add = &operator+;
    MathExpression sum = CombineExpressions(3, three, add);
    ASSERT_EQ(sum.op, MathOperator::Add);  // x + (y + z)
    EXPECT_EQ(sum.left->variable, &vx);
    EXPECT_EQ(sum.right->op, MathOperator::Add);
    EXPECT_EQ(sum.Evaluate(), 6.0);
}

TEST(TreeBuilding, SelfAssignmentChangesNothing) {
    MathExpression e("1+2*3", 0, nullptr, 0, nullptr);
    MathExpression& same = e;
    // Assignment through an alias: the old tree must not be released before it has been copied, or
    // nothing would be left to evaluate.
    e = same;
    EXPECT_EQ(e.Evaluate(), 7.0);
    EXPECT_EQ(MathExpression::ToText(e), "1+2*3");

    double x = 0;
    MathVariable vx("x", &x);
    MathFunction f(MathExpression(vx) * MathExpression(2.0), &vx);
    f.SetName("f");
    MathFunction& alias = f;
    f = alias;
    EXPECT_EQ(f.argumentCount, 1);
    EXPECT_EQ(f.name, "f");
    EXPECT_EQ(f(MathExpression(5.0)).Evaluate(), 10.0);
}

TEST(TreeBuilding, AssignmentFromANativeFunction) {
    double x = 0;
    MathVariable vx("x", &x);
    MathVariable* args[] = {&vx};
    MathFunction f(MathExpression(vx), 1, args);
    const MathFunction native(static_cast<double (*)(double)>(std::fabs));
    f = native;
    EXPECT_EQ(f.kind, MathFunction::kNative);
    EXPECT_EQ(f.argumentCount, 1);
    // The count comes from the native signature. Argument variables and saved values belong to
    // functions with a body, so those of the old function must be gone.
    EXPECT_TRUE(f.arguments.empty());
    EXPECT_TRUE(f.saved.empty());
    EXPECT_EQ(f(MathExpression(-3.0)).Evaluate(), 3.0);
}

// A subtree evaluated on its own leaves values in its stack; its parent's capacity must not be
// read from them.
TEST(TreeBuilding, CapacityIsRecordedNotScanned) {
    MathExpression e("(1/0),(2*3+4)", 0, nullptr, 0, nullptr, MathExpression::Parsing::Stepwise);
    ASSERT_EQ(e.op, MathOperator::List);
    EXPECT_EQ(e.left->Evaluate(), kError);  // its one slot now holds the error value
    // Rebuilds the parent's program from its children after the left one has run. The list then
    // yields its right value, 2*3+4 = 10, and the second evaluation shows that the first left the
    // program intact.
    e.CompileFromChildren();
    EXPECT_EQ(e.Evaluate(), 10.0);
    EXPECT_EQ(e.Evaluate(), 10.0);
}

TEST(TreeBuilding, SubtreesEvaluateOnTheirOwn) {
    MathExpression e("(2+3)*sin(0)+4", 0, nullptr, 0, nullptr);
    ASSERT_EQ(e.op, MathOperator::Add);
    EXPECT_EQ(e.Evaluate(), 4.0);
    EXPECT_EQ(e.left->Evaluate(), 0.0);
    // The nodes below the root have programs of their own: the sum inside the product gives 5,
    // although the product itself is 5*sin(0) = 0.
    EXPECT_EQ(e.left->left->Evaluate(), 5.0);
    EXPECT_EQ(e.right->Evaluate(), 4.0);
}

// Two argument variables on one cell: the cell gets its first value back, not the second
// argument's.
TEST(TreeBuilding, ArgumentCellsAreRestoredAfterACall) {
    double cell = 7.0;
    MathVariable a("a", &cell), b("b", &cell);
    MathVariable* args[] = {&a, &b};
    MathFunction f(MathExpression(a) * MathExpression(2.0), 2, args);
    // Both values go into the same cell, so the later 5 replaces the 1 before the body reads it,
    // and the result is 5*2 = 10.
    EXPECT_EQ(f(MakeList(MathExpression(1.0), MathExpression(5.0))).Evaluate(), 10.0);
    EXPECT_EQ(cell, 7.0);
}

// A program compiled for a two-argument call must not run once the function takes one: the
// stack would no longer match.
TEST(TreeBuilding, AFunctionChangedAfterCompilationGivesTheErrorValue) {
    double u = 0, v = 0;
    MathVariable vu("u", &u), vv("v", &v);
    MathVariable* args[] = {&vu, &vv};
    MathFunction f(MathExpression(vu) + MathExpression(vv), 2, args);
    // The call is compiled while the function still takes two values: 1+2, plus 1 outside the
    // call, gives 4.
    MathExpression call = f(MakeList(MathExpression(1.0), MathExpression(2.0))) + MathExpression(1.0);
    EXPECT_EQ(call.Evaluate(), 4.0);
    f = MathFunction(static_cast<double (*)(double)>(std::fabs));
    // The tree still refers to the changed function, and the error of the call carries through the
    // surrounding sum.
    EXPECT_EQ(call.Evaluate(), kError);
}
