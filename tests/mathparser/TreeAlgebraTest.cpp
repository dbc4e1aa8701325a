/*
 * Builds expression trees with the overloaded operators and checks how they simplify,
 * differentiate, print and can be searched. Most checks compare the printed text, which shows the
 * shape of the tree, and evaluate it where the number matters. The printing tables go through
 * MathTree::Make instead, since the operators would simplify some of the shapes under test. The
 * later tests cover functions: components of lists they return, bodies that call themselves, wrong
 * argument counts and equality.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MathTestSupport.h"
#include "mathparser/MathFunction.h"
#include "mathparser/MathTree.h"
#include "mathparser/MathVariable.h"

using namespace mathtest;

namespace {

// Shared leaves x, y and z with the values 2, 3 and 5. The members depend on their order: each
// variable takes the address of its cell and each leaf is built from its variable, so cells come
// first and leaves last.
class TreeAlgebra : public testing::Test {
protected:
    double xv = 2.0, yv = 3.0, zv = 5.0;
    MathVariable vx{"x", &xv}, vy{"y", &yv}, vz{"z", &zv};
    MathExpression x{vx}, y{vy}, z{vz};

    // Constants need an explicit wrapper so that an expression such as N(2) + N(3) uses the tree
    // operators and not plain double arithmetic.
    static MathExpression N(double c) { return MathExpression(c); }
    static std::string Text(const MathExpression& e) { return MathExpression::ToText(e); }
};

}  // namespace

TEST_F(TreeAlgebra, SumsAndDifferencesSimplify) {
    EXPECT_TRUE((N(2) + N(3)).IsNumber(5.0));
    // A negative result is stored as a negation above a positive number: 2-5 becomes -(3), not a
    // number node holding -3.
    MathExpression twoMinusFive = N(2) - N(5);
    ASSERT_EQ(twoMinusFive.op, MathOperator::Negate);
    EXPECT_TRUE(twoMinusFive.right->IsNumber(3.0));
    MathExpression zeroMinusX = N(0) - x;
    ASSERT_EQ(zeroMinusX.op, MathOperator::Negate);
    EXPECT_EQ(zeroMinusX.right->variable, &vx);
    // Signs are absorbed into the neighbouring operator, so no negation is left below a sum or
    // difference here.
    EXPECT_EQ(Text(x - (-y)), "x+y");
    EXPECT_EQ(Text((-x) + y), "y-x");
    EXPECT_EQ(Text((-x) * y), "-x*y");
    // The negation moves out of the product to the root. Left inside, it would print as (-x)*y, as
    // the table in PrintingParenthesesFollowEachOperator shows.
    EXPECT_EQ(((-x) * y).op, MathOperator::Negate);
}

TEST_F(TreeAlgebra, ProductsQuotientsAndPowersSimplify) {
    // A zero factor settles the product whatever x holds, so the variable disappears from the
    // tree.
    EXPECT_TRUE((N(0) * x).IsNumber(0.0));
    EXPECT_TRUE((x * N(0)).IsNumber(0.0));
    EXPECT_TRUE((N(1) * x) == x);
    EXPECT_TRUE((x * N(1)) == x);
    EXPECT_TRUE((x / N(1)) == x);
    EXPECT_TRUE((N(0) / x).IsNumber(0.0));
    // Division by a constant zero becomes an error node while the tree is built, before anything
    // is evaluated.
    EXPECT_EQ((x / N(0)).op, MathOperator::Error);
    EXPECT_EQ((N(4) / N(0)).op, MathOperator::Error);
    // Both power rules apply to 0^0, and the one for a zero base wins, giving 0. With a variable
    // as base, the zero exponent gives 1.
    EXPECT_TRUE(pow(N(0), N(0)).IsNumber(0.0));
    EXPECT_TRUE(pow(x, N(0)).IsNumber(1.0));
    EXPECT_TRUE(pow(x, N(1)) == x);
    // Unlike sums, powers of two numbers are not folded: the tree keeps 2^3 and 8 appears on
    // evaluation.
    MathExpression twoCubed = pow(N(2), N(3));
    EXPECT_EQ(twoCubed.op, MathOperator::Power);
    EXPECT_EQ(Text(twoCubed), "2^3");
    EXPECT_EQ(twoCubed.Evaluate(), 8.0);
}

TEST_F(TreeAlgebra, Derivatives) {
    // The product rule gives 1*x + x*1. The unit factors drop out, but equal terms are not
    // collected into 2*x.
    EXPECT_EQ(Text(MathExpression::Derivative(x * x, vx)), "x+x");
    EXPECT_EQ(Text(MathExpression::Derivative(sin(x), vx)), "cos x");
    EXPECT_EQ(Text(MathExpression::Derivative(pow(x, N(3)), vx)), "3*x^2");
    EXPECT_TRUE(MathExpression::Derivative(N(7), vx).IsNumber(0.0));
    // A different variable counts as a constant, even though it has a cell of its own that may
    // change.
    EXPECT_TRUE(MathExpression::Derivative(y, vx).IsNumber(0.0));
    EXPECT_TRUE(MathExpression::Derivative(x, vx).IsNumber(1.0));
    // Values agree with the usual rules at x = 2.
    EXPECT_DOUBLE_EQ(MathExpression::Derivative(x * sin(x), vx).Evaluate(), std::sin(2.0) + 2.0 * std::cos(2.0));
    // Base and exponent both depend on x here, so neither the plain power rule nor the exponential
    // rule is enough. The derivative is x^x*(ln x + 1), which at 2 is 4*(ln 2 + 1).
    EXPECT_DOUBLE_EQ(MathExpression::Derivative(pow(x, x), vx).Evaluate(), 4.0 * (std::log(2.0) + 1.0));
    EXPECT_DOUBLE_EQ(MathExpression::Derivative(x / y, vx).Evaluate(), 1.0 / 3.0);
}

TEST_F(TreeAlgebra, DerivativeOfANativeCallIsAnError) {
    // The cast selects the double overload of std::exp. A native function offers a pointer but no
    // expression tree, so there is nothing to differentiate.
    MathFunction f(static_cast<double (*)(double)>(std::exp));
    MathExpression d = MathExpression::Derivative(f(x), vx);
    EXPECT_EQ(d.op, MathOperator::Error);
    EXPECT_EQ(Text(d), "Error");
}

TEST_F(TreeAlgebra, DerivativeThroughAnExpressionFunction) {
    double t = 0;
    MathVariable vt("t", &t);
    // The body is t*t in the function's own variable. The chain rule has to put sin x in place of
    // t and multiply by cos x, which gives 2*sin x*cos x.
    MathExpression body = MathExpression(vt) * MathExpression(vt);
    MathFunction square(body, &vt);
    square.SetName("square");
    MathExpression d = MathExpression::Derivative(square(sin(x)), vx);
    EXPECT_DOUBLE_EQ(d.Evaluate(), 2.0 * std::sin(2.0) * std::cos(2.0));
}

TEST_F(TreeAlgebra, Printing) {
    EXPECT_EQ(Text(x * (y + z)), "x*(y+z)");
    EXPECT_EQ(Text((x + y) * z), "(x+y)*z");
    EXPECT_EQ(Text(sin(x) + N(1)), "(sin x)+1");
    EXPECT_EQ(Text(-(x + y)), "-(x+y)");
    EXPECT_EQ(Text(sin(-x)), "sin -x");
    // A power inside a power gets parentheses on either side, even on the left, where reading from
    // the left would give the same grouping.
    EXPECT_EQ(Text(pow(pow(x, N(2)), N(3))), "(x^2)^3");
    EXPECT_EQ(Text(MakeList(N(1), N(2))), "1 , 2");
    // The value of pi is printed by name, so the text does not depend on how many digits are
    // written.
    EXPECT_EQ(Text(N(kPi)), "pi");
    EXPECT_EQ(Text(N(0.5)), "0.5");
}

// Each infix operator over each kind of operand, on either side, and the two prefix forms over each:
// where the printer puts parentheses follows the operator table (level, associativity, grouping).
TEST_F(TreeAlgebra, PrintingParenthesesFollowEachOperator) {
    using Op = MathOperator;
    // Builds one child node for the operator, with x and y as operands, or x alone on the right
    // for the prefix forms. Make keeps the shape as requested; the overloaded operators would turn
    // a product with a negated factor into a negated product and lose the case under test.
    auto node = [this](Op op) {
        const bool prefix = op == Op::Negate || op == Op::Sin;
        return prefix ? MathTree::Make(op, nullptr, &x) : MathTree::Make(op, &x, &y);
    };
    // One combination of parent and child. The first text has the child as left operand and z on
    // the right, the second has them exchanged.
    struct Infix {
        Op parent;
        Op child;
        const char* childOnLeft;
        const char* childOnRight;
    };
    // Parentheses appear where the text would otherwise regroup. On the right of a minus they
    // matter: z-(x+y) is 5-5 = 0, while z-x+y is 6. On the right of a plus they do not: z+x-y is 4
    // with either grouping. A quotient on the right of a product also goes without, since z*x/y
    // has the same mathematical value as z*(x/y). Negations and functions get parentheses under
    // each infix operator except the list, which binds weakest.
    const Infix infix[] = {
        {Op::List, Op::List, "x , y , z", "z , x , y"},
        {Op::Add, Op::List, "(x , y)+z", "z+(x , y)"},
        {Op::Subtract, Op::List, "(x , y)-z", "z-(x , y)"},
        {Op::Multiply, Op::List, "(x , y)*z", "z*(x , y)"},
        {Op::Divide, Op::List, "(x , y)/z", "z/(x , y)"},
        {Op::Power, Op::List, "(x , y)^z", "z^(x , y)"},
        {Op::Root, Op::List, "(x , y)#z", "z#(x , y)"},
        {Op::PowerOfTen, Op::List, "(x , y)Ez", "zE(x , y)"},
        {Op::List, Op::Add, "x+y , z", "z , x+y"},
        {Op::Add, Op::Add, "x+y+z", "z+x+y"},
        {Op::Subtract, Op::Add, "x+y-z", "z-(x+y)"},
        {Op::Multiply, Op::Add, "(x+y)*z", "z*(x+y)"},
        {Op::Divide, Op::Add, "(x+y)/z", "z/(x+y)"},
        {Op::Power, Op::Add, "(x+y)^z", "z^(x+y)"},
        {Op::Root, Op::Add, "(x+y)#z", "z#(x+y)"},
        {Op::PowerOfTen, Op::Add, "(x+y)Ez", "zE(x+y)"},
        {Op::List, Op::Subtract, "x-y , z", "z , x-y"},
        {Op::Add, Op::Subtract, "x-y+z", "z+x-y"},
        {Op::Subtract, Op::Subtract, "x-y-z", "z-(x-y)"},
        {Op::Multiply, Op::Subtract, "(x-y)*z", "z*(x-y)"},
        {Op::Divide, Op::Subtract, "(x-y)/z", "z/(x-y)"},
        {Op::Power, Op::Subtract, "(x-y)^z", "z^(x-y)"},
        {Op::Root, Op::Subtract, "(x-y)#z", "z#(x-y)"},
        {Op::PowerOfTen, Op::Subtract, "(x-y)Ez", "zE(x-y)"},
        {Op::List, Op::Multiply, "x*y , z", "z , x*y"},
        {Op::Add, Op::Multiply, "x*y+z", "z+x*y"},
        {Op::Subtract, Op::Multiply, "x*y-z", "z-x*y"},
        {Op::Multiply, Op::Multiply, "x*y*z", "z*x*y"},
        {Op::Divide, Op::Multiply, "x*y/z", "z/(x*y)"},
        {Op::Power, Op::Multiply, "(x*y)^z", "z^(x*y)"},
        {Op::Root, Op::Multiply, "(x*y)#z", "z#(x*y)"},
        {Op::PowerOfTen, Op::Multiply, "(x*y)Ez", "zE(x*y)"},
        {Op::List, Op::Divide, "x/y , z", "z , x/y"},
        {Op::Add, Op::Divide, "x/y+z", "z+x/y"},
        {Op::Subtract, Op::Divide, "x/y-z", "z-x/y"},
        {Op::Multiply, Op::Divide, "(x/y)*z", "z*x/y"},
        {Op::Divide, Op::Divide, "(x/y)/z", "z/(x/y)"},
        {Op::Power, Op::Divide, "(x/y)^z", "z^(x/y)"},
        {Op::Root, Op::Divide, "(x/y)#z", "z#(x/y)"},
        {Op::PowerOfTen, Op::Divide, "(x/y)Ez", "zE(x/y)"},
        {Op::List, Op::Power, "x^y , z", "z , x^y"},
        {Op::Add, Op::Power, "x^y+z", "z+x^y"},
        {Op::Subtract, Op::Power, "x^y-z", "z-x^y"},
        {Op::Multiply, Op::Power, "x^y*z", "z*x^y"},
        {Op::Divide, Op::Power, "x^y/z", "z/x^y"},
        {Op::Power, Op::Power, "(x^y)^z", "z^(x^y)"},
        {Op::Root, Op::Power, "(x^y)#z", "z#(x^y)"},
        {Op::PowerOfTen, Op::Power, "(x^y)Ez", "zE(x^y)"},
        {Op::List, Op::Root, "x#y , z", "z , x#y"},
        {Op::Add, Op::Root, "x#y+z", "z+x#y"},
        {Op::Subtract, Op::Root, "x#y-z", "z-x#y"},
        {Op::Multiply, Op::Root, "x#y*z", "z*x#y"},
        {Op::Divide, Op::Root, "x#y/z", "z/x#y"},
        {Op::Power, Op::Root, "(x#y)^z", "z^(x#y)"},
        {Op::Root, Op::Root, "(x#y)#z", "z#(x#y)"},
        {Op::PowerOfTen, Op::Root, "(x#y)Ez", "zE(x#y)"},
        {Op::List, Op::PowerOfTen, "xEy , z", "z , xEy"},
        {Op::Add, Op::PowerOfTen, "xEy+z", "z+xEy"},
        {Op::Subtract, Op::PowerOfTen, "xEy-z", "z-xEy"},
        {Op::Multiply, Op::PowerOfTen, "xEy*z", "z*xEy"},
        {Op::Divide, Op::PowerOfTen, "xEy/z", "z/xEy"},
        {Op::Power, Op::PowerOfTen, "(xEy)^z", "z^(xEy)"},
        {Op::Root, Op::PowerOfTen, "(xEy)#z", "z#(xEy)"},
        {Op::PowerOfTen, Op::PowerOfTen, "(xEy)Ez", "zE(xEy)"},
        {Op::List, Op::Negate, "-x , z", "z , -x"},
        {Op::Add, Op::Negate, "(-x)+z", "z+(-x)"},
        {Op::Subtract, Op::Negate, "(-x)-z", "z-(-x)"},
        {Op::Multiply, Op::Negate, "(-x)*z", "z*(-x)"},
        {Op::Divide, Op::Negate, "(-x)/z", "z/(-x)"},
        {Op::Power, Op::Negate, "(-x)^z", "z^(-x)"},
        {Op::Root, Op::Negate, "(-x)#z", "z#(-x)"},
        {Op::PowerOfTen, Op::Negate, "(-x)Ez", "zE(-x)"},
        {Op::List, Op::Sin, "sin x , z", "z , sin x"},
        {Op::Add, Op::Sin, "(sin x)+z", "z+(sin x)"},
        {Op::Subtract, Op::Sin, "(sin x)-z", "z-(sin x)"},
        {Op::Multiply, Op::Sin, "(sin x)*z", "z*(sin x)"},
        {Op::Divide, Op::Sin, "(sin x)/z", "z/(sin x)"},
        {Op::Power, Op::Sin, "(sin x)^z", "z^(sin x)"},
        {Op::Root, Op::Sin, "(sin x)#z", "z#(sin x)"},
        {Op::PowerOfTen, Op::Sin, "(sin x)Ez", "zE(sin x)"},
    };
    for (const Infix& row : infix) {
        // The rows share the same two assertions, so a failure needs the operator numbers to tell
        // which row it came from.
        SCOPED_TRACE(testing::Message() << "parent " << static_cast<int>(row.parent) << ", child "
                                        << static_cast<int>(row.child));
        const MathExpression child = node(row.child);
        EXPECT_EQ(Text(MathTree::Make(row.parent, &child, &z)), row.childOnLeft);
        EXPECT_EQ(Text(MathTree::Make(row.parent, &z, &child)), row.childOnRight);
    }
    // One child below the two prefix operators, with the expected text for each.
    struct Prefix {
        Op child;
        const char* negated;
        const char* sine;
    };
    // A minus covers a whole product, quotient, root or power when read back, so only lists, sums
    // and differences need parentheses below it: -x*y already means -(x*y). The sine puts them
    // around each infix child, but not around another prefix form, as in sin sin x.
    const Prefix prefix[] = {
        {Op::List, "-(x , y)", "sin(x , y)"},
        {Op::Add, "-(x+y)", "sin(x+y)"},
        {Op::Subtract, "-(x-y)", "sin(x-y)"},
        {Op::Multiply, "-x*y", "sin(x*y)"},
        {Op::Divide, "-x/y", "sin(x/y)"},
        {Op::Power, "-x^y", "sin(x^y)"},
        {Op::Root, "-x#y", "sin(x#y)"},
        {Op::PowerOfTen, "-xEy", "sin(xEy)"},
        {Op::Negate, "--x", "sin -x"},
        {Op::Sin, "-sin x", "sin sin x"},
    };
    for (const Prefix& row : prefix) {
        SCOPED_TRACE(testing::Message() << "child " << static_cast<int>(row.child));
        const MathExpression child = node(row.child);
        EXPECT_EQ(Text(MathTree::Make(Op::Negate, nullptr, &child)), row.negated);
        EXPECT_EQ(Text(MathTree::Make(Op::Sin, nullptr, &child)), row.sine);
    }
}

// "%.16G" wrote 1E+20, which the parser splits at the '+'.
TEST_F(TreeAlgebra, PrintedNumbersReadBack) {
    EXPECT_EQ(NumberToText(1e20), "1E20");
    EXPECT_EQ(NumberToText(1e-5), "1E-5");
    EXPECT_EQ(NumberToText(1.5e300), "1.5E300");
    // A number of moderate size is written without an exponent.
    EXPECT_EQ(NumberToText(123456.75), "123456.75");
    // Dividing by the expected value makes the tolerance relative, so 2.5e-100 is tested as
    // strictly as 1e20. An absolute tolerance would accept almost anything for the tiny values.
    for (double v : {1e20, 1e-5, 2.5e-100, 6.02214076e23, 1.0 / 3.0, 123456.75}) {
        SCOPED_TRACE(v);
        EXPECT_NEAR(Eval(NumberToText(v)) / v, 1.0, 1e-15);
        // The number must also hold together inside a larger text. In 2*1E-5-1 the first minus
        // belongs to the exponent and the second is the subtraction, so the result is 0.00002-1 =
        // -0.99998.
        EXPECT_NEAR(Eval("2*" + NumberToText(v) + "-1") / (2 * v - 1), 1.0, 1e-15);
    }
}

TEST_F(TreeAlgebra, ComponentsOfAList) {
    double a = 1, b = 2, c = 3;
    MathVariable va("a", &a), vb("b", &b), vc("c", &c);
    MathVariable* table[] = {&va, &vb, &vc};
    MathExpression list("a,b,c", 3, table, 0, nullptr);
    // Components count from 1. Comparing the variable's address shows that the right leaf was
    // picked, which a value alone would not prove. Both 0 and 4 lie outside the three values and
    // give an error node.
    EXPECT_EQ(MathExpression::Component(list, 1).variable, &va);
    EXPECT_EQ(MathExpression::Component(list, 2).variable, &vb);
    EXPECT_EQ(MathExpression::Component(list, 3).variable, &vc);
    EXPECT_EQ(MathExpression::Component(list, 4).op, MathOperator::Error);
    EXPECT_EQ(MathExpression::Component(list, 0).op, MathOperator::Error);
}

// The functions Component makes live as long as the expressions calling them; the sanitizer
// build checks that they are then released.
TEST_F(TreeAlgebra, ComponentOfAListFunction) {
    double t = 0;
    MathVariable vt("t", &t);
    // For an argument t the function returns two values, t+1 and t*10.
    MathFunction pair(MakeList(MathExpression(vt) + N(1), MathExpression(vt) * N(10)), &vt);
    pair.SetName("f");
    MathExpression second;
    {
        // The call lives only in this block, so the component kept in second must not depend on it
        // afterwards.
        MathExpression call = pair(N(4));
        second = MathExpression::Component(call, 2);
    }
    ASSERT_EQ(second.op, MathOperator::UserFunction);
    // Taking a component of a call creates a new function for that value alone, named after the
    // original and the position. Its body is t*10, which gives 40 for the argument 4.
    EXPECT_EQ(second.function->name, "(f_2)");
    EXPECT_EQ(second.Evaluate(), 40.0);
    MathExpression copy = second;
    // Overwriting second drops one of the two expressions that use the created function. The copy
    // must still keep it alive.
    second = MathExpression();
    EXPECT_EQ(copy.function->name, "(f_2)");
    EXPECT_EQ(MathExpression(copy).Evaluate(), 40.0);
    // Each value of the list is differentiated by itself: x+1 gives 1 and x*10 gives 10.
    EXPECT_EQ(Text(MathExpression::Derivative(pair(x), vx)), "1 , 10");
}

TEST_F(TreeAlgebra, SubstituteAndSearches) {
    MathExpression e = x * y + sin(x);
    // The replacement goes in at both places where x occurs, in the product and inside the sine.
    // With z = 5 this is (5+1)*3 + sin(6).
    MathExpression s = MathExpression::Substitute(e, vx, z + N(1));
    EXPECT_EQ(Text(s), "(z+1)*y+(sin(z+1))");
    EXPECT_DOUBLE_EQ(s.Evaluate(), 18.0 + std::sin(6.0));
    EXPECT_TRUE(MathExpression::ContainsVariable(e, vx));
    EXPECT_FALSE(MathExpression::ContainsVariable(e, vz));
    EXPECT_FALSE(MathExpression::ContainsError(e));
    // A default expression is an error node, and the sum keeps it as a child where the search can
    // find it.
    EXPECT_TRUE(MathExpression::ContainsError(x + MathExpression()));

    MathFunction f(static_cast<double (*)(double)>(std::sqrt));
    f.SetName("r");
    EXPECT_TRUE(MathExpression::CallsFunction(x + f(y), f));
    EXPECT_FALSE(MathExpression::CallsFunction(x + y, f));
}

// A function whose body calls the function itself: every walk ends, and evaluating it gives the
// error value instead of recursing until the stack runs out.
TEST_F(TreeAlgebra, RecursiveFunctionsEndEveryWalk) {
    double t = 0;
    MathVariable vt("t", &t);
    // The function must exist before a body can call it, so it starts with a plain body that the
    // assignment below replaces by self(t)+1.
    MathFunction looping(MathExpression(vt), &vt);
    looping.SetName("self");
    looping.body = looping(MathExpression(vt)) + N(1);

    MathExpression call = looping(x);
    EXPECT_TRUE(MathExpression::UsesFunction(call, looping));
    // A walk must leave no visiting mark behind on the call or on the body, because both are
    // walked again below.
    EXPECT_FALSE(call.visiting);
    EXPECT_FALSE(looping.body.visiting);
    EXPECT_FALSE(MathExpression::ContainsError(call));
    EXPECT_EQ(MathExpression::Derivative(call, vx).Evaluate(), kError);
    EXPECT_EQ(MathExpression(call).Evaluate(), kError);
    EXPECT_FALSE(looping.body.visiting);

    // Built first with a body that calls the other function, then given one that returns its own
    // call and t. That makes the first value endless and leaves the second harmless.
    MathFunction listing(MakeList(looping(MathExpression(vt)), MathExpression(vt)), &vt);
    listing.body = MakeList(listing(MathExpression(vt)), MathExpression(vt));
    MathExpression first = MathExpression::Component(listing(x), 1);
    // Picking the endless value turns the whole result into an error, whereas the full list below
    // still ends in a usable value.
    EXPECT_EQ(first.Evaluate(), kError);
    EXPECT_EQ(listing(x).Evaluate(), 2.0);  // the inner call is an error, the list yields x
    // Its first value is cut where it reaches itself; the second is plain x.
    EXPECT_EQ(Text(MathExpression::Derivative(listing(x), vx)), "0 , 1");
    EXPECT_FALSE(listing.body.visiting);
}

TEST_F(TreeAlgebra, CallWithTheWrongNumberOfValuesIsAnError) {
    MathFunction native(static_cast<double (*)(double)>(std::sqrt));
    // The native function takes one value and the list holds two. The mismatch is found when the
    // call is built, so no call node is created.
    MathExpression call = native(MakeList(N(1), N(4)));
    EXPECT_EQ(call.op, MathOperator::Error);
    EXPECT_EQ(MathExpression(call).Evaluate(), kError);
}

TEST_F(TreeAlgebra, FunctionEquality) {
    double t = 0;
    MathVariable vt("t", &t);
    // Two separate objects with equal bodies and the same argument variable. They compare equal
    // while their names agree, and renaming one is enough to end that.
    MathFunction a(MathExpression(vt) * N(2), &vt), b(MathExpression(vt) * N(2), &vt);
    a.SetName("g");
    b.SetName("g");
    EXPECT_TRUE(a == b);
    b.SetName("h");
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(MathFunction() == MathFunction());
    EXPECT_FALSE(MathFunction() == a);
}
