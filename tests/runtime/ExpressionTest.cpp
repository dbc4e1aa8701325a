#include "RuntimeTestKit.h"

#include "mathparser/MathExpression.h"
#include "runtime/ExpressionEvaluation.h"
#include "runtime/SceneIG.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

constexpr double kError = MathExpression::kErrorValue;

Force Pushing(float x, float y, float decay = 1) {
    Force force;
    force.x = x;
    force.y = y;
    force.decay = decay;
    force.ComputeForceAngleLength();
    return force;
}

class Expressions : public ::testing::Test {
protected:
    void SetUp() override {
        scene.random.seed(7);
        Add("Ball", 120.5f, 40);
        Add("Ball", -3, 2000000);
        Add("Wall", 0, 0);
        Add("Neg", -3, -0.5f);
        scene.objects[0].variables.names = {"score", "angle"};
        scene.objects[0].variables.values = {12.25f, 99};
        scene.objects[0].addedForces.push_back(Pushing(3, 4));
        scene.objects[0].direction = -90;
        scene.objects[0].currentImage = 2;
        scene.objects[1].addedForces.push_back(Pushing(0.00003f, 0));
        scene.variables.names = {"lives"};
        scene.variables.values = {3};
        scene.data.mouseX = 15;
        scene.data.mouseY = 7;
        scene.data.viewLeft = 200;
        scene.data.viewTop = -10;
        scene.data.frameTime = 0.016f;
    }
    void Add(const char* name, float x, float y) {
        Object object;
        object.name = name;
        object.x = x;
        object.y = y;
        scene.objects.push_back(object);
    }
    double Eval(const std::string& text, const std::vector<int>* picked = nullptr) {
        const double cached = EvaluateExpression(text, scene, picked);
        const double plain = EvaluateExpressionUncached(text, scene, picked);
        // The two paths agree, errors included (random texts aside).
        if (text.find("random") == std::string::npos) {
            EXPECT_EQ(cached, plain) << text;
        }
        return cached;
    }
    SceneIG scene;
};

TEST_F(Expressions, ObjectAndSpecialValues) {
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"OBJ(Ball[x])+10", 130.5},
        {"OBJ(Nobody[x])+10", 10},
        {"OBJ(Ball[score])", 12.25},
        {"OBJ(Ball[angle])", 53.130104064941406},   // the force angle wins over a variable of that name
        {"OBJ(Ball[longueur])", 4.99998},
        {"OBJ(Ball[direc])", -90},
        {"OBJ(Ball[sprite])*2", 4},
        {"OBJ(Ball[anim])", 0},
        {"OBJ(Ball[missing])", 0},
        {"OBJ(Neg[x])^2", 9},              // a negative value is one number, not "-3^2"
        {"2-OBJ(Neg[y])", 2.5},
        {"OBJ(Ball[x]", kError},           // no ")": only "OBJ(" is replaced, the rest is junk
        {"VAL(random[])", 0},
        {"VAL(random[0])", 0},
        {"VAL(random[-5])", 0},            // used to divide by zero
        {"VAL(SourisX[])", 215},
        {"VAL(SourisY[])", -3},
        {"VAL(VueX[])", 200},
        {"VAL(VueY[])", -10},
        {"VAL(TempsFrame[])*1000", 16},
        {"VAL(lives[])+1", 4},
        {"VAL(SourisX)", 0},               // no brackets: the whole rest is the name of no variable
        {"1E3", 1000},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Eval(c.text), c.value, c.value == kError ? 0 : 1e-4) << c.text;
    }
}

TEST_F(Expressions, ValuesInExponentFormAreReadBack) {
    // Written "2E06" and "3E-05": the parser reads them, where "2e+06" gave the error value.
    EXPECT_EQ(SubstituteValues("OBJ(Ball[y])", scene, nullptr), "40");
    const std::vector<int> second{1};
    EXPECT_EQ(SubstituteValues("OBJ(Ball[y])", scene, &second), "2E06");
    EXPECT_EQ(SubstituteValues("OBJ(Ball[forceX])", scene, &second), "3E-05");
    EXPECT_DOUBLE_EQ(Eval("OBJ(Ball[y])/2", &second), 1000000);
    EXPECT_NEAR(Eval("OBJ(Ball[forceX])*100000", &second), 3, 1e-9);
    struct Case { double value; const char* text; };
    const Case cases[] = {{120, "120"}, {0.1, "0.1"}, {-12.5, "(-12.5)"}, {1.0 / 3, "0.333333"},
                          {100000, "100000"}, {1234567, "1.23457E06"}, {-0.00003, "(-3E-05)"}, {1e-300, "1E-300"}};
    for (const Case& c : cases) EXPECT_EQ(SubstitutedNumber(c.value), c.text);
}

