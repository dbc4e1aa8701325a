#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include "MathTestSupport.h"
#include "fuzz/ShortTextGenerator.h"
#include "mathparser/MathFastReader.h"
#include "mathparser/MathFunction.h"
#include "mathparser/MathVariable.h"

using namespace mathtest;

namespace {

// Random texts close to the grammar, with some noise: numbers of every shape, pi, the operators,
// functions with and without parentheses, blanks, juxtapositions and stray characters.
class TextGenerator {
public:
    explicit TextGenerator(unsigned seed) : m_random(seed) {}

    std::string Next() {
        std::string text;
        Expression(text, 0);
        if (Chance(10)) {
            Noise(text);
        }
        return text;
    }

private:
    bool Chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(m_random) < percent; }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    void Blank(std::string& text) {
        if (Chance(15)) {
            text += ' ';
        }
    }

    void Number(std::string& text) {
        static const char* const kShapes[] = {"0", "1", "2", "3", "10", "0.5", ".25", "1.", ".", "1.2.3", "450359962737050",
                                              "1000", "308", "154", "1024", "007"};
        if (Chance(70)) {
            text += kShapes[Pick(sizeof kShapes / sizeof kShapes[0])];
        } else {
            const int digits = Chance(5) ? 330 : 1 + Pick(18);
            for (int i = 0; i < digits; ++i) {
                text += static_cast<char>('0' + Pick(10));
                if (Chance(5)) {
                    text += '.';
                }
            }
        }
    }

    void Atom(std::string& text, int depth) {
        static const char* const kFunctions[] = {"sin", "cos", "tan", "tg", "exp", "log", "ln", "abs", "sqrt",
                                                 "asin", "arcsin", "acos", "arccos", "atan", "atg", "arctan", "arctg"};
        const int kind = depth > 4 ? Pick(2) : Pick(6);
        if (kind == 0) {
            Number(text);
        } else if (kind == 1) {
            text += Chance(60) ? "pi" : (Chance(50) ? "PI" : "Pi");
        } else if (kind == 2 || kind == 3) {
            text += '(';
            Blank(text);
            Expression(text, depth + 1);
            Blank(text);
            text += ')';
        } else {
            text += kFunctions[Pick(sizeof kFunctions / sizeof kFunctions[0])];
            if (Chance(80)) {
                Blank(text);
                text += '(';
                Expression(text, depth + 1);
                text += ')';
            } else {
                text += ' ';
                Atom(text, depth + 1);
            }
        }
    }

    void Term(std::string& text, int depth) {
        if (Chance(15)) {
            text += '-';
            Blank(text);
        }
        if (Chance(4)) {
            text += '#';
        }
        Atom(text, depth);
        while (Chance(15)) {
            Blank(text);
            Atom(text, depth + 1);
        }
    }

    void Expression(std::string& text, int depth) {
        static const char kOperators[] = {'+', '-', '*', '/', '^', ',', '#', 'E', '-', '*'};
        Term(text, depth);
        const int count = depth > 3 ? Pick(2) : Pick(4);
        for (int i = 0; i < count; ++i) {
            Blank(text);
            text += kOperators[Pick(sizeof kOperators)];
            Blank(text);
            Term(text, depth + 1);
        }
    }

    void Noise(std::string& text) {
        static const char kStray[] = {'(', ')', ':', ';', 'x', 'e', '\t', '\n', '+', '-', ' ', 'E', '#', ','};
        const std::size_t at = text.empty() ? 0 : static_cast<std::size_t>(Pick(static_cast<int>(text.size()) + 1));
        if (Chance(50) && !text.empty()) {
            text.erase(at == text.size() ? at - 1 : at, 1);
        } else {
            text.insert(at, 1, kStray[Pick(sizeof kStray)]);
        }
    }

    std::mt19937 m_random;
};

double Halve(double v) {
    return v / 2;
}

}  // namespace

// The one-pass reader, and the whole fast constructor with its folded program, against the
// rewriting steps compiled node by node.
TEST(FastPathDifferential, SameTreesAndValuesOnGeneratedTexts) {
    // ORVELLA_DIFF_TEXTS and ORVELLA_DIFF_SEED run longer or other rounds by hand.
    const char* more = std::getenv("ORVELLA_DIFF_TEXTS");
    const char* seed = std::getenv("ORVELLA_DIFF_SEED");
    TextGenerator generator(seed != nullptr ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 20240611u);
    int accepted = 0;
    const int texts = more != nullptr ? std::atoi(more) : 20000;
    for (int i = 0; i < texts; ++i) {
        const std::string text = generator.Next();
        if (text.size() > static_cast<std::size_t>(MathExpression::kMaxTextLength)) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "text \"" << text << "\"");
        MathExpression steps(text.c_str(), 0, nullptr, 0, nullptr, MathExpression::Parsing::Stepwise);

        MathExpression read;
        bool tooDeep = false;
        if (MathFastReader::Read(read, text.c_str(), text.size(), tooDeep)) {
            ++accepted;
            if (tooDeep) {
                EXPECT_EQ(steps.op, MathOperator::Error);
            } else {
                ASSERT_TRUE(SameTree(&read, &steps));
            }
        }

        MathExpression fast(text.c_str(), 0, nullptr, 0, nullptr, MathExpression::Parsing::Fast);
        ASSERT_TRUE(SameTree(&fast, &steps));
        const double a = fast.Evaluate();
        const double b = steps.Evaluate();
        ASSERT_TRUE(SameBits(a, b)) << a << " against " << b;
    }
    // The generator must mostly stay within what the reader reads, or the test proves little.
    EXPECT_GT(accepted, texts / 3);
}

