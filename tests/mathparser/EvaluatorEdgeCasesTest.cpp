#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "MathTestSupport.h"
#include "mathparser/MathVariable.h"

using namespace mathtest;

TEST(EvaluatorEdgeCases, Division) {
    CheckRows({
        {"1/0", kError},
        {"1/1E-160", kError},
        {"0/5", 0.0},
        {"0/(-5)", -0.0},
    });
}

TEST(EvaluatorEdgeCases, Powers) {
    CheckRows({
        {"0^0", 0.0},
        {"0^-1", kError},     // was 0: zero to a negative power has no value
        {"0^(1/0)", kError},  // was 0: the error is tested before the zero base
        {"(-8)^3", -512.0},
        {"(-8)^(1/3)", kError},
        {"2^1500", kError},
        {"2^1024", kError},  // was +infinity
    });
}

// A square is the correctly rounded product of the base by itself, in every way a text is read
// and run: these bases are ones whose general power routine misses by the last bit. A cube keeps
// the general routine's value.
TEST(EvaluatorEdgeCases, SquaresAreTheBaseTimesItselfEverywhere) {
    const double bases[] = {512.92062593472724, 676.9085567413299, 725.33004384508513, 65.66623196189289,
                            232.35124970736683, -65.66623196189289};
    for (double base : bases) {
        SCOPED_TRACE(testing::Message() << "base " << base);
        char number[64];
        std::snprintf(number, sizeof number, "%.17g", std::fabs(base));
        const std::string text = base < 0 ? std::string("(-") + number + ")" : std::string(number);
        ASSERT_TRUE(SameBits(std::strtod(number, nullptr), std::fabs(base)));
        const double square = base * base;
        for (const std::string& power : {text + "^2", text + "^(1+1)", "(" + text + ")^2"}) {
            EXPECT_TRUE(SameBits(Eval(power), square)) << power;
            EXPECT_TRUE(SameBits(Eval(power, MathExpression::Parsing::Stepwise), square)) << power;
        }
        double x = base;
        MathVariable vx("x", &x);
        MathVariable* variables[] = {&vx};
        for (const char* power : {"x^2", "x^(4/2)", "1+x^2"}) {
            MathExpression fused(power, 1, variables, 0, nullptr);
            MathExpression plain(power, 1, variables, 0, nullptr, MathExpression::Parsing::Stepwise);
            const double expected = power[0] == '1' ? 1.0 + square : square;
            EXPECT_TRUE(SameBits(fused.Evaluate(), expected)) << power;
            EXPECT_TRUE(SameBits(plain.Evaluate(), expected)) << power;
        }
        MathExpression cube("x^3", 1, variables, 0, nullptr);
        EXPECT_TRUE(SameBits(cube.Evaluate(), std::pow(base, 3.0)));
    }
}

// base^exponent in every way a power is read and run: a variable base under the fused program and
// the plain instruction list, and numbers folded by the one-pass reader and by the steps (when the
// base is written without a power of ten, which the texts read as an operation).
std::vector<double> PowerEverywhere(double base, double exponent) {
    char b[64], e[64];
    std::snprintf(b, sizeof b, "(%.17g)", base);
    std::snprintf(e, sizeof e, "(%.17g)", exponent);
    double x = base;
    MathVariable vx("x", &x);
    MathVariable* variables[] = {&vx};
    const std::string power = std::string("x^") + e;
    MathExpression fused(power.c_str(), 1, variables, 0, nullptr);
    MathExpression plain(power.c_str(), 1, variables, 0, nullptr, MathExpression::Parsing::Stepwise);
    std::vector<double> values = {fused.Evaluate(), plain.Evaluate()};
    if (std::strchr(b, 'e') == nullptr) {
        const std::string text = std::string(b) + "^" + e;
        values.push_back(Eval(text));
        values.push_back(Eval(text, MathExpression::Parsing::Stepwise));
    }
    return values;
}

// The library's routine at run time: a constant argument could be folded by the compiler, which
// rounds otherwise.
double RunTime(double (*routine)(double, double), double a, double b) {
    volatile double va = a, vb = b;
    return routine(va, vb);
}

// Whole powers of bases with few significant digits are products, exact, so they are the general
// routine's values; other bases, and larger exponents, still take the general routine.
TEST(EvaluatorEdgeCases, WholePowersAreTheGeneralRoutinesValues) {
    const double bases[] = {2.5,  -2.5, 1.5, 3.0, -7.0, 0.375, 1.25, 1023.0, 0x1p60, -0x1p-60, 0x1.fffp10, 0.1,
                            1.1, -65.66623196189289, 725.33004384508513, 0x1p64, 0x1p-64, 3.0e-3,
                            // 20 or 27 significant bits: their products round otherwise than the routine
                            1.7489395141601562, 1.6557540893554688, 1.4718799591064453, 1.8005219846963882};
    for (double base : bases) {
        for (int n = 3; n <= 16; ++n) {
            SCOPED_TRACE(testing::Message() << base << "^" << n);
            const double general = RunTime([](double a, double b) { return std::pow(a, b); }, base, n);
            const double expected = std::isfinite(general) ? general : kError;
            for (double value : PowerEverywhere(base, n)) {
                EXPECT_TRUE(SameBits(value, expected)) << value << " instead of " << expected;
            }
        }
    }
    // 2^64 to the 16th overflows: the error value, not an infinity.
    EXPECT_EQ(Eval("(2^64)^16"), kError);
    EXPECT_EQ(Eval("(2^-64)^(-16)"), kError);
}