TEST_F(Expressions, PickedListChoosesTheObject) {
    const std::vector<int> picked{3, 1};
    EXPECT_EQ(Eval("OBJ(Ball[x])", &picked), -3);
    const std::vector<int> none;
    EXPECT_EQ(Eval("OBJ(Ball[x])+1", &none), 1);   // no fallback to all objects
    EXPECT_EQ(Eval("OBJ(Ball[x])"), 120.5);
}

TEST_F(Expressions, RandomDrawsWithinItsBound) {
    for (int i = 0; i < 200; ++i) {
        const double v = EvaluateExpression("VAL(random[10])", scene, nullptr);
        ASSERT_TRUE(v >= 0 && v <= 10 && v == static_cast<int>(v)) << v;
    }
    // An object value may stand in the bound.
    const double v = EvaluateExpression("VAL(random[OBJ(Ball[sprite])])", scene, nullptr);
    EXPECT_TRUE(v >= 0 && v <= 2);
}

TEST_F(Expressions, TextLongerThanTheBufferGivesTheErrorValue) {
    const std::string longest = std::string(510, ' ') + "7";
    EXPECT_EQ(Eval(longest), 7);
    EXPECT_EQ(Eval(longest + " "), kError);
    // Substitution can make a short parameter long.
    scene.variables.names.push_back(std::string(600, 'v'));
    scene.variables.values.push_back(1);
    std::string text;
    for (int i = 0; i < 120; ++i) text += "OBJ(Ball[x])+";
    EXPECT_EQ(Eval(text + "0"), kError);
}

// A scene moved elsewhere takes its parameters' memos along: the one moved from keeps no way to
// them, so a parameter met again there, after the other scene is gone, is worked out afresh.
TEST_F(Expressions, MemosMoveWithTheirScene) {
    const std::string text = "OBJ(Ball[x])+1";
    EXPECT_EQ(Eval(text), 121.5);
    EXPECT_EQ(Eval(text), 121.5);   // met again: compiled
    {
        SceneIG moved = std::move(scene);
        moved.objects[0].x = 10;
        EXPECT_EQ(EvaluateExpression(text, moved), 11);
    }
    scene.objects.push_back(scene.objects.empty() ? Object() : scene.objects[0]);
    scene.objects[0].name = "Ball";
    scene.objects[0].x = 3;
    EXPECT_EQ(EvaluateExpression(text, scene), 4);
    EXPECT_EQ(EvaluateExpression(text, scene), 4);
}

TEST_F(Expressions, TextExpressions) {
    struct Case { const char* text; const char* result; };
    const Case cases[] = {
        {"Score: CAL\"2+3\" points", "Score: 5 points"},
        {"Score: CAL\"2+3", "Score: 5"},               // no closing quote: the rest is the expression
        {"Score: CAL\"2+3 points", "Score: 1.79769e+308"},
        {"x=CAL\"OBJ(Neg[x])\"", "x=-3"},
        {"CAL\"1/3\" CAL\"OBJ(Ball[score])\"", "0.333333 12.25"},
        {"no expression", "no expression"},
        {"CAL\"bad\"", "1.79769e+308"},
    };
    for (const Case& c : cases) EXPECT_EQ(EvaluateTextExpressions(c.text, scene), c.result) << c.text;
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The number a compiled parameter holds for a value is what the parser reads from its written
// text, over every form the text takes: plain, with decimals, with an exponent either way,
// negative in parentheses, and the ties of the sixth digit.
TEST(ExpressionDifferential, ValuesReadBackAsTheirWrittenText) {
    std::mt19937 rng(11);
    std::vector<float> values = {0.0f, -0.0f, 1.0f, -1.0f, 123456.5f, 123457.5f, 999999.5f, 999999.4f,
                                 99999.95f, 0.0001f, 0.00009999995f, 1e-5f, 1e6f, 1e16f, 1e17f, 3.4e38f,
                                 1.4e-45f, 1.17549435e-38f, 0.1f, 2.5f, 1234567.0f, 1234565.0f, 12345650.0f};
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 300000; ++i) {
        std::uint32_t b = bits(rng);
        // Mostly magnitudes a game meets (10^-8 to 10^18), the whole float range besides.
        if (i % 4 != 0) b = (b & 0x807fffffu) | ((0x4du + (b >> 23) % 0x3au) << 23);
        float f;
        std::memcpy(&f, &b, sizeof f);
        values.push_back(f);
    }
    for (float f : values) {
        if (!std::isfinite(f)) continue;
        double number = 0;
        ASSERT_TRUE(SubstitutedNumberValue(f, number)) << f;
        const double read = MathExpression(SubstitutedNumber(f).c_str(), 0, nullptr, 0, nullptr).Evaluate();
        ASSERT_TRUE(SameBits(number, read)) << SubstitutedNumber(f) << ": " << number << " against " << read;
    }
    double number = 0;
    EXPECT_FALSE(SubstitutedNumberValue(std::numeric_limits<float>::infinity(), number));
    EXPECT_FALSE(SubstitutedNumberValue(std::numeric_limits<float>::quiet_NaN(), number));
}