// With variables and functions every text takes the steps; the folded and fused program must
// still match the plain instruction list whatever the variables hold.
TEST(FastPathDifferential, FoldedProgramsMatchWithVariablesAndCalls) {
    TextGenerator generator(77u);
    double x = 0, y = 0, first = 0, second = 0;
    MathVariable vx("x", &x), vy("y", &y), va("a", &first), vb("b", &second);
    MathVariable* table[] = {&vx, &vy};
    MathVariable* bodyTable[] = {&va, &vb};
    MathFunction f(MathExpression("a*b-a", 2, bodyTable, 0, nullptr), 2, bodyTable);
    f.SetName("f");
    MathFunction g(&Halve);
    g.SetName("g");
    MathFunction* functions[] = {&f, &g};
    int calls = 0;
    const double samples[] = {0.0, -0.0, 1.0, -2.5, 1e-160, 3e154, 1e300, 0.5};
    for (int i = 0; i < 3000; ++i) {
        std::string text = generator.Next();
        for (char& c : text) {
            if (c == 'E' && i % 3 == 0) {
                c = 'x';
            } else if (c == '1' && i % 2 == 0) {
                c = 'y';
            }
        }
        for (std::size_t at; (at = text.find("sin(")) != std::string::npos;) {
            text.replace(at, 4, "g(");
        }
        for (std::size_t at; (at = text.find("cos(")) != std::string::npos;) {
            text.replace(at, 4, "f(2,");
        }
        if (text.size() > static_cast<std::size_t>(MathExpression::kMaxTextLength)) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "text \"" << text << "\"");
        MathExpression fast(text.c_str(), 2, table, 2, functions, MathExpression::Parsing::Fast);
        MathExpression steps(text.c_str(), 2, table, 2, functions, MathExpression::Parsing::Stepwise);
        ASSERT_TRUE(SameTree(&fast, &steps));
        calls += MathExpression::CallsFunction(fast, f) || MathExpression::CallsFunction(fast, g) ? 1 : 0;
        for (double sx : samples) {
            x = sx;
            y = -sx * 3;
            const double folded = fast.Evaluate();
            const double plain = steps.Evaluate();
            ASSERT_TRUE(SameBits(folded, plain)) << folded << " against " << plain << " at x " << sx;
        }
    }
    EXPECT_GT(calls, 300);  // enough texts really call the functions
}

// Short texts of one or two variables and constants run as straight routines of their own: a
// chain of operations by constants on one variable ("3*x+2", "(x+1)*3", "1.5-x*2", "x^2", "x^3"), or two
// such chains and one operation between them ("2*x+3*y", "2*x+3*x", "(x*2+3)/(y+4)"). They must
// give the plain instruction list's bits for every value the variables may hold, guards included:
// zeros of both signs, values about T and L, the error value, infinities and NaN in the cells, and
// constants that settle a product or a quotient alone.
TEST(FastPathDifferential, ShortChainsAndJoinsMatchAtEveryEdge) {
    const char* const kConstants[] = {"0",   "1",        "2",      "3",        "0.5",    "1.5",   "10", "0.1",
                                      "pi",  "1E-160",   "3E154",  "1E154",    "1E-154", "2E-154", "7", "(0-2)"};
    const char* const kShapes[] = {"(%)+c", "c+(%)", "(%)-c", "c-(%)", "(%)*c", "c*(%)",
                                   "(%)/c", "c/(%)", "(%)^2", "-(%)",  "%+c",   "c*%",
                                   "(%)^3", "(%)^4"};
    const char* const kJoins[] = {"(%)+(%)", "(%)-(%)", "(%)*(%)", "(%)/(%)", "%+%", "%-%"};
    const double edges[] = {0.0,
                            -0.0,
                            1.0,
                            -2.5,
                            0.1,
                            1.0 / 3,
                            1e-160,
                            -1e-160,
                            1.4916681462400413e-154,
                            1.4916681462400412e-154,
                            1.3407807929942596e154,
                            -1.3407807929942597e154,
                            3e154,
                            1e300,
                            kError,
                            -kError,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            4.9e-324};
    constexpr int kEdges = sizeof edges / sizeof edges[0];
    std::mt19937 random(4108u);
    const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // A variable under at most `links` operations by constants.
    const auto chain = [&](std::string text, int links) {
        for (int k = 0; k < links; ++k) {
            std::string shape = kShapes[pick(sizeof kShapes / sizeof kShapes[0])];
            shape.replace(shape.find('%'), 1, text);
            const std::size_t c = shape.find('c');
            if (c != std::string::npos) {
                shape.replace(c, 1, kConstants[pick(sizeof kConstants / sizeof kConstants[0])]);
            }
            text = shape;
        }
        return text;
    };
    double x = 0, y = 0;
    MathVariable vx("x", &x), vy("y", &y);
    MathVariable* table[] = {&vx, &vy};
    for (int i = 0; i < 6000; ++i) {
        std::string text;
        if (i % 2 == 0) {
            text = chain("x", 1 + pick(4));
        } else {
            text = kJoins[pick(sizeof kJoins / sizeof kJoins[0])];
            text.replace(text.find('%'), 1, chain("x", pick(3)));
            text.replace(text.find('%'), 1, chain(pick(3) == 0 ? "x" : "y", pick(3)));
        }
        SCOPED_TRACE(testing::Message() << "text \"" << text << "\"");
        MathExpression fast(text.c_str(), 2, table, 0, nullptr, MathExpression::Parsing::Fast);
        MathExpression steps(text.c_str(), 2, table, 0, nullptr, MathExpression::Parsing::Stepwise);
        ASSERT_TRUE(SameTree(&fast, &steps));
        // Every edge for x against a few for y, then ordinary values of every size.
        for (int k = 0; k < kEdges * 3 + 8; ++k) {
            if (k < kEdges * 3) {
                x = edges[k / 3];
                y = edges[(k * 7 + i) % kEdges];
            } else {
                x = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), pick(1100) - 550);
                y = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), pick(1100) - 550);
            }
            const double folded = fast.Evaluate();
            const double plain = steps.Evaluate();
            ASSERT_TRUE(SameBits(folded, plain)) << folded << " against " << plain << " at x " << x << ", y " << y;
        }
    }
}