// Powers of 2 are the base-2 exponential in every path, also where the general routine would give
// another last bit (-1.5485468435225036 is such an exponent), and keep the range guards.
TEST(EvaluatorEdgeCases, PowersOfTwoAreTheBaseTwoExponential) {
    const double exponents[] = {0.375, -1.5485468435225036, 1.9341349806957502, 16.0, -16.5, 100.25, -1000.5, 1023.5};
    for (double exponent : exponents) {
        SCOPED_TRACE(testing::Message() << "2^" << exponent);
        const double expected = RunTime([](double, double b) { return std::exp2(b); }, 2.0, exponent);
        for (double value : PowerEverywhere(2.0, exponent)) {
            EXPECT_TRUE(SameBits(value, expected)) << value;
        }
    }
    // The case above is a real one.
    EXPECT_NE(RunTime([](double a, double b) { return std::pow(a, b); }, 2.0, -1.5485468435225036),
              RunTime([](double, double b) { return std::exp2(b); }, 2.0, -1.5485468435225036));
    for (double value : PowerEverywhere(2.0, 1024.0)) {
        EXPECT_EQ(value, kError);
    }
    for (double value : PowerEverywhere(2.0, -1080.0)) {
        EXPECT_EQ(value, 0.0);
    }
}

// The square step of a compiled program keeps every guard of the general power.
TEST(EvaluatorEdgeCases, SquareStepMatchesThePlainPowerAtTheLimits) {
    const double bases[] = {0.0, -0.0, 1.0, -2.5, 1e-160, -1e-160, 1.4916681462400413e-154, 1e-154, 1.3407807929942596e154,
                            1.35e154, 1e200, 1e-200, 1e-230, 4.9e-324, kError, -kError, 0.1};
    double x = 0;
    MathVariable vx("x", &x);
    MathVariable* variables[] = {&vx};
    MathExpression fused("x^2", 1, variables, 0, nullptr);
    MathExpression plain("x^2", 1, variables, 0, nullptr, MathExpression::Parsing::Stepwise);
    for (double base : bases) {
        x = base;
        EXPECT_TRUE(SameBits(fused.Evaluate(), plain.Evaluate())) << base;
    }
    x = 1e200;
    EXPECT_EQ(fused.Evaluate(), kError);
    x = 1e-200;
    EXPECT_TRUE(SameBits(fused.Evaluate(), 0.0));
    x = 1e-230;
    EXPECT_EQ(fused.Evaluate(), kError);  // as the general power gives it: the guard refuses so tiny a result
}

namespace {

// Every text, read in x and y, gives the fused program's value and the plain instruction list's
// bit for bit at every pair of samples.
void ExpectFusedMatchesPlain(const std::vector<std::string>& texts) {
    const double samples[] = {0.0, -0.0, 1.0, -2.5, 0.5, 3.0, 1e-160, -1e-200, 3e154, 1e300, 800.0, kError, -kError};
    double x = 0, y = 0;
    MathVariable vx("x", &x), vy("y", &y);
    MathVariable* variables[] = {&vx, &vy};
    for (const std::string& text : texts) {
        MathExpression fused(text.c_str(), 2, variables, 0, nullptr);
        MathExpression plain(text.c_str(), 2, variables, 0, nullptr, MathExpression::Parsing::Stepwise);
        for (double a : samples) {
            for (double b : samples) {
                x = a;
                y = b;
                const double f = fused.Evaluate();
                const double p = plain.Evaluate();
                ASSERT_TRUE(SameBits(f, p)) << text << " at " << a << ", " << b << ": " << f << " against " << p;
            }
        }
    }
}

}  // namespace

// Programs of one step run a routine of their own; each gives the plain instruction list's value.
TEST(EvaluatorEdgeCases, OneStepProgramsMatchThePlainInstructionList) {
    ExpectFusedMatchesPlain({"x", "abs(x)", "-x", "asin(x)", "acos(x)", "atan(x)", "log(x)", "exp(x)", "sin(x)",
                             "tan(x)", "cos(x)", "sqrt(x)", "x^2", "x+y", "x-y", "x*y", "x/y", "x^y", "x#y", "x E y",
                             "atan(x,y)"});
}