// Generated scenes whose every value changes at every round, over every written form, and
// parameters with their placeholders in every position: between operators, in calls, under
// signs, roots and exponents, glued to digits, names and groups (those keep the text path), and
// beside characters the parser reads in no way (the text is then an error whatever it reads).
// The compiled parameters give the straightforward path's values bit for bit.
TEST(ExpressionDifferential, MovingObjectsGiveTheTextPathsValues) {
    std::mt19937 rng(2025);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const char* names[] = {"a", "b", "Ball", "x y"};
    const char* properties[] = {"x", "y", "direc", "sprite", "forceX", "angle", "longueur", "v", "w"};
    const char* specials[] = {"SourisX[]", "VueY[]", "TempsFrame[]", "s[]", "t[]", "random[5]"};
    const char* before[] = {"", "", "1+", "2*", "3-", "-", "- ", "4/", "2^", "#", "3#", "1E", "2E-", "sin(", "atan(1,",
                            "(", "( ", "abs(-", "1 ", "x", ")", "pi", "2^-", "1,"};
    const char* after[] = {"", "", "+1", "*2", "-3", "/4", "^2", "^3", "^0.5", "#2", " ", ")", "E2", "1", " 5", "(2)",
                           "pi", ",1", "<=0", "-(-1)", "=1", " > 2", "!", "&1"};
    const char* joins[] = {"+", "-", "*", "/", "^", ",", " + ", "E", "#", ""};
    auto value = [&]() -> float {
        switch (pick(9)) {
            case 0: return static_cast<float>(pick(2000) - 1000);
            case 1: return std::ldexp(static_cast<float>(rng() % 16777216), pick(60) - 30) * (pick(2) ? 1 : -1);
            case 2: return static_cast<float>(rng() % 100000) * 1e-9f * (pick(2) ? 1 : -1);
            case 3: return static_cast<float>(rng()) * 1e9f;
            case 4: return pick(2) ? 0.0f : -0.0f;
            case 5: return pick(50) == 0 ? std::numeric_limits<float>::infinity() : 1e-40f;
            case 6: return static_cast<float>(pick(20000)) * 0.05f + 999999.5f - 500.0f;
            default: return static_cast<float>(static_cast<int>(rng() % 2000000) - 1000000) / 64.0f;
        }
    };
    int compiled = 0;
    int errors = 0;
    for (int sceneNumber = 0; sceneNumber < 12; ++sceneNumber) {
        SceneIG scene;
        scene.random.seed(static_cast<unsigned>(sceneNumber));
        for (int i = 0; i < 12; ++i) {
            Object object;
            object.name = names[pick(4)];
            object.variables.names = {"v"};
            object.variables.values = {0};
            object.addedForces.push_back(Pushing(1, 1));
            scene.objects.push_back(object);
        }
        scene.variables.names = {"s"};
        scene.variables.values = {0};
        std::vector<std::string> parameters;   // fixed addresses, as the events' parameters have
        for (int p = 0; p < 120; ++p) {
            std::string text;
            const int parts = 1 + pick(4);
            for (int k = 0; k < parts; ++k) {
                if (k > 0) text += joins[pick(10)];
                text += before[pick(24)];
                if (pick(4) == 0) {
                    text += std::string("VAL(") + specials[pick(6)] + ")";
                } else {
                    text += std::string("OBJ(") + names[pick(4)] + "[" + properties[pick(9)] + "])";
                }
                text += after[pick(24)];
            }
            int open = 0;
            for (char c : text) open += c == '(' ? 1 : c == ')' ? -1 : 0;
            for (; open > 0 && pick(5) != 0; --open) text += ')';
            parameters.push_back(text);
        }
        for (int round = 0; round < 8; ++round) {
            for (Object& object : scene.objects) {
                object.x = value();
                object.y = value();
                object.direction = pick(3) == 0 ? static_cast<int>(rng()) : pick(720) - 360;
                object.currentImage = pick(4);
                object.variables.values[0] = value();
                object.addedForces[0] = Pushing(value(), value());
            }
            scene.variables.values[0] = value();
            scene.data.mouseX = pick(800);
            scene.data.viewTop = pick(100) - 50;
            scene.data.frameTime = value();
            std::vector<int> picked = {pick(12), pick(12)};
            for (const std::string& text : parameters) {
                const std::vector<int>* context = pick(3) == 0 ? &picked : nullptr;
                // The random values are drawn alike by both paths when each starts from the same state.
                std::mt19937 state = scene.random;
                const double fast = EvaluateExpression(text, scene, context);
                scene.random = state;
                const double plain = EvaluateExpressionUncached(text, scene, context);
                ASSERT_TRUE(SameBits(fast, plain)) << text << " round " << round << ": " << fast << " against " << plain;
                if (round == 7 && scene.expressionCache.IsCompiled(text, context != nullptr)) ++compiled;
                if (round == 7 && scene.expressionCache.IsAlwaysError(text, context != nullptr)) ++errors;
            }
        }
    }
    // Enough parameters are compiled or known errors, or the test proves little.
    EXPECT_GT(compiled, 200);
    EXPECT_GT(errors, 50);
}