// The short texts bench_mathparser measures, of every shape the generator makes: the compiled
// program (which leaves out the guards its values' ranges rule out, and leaves for the guarded one
// when a cell or a result falls outside them) must give the plain instruction list's bits for
// every value, and, for values a text can hold, the bits of the text with the numbers put in for
// the variables, as the runtime evaluates it.
TEST(FastPathDifferential, GeneratedShortTextsMatchAtEveryEdge) {
    const double edges[] = {0.0,
                            -0.0,
                            1.5,
                            -2.5,
                            0.1,
                            1.0 / 3,
                            1e-30,
                            -1e30,
                            0x1p-128,
                            -0x1p-128,
                            std::nextafter(0x1p-128, 0.0),
                            0x1p128,
                            std::nextafter(0x1p128, 1e300),
                            0x1p-64,
                            0x1p64,
                            -std::nextafter(0x1p64, 1e300),
                            1e-160,
                            1.4916681462400413e-154,
                            1.3407807929942596e154,
                            -3e154,
                            1e300,
                            kError,
                            -kError,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            4.9e-324};
    constexpr int kEdges = sizeof edges / sizeof edges[0];
    // Values the texts can hold, written back exactly by %.17g.
    const double plain[] = {0.0, 1.5, 0.25, -2.5, 3.0, 0.1, -7.0, 1e6, 123.456, -0.5};
    constexpr int kPlain = sizeof plain / sizeof plain[0];
    std::mt19937 random(2703u);
    double x = 0, y = 0;
    MathVariable vx("x", &x), vy("y", &y);
    MathVariable* table[] = {&vx, &vy};
    ShortTextGenerator generator(91u);
    const auto put = [](std::string text, double vx, double vy) {
        char number[40];
        for (const auto& [name, value] : {std::pair{'x', vx}, std::pair{'y', vy}}) {
            std::snprintf(number, sizeof number, "(%.17g)", value);
            for (std::size_t at; (at = text.find(name)) != std::string::npos;) {
                text.replace(at, 1, number);
            }
        }
        return text;
    };
    for (int i = 0; i < 3000; ++i) {
        const std::string text = generator.Next();
        SCOPED_TRACE(testing::Message() << "text \"" << text << "\"");
        MathExpression fast(text.c_str(), 2, table, 0, nullptr, MathExpression::Parsing::Fast);
        MathExpression steps(text.c_str(), 2, table, 0, nullptr, MathExpression::Parsing::Stepwise);
        ASSERT_TRUE(SameTree(&fast, &steps));
        for (int k = 0; k < kEdges * 4 + 16; ++k) {
            if (k < kEdges * 4) {
                x = edges[k / 4];
                y = edges[(k * 7 + i) % kEdges];
            } else {
                x = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), static_cast<int>(random() % 300) - 150);
                y = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), static_cast<int>(random() % 300) - 150);
            }
            const double compiled = fast.Evaluate();
            const double reference = steps.Evaluate();
            ASSERT_TRUE(SameBits(compiled, reference))
                << compiled << " against " << reference << " at x " << x << ", y " << y;
        }
        for (int j = 0; j < kPlain; ++j) {
            x = plain[j];
            y = plain[(i + 3 * j) % kPlain];
            const double compiled = fast.Evaluate();
            const double substituted = Eval(put(text, x, y));
            ASSERT_TRUE(SameBits(compiled, substituted))
                << compiled << " against " << substituted << " at x " << x << ", y " << y;
        }
    }
}