// A one-operand operation of a cell followed by a two-operand one is a single fused step; every
// pairing gives the plain instruction list's value.
TEST(EvaluatorEdgeCases, FusedOperationOfACellThenAnOperatorMatchesThePlainList) {
    const char* const unary[] = {"abs(x)", "-x",     "asin(x)", "acos(x)", "atan(x)", "log(x)",
                                 "exp(x)", "sin(x)", "tan(x)",  "cos(x)",  "sqrt(x)", "x^2"};
    const char* const binary[] = {"+", "-", "*", "/", "^", "#", " E "};
    std::vector<std::string> texts;
    for (const char* f : unary) {
        for (const char* g : binary) {
            texts.push_back(std::string("(y+1)") + g + "(" + f + ")");
        }
        texts.push_back(std::string("atan(y+1,") + f + ")");
    }
    ExpectFusedMatchesPlain(texts);
}

TEST(EvaluatorEdgeCases, SumsAndProductsRefuseHugeOperands) {
    CheckRows({
        {"2E154+1", kError},
        {"1E154+1", 1.0 * std::pow(10.0, 154.0)},
        {"1E-160*5", 0.0},
        {"5*1E-160", 0.0},
        {"(1/0)*0", kError},  // was 0: the error is tested before the small right factor
        {"0*(1/0)", kError},
    });
}

TEST(EvaluatorEdgeCases, ExponentialsLogarithmsAndSquareRoots) {
    CheckRows({
        {"exp(1024)", kError},  // was +infinity
        {"exp(1025)", kError},
        {"ln 0", kError},
        {"ln(-1)", kError},
        {"sqrt(-1)", kError},
        {"sqrt(2E154)", kError},
        {"sqrt 0", 0.0},
    });
}

TEST(EvaluatorEdgeCases, TrigonometryLimit) {
    CheckRows({
        {"sin 450359962737050", kError},
        {"sin 450359962737049", std::sin(450359962737049.0)},
        {"cos 450359962737050", kError},
        {"cos 450359962737049", std::cos(450359962737049.0)},
        {"tan 450359962737050", kError},
        {"tan 450359962737049", std::tan(450359962737049.0)},
        {"asin 2", kError},
        {"acos(-1)", kPi},
        {"atan(1,0)", kPi / 2.0},
        {"atan(0,-1)", kPi},
        {"atan(0,0)", kError},
        {"atan(1,2,3)", std::atan2(2.0, 3.0)},
    });
}

TEST(EvaluatorEdgeCases, NthRoots) {
    CheckRows({
        {"3#-8", -2.0},
        {"2#-8", kError},
        {"3#-1000", -std::pow(1000.0, 1.0 / 3.0)},  // was the error value; the real root, about -10
        {"0#4", kError},
        {"(-2)#0", kError},  // was +infinity
    });
    EXPECT_NEAR(Eval("3#-1000"), -10.0, 1e-12);
}

TEST(EvaluatorEdgeCases, PowersOfTen) {
    CheckRows({
        {"5E0", 5.0},
        {"1E308", 1.0 * std::pow(10.0, 308.0)},
        {"1E309", kError},
        {"10E308", kError},  // was +infinity
        {"abs(1/0)", kError},
        {"-(1/0)", kError},
    });
}

TEST(EvaluatorEdgeCases, AListLeavesItsValuesOnTheStack) {
    for (auto parsing : {MathExpression::Parsing::Fast, MathExpression::Parsing::Stepwise}) {
        MathExpression list("1,2", 0, nullptr, 0, nullptr, parsing);
        EXPECT_EQ(list.Evaluate(), 2.0);
        EXPECT_EQ(list.valueStack[0], 1.0);
        EXPECT_EQ(list.valueStack[1], 2.0);
    }
}

TEST(EvaluatorEdgeCases, RepeatedEvaluationAndLiveVariables) {
    double x = 1.5;
    MathVariable vx("x", &x);
    MathVariable* table[] = {&vx};
    for (auto parsing : {MathExpression::Parsing::Fast, MathExpression::Parsing::Stepwise}) {
        MathExpression e("x*2+sin(0)*3", 1, table, 0, nullptr, parsing);
        x = 1.5;
        EXPECT_EQ(e.Evaluate(), 3.0);
        EXPECT_EQ(e.Evaluate(), 3.0);
        x = -4.0;
        EXPECT_EQ(e.Evaluate(), -8.0);
    }
}

TEST(EvaluatorEdgeCases, NoInfinityOrNaNEverLeaves) {
    double x = std::numeric_limits<double>::infinity();
    MathVariable vx("x", &x);
    MathVariable* table[] = {&vx};
    MathExpression e("abs x", 1, table, 0, nullptr);
    EXPECT_EQ(e.Evaluate(), kError);
    x = std::nan("");
    EXPECT_EQ(e.Evaluate(), kError);
    x = -3.0;
    EXPECT_EQ(e.Evaluate(), 3.0);
}