// Generated scenes and parameters: the cached path gives exactly the straightforward path's values,
// while the scene changes between rounds (memos replayed, values cached, the name index rebuilt).
TEST(ExpressionDifferential, CachedPathMatchesTheStraightforwardPath) {
    std::mt19937 rng(2024);
    const char* names[] = {"a", "b", "c", "Ball", "x y"};
    const char* properties[] = {"x", "y", "direc", "sprite", "anim", "forceX", "forceY", "angle", "longueur", "v", "w"};
    const char* specials[] = {"SourisX[]", "SourisY[]", "VueX[]", "VueY[]", "TempsFrame[]", "s[]", "t[]"};
    const char* glue[] = {"+", "-", "*", "/", "^", "", "(", ")", " ", "1", "2.5", "OBJ", "]"};
    std::uniform_real_distribution<float> coordinate(-3000, 3000);
    auto makeObject = [&] {
        Object object;
        object.name = names[rng() % 5];
        object.x = coordinate(rng);
        object.y = coordinate(rng) / 1000;
        object.direction = static_cast<int>(rng() % 720) - 360;
        object.currentImage = static_cast<int>(rng() % 4);
        object.variables.names = {"v"};
        object.variables.values = {coordinate(rng) * 1e-6f};
        object.addedForces.push_back(Pushing(coordinate(rng), coordinate(rng) * 1e-7f, 0.5f));
        return object;
    };
    for (int sceneNumber = 0; sceneNumber < 10; ++sceneNumber) {
        SceneIG scene;
        const int count = 1 + static_cast<int>(rng() % 40);
        for (int i = 0; i < count; ++i) scene.objects.push_back(makeObject());
        scene.variables.names = {"s"};
        scene.variables.values = {coordinate(rng)};
        scene.data.mouseX = static_cast<int>(rng() % 800);
        scene.data.viewLeft = static_cast<int>(rng() % 100) - 50;
        scene.data.frameTime = 0.0001f * static_cast<float>(rng() % 400);

        std::vector<std::string> parameters;   // fixed addresses, as the events' parameters have
        for (int p = 0; p < 150; ++p) {
            std::string text;
            const int parts = 1 + static_cast<int>(rng() % 5);
            for (int k = 0; k < parts; ++k) {
                if (rng() % 3 == 0) {
                    text += std::string("VAL(") + specials[rng() % 7] + ")";
                } else {
                    text += std::string("OBJ(") + names[rng() % 5] + "[" + properties[rng() % 11] + "])";
                }
                text += glue[rng() % 13];
            }
            parameters.push_back(text);
        }
        for (int round = 0; round < 6; ++round) {
            std::vector<int> picked;
            for (int k = 0; k < 3 && !scene.objects.empty(); ++k) picked.push_back(static_cast<int>(rng() % scene.objects.size()));
            for (const std::string& text : parameters) {
                const std::vector<int>* context = rng() % 2 ? &picked : nullptr;
                const double cached = EvaluateExpression(text, scene, context);
                const double plain = EvaluateExpressionUncached(text, scene, context);
                ASSERT_TRUE(cached == plain || (cached != cached && plain != plain)) << text << " round " << round;
            }
            // Change the scene a little: some rounds change nothing at all.
            switch (round % 3) {
                case 0: scene.objects[rng() % scene.objects.size()].x += 1.5f; break;
                case 1:
                    scene.objects.erase(scene.objects.begin());
                    scene.objects.push_back(makeObject());
                    scene.variables.values[0] += 1;
                    scene.data.frameTime *= 2;
                    break;
                default: break;
            }
        }
    }
}

}  // namespace
